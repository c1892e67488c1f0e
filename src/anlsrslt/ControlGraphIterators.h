#pragma once

#include <cstdint>

class P_ControlGraphEdge;
struct P_ControlGraph;

// The two control-graph iterator families of the post-analysis interface:
// one walks the node numbers of a graph, the other its edges, both in
// reading order (getControlGraphNodes and getControlGraphEdges,
// ControlGraphRecord.h). Each family has ids of its own.
//
// The walk:
//   for (int id = getFirstControlGraphEdge(graph); !isControlGraphEdgeAtEnd(id);
//        getNextControlGraphEdge(id)) {
//       P_ControlGraphEdge* edge = getCurrentControlGraphEdge(id);
//       ...
//   }
// Ids follow IterCont (IterCont.h): counted from 0, freed when "next"
// reaches the end, reused most recent first. A walk left before its end
// (or over an empty graph) must be given back with the family's release
// function. The graph keeps its nodes and edges; a walk over a graph that is
// still being read stops where the graph stood when the walk began.
// Single-threaded.
//
// A null graph ends the process through the assertion
// "0 != grph && \"Dont dereference 0.\"" of unit "ControlGraphRecord"; an id
// that the family's "first" never returned, through the assertion report of
// unit "IterCont" ("key < nextId && \"Iterator Id is out of range.\""), as
// does the release of an id that is not live.

// A walk over the node numbers of graph. Throws std::bad_alloc.
std::int32_t getFirstControlGraphNode(P_ControlGraph* graph);
// Moves the walk on; true when this step reached the end (the id is then
// free) or the walk was at its end already.
bool getNextControlGraphNode(std::int32_t id);
// The node number under the walk; 0 at its end, which a node 0 cannot be
// told from: ask isControlGraphNodeAtEnd first.
std::uint32_t getCurrentControlGraphNode(std::int32_t id);
// Whether the walk is at its end.
bool isControlGraphNodeAtEnd(std::int32_t id);
// Gives back the id of a walk left before its end (or of an empty walk).
void releaseControlGraphNodeIterator(std::int32_t id);

// A walk over the edges of graph. Throws std::bad_alloc.
std::int32_t getFirstControlGraphEdge(P_ControlGraph* graph);
// As getNextControlGraphNode.
bool getNextControlGraphEdge(std::int32_t id);
// The edge under the walk (owned by its graph); null at its end.
P_ControlGraphEdge* getCurrentControlGraphEdge(std::int32_t id);
// Whether the walk is at its end.
bool isControlGraphEdgeAtEnd(std::int32_t id);
// Gives back the id of a walk left before its end (or of an empty walk).
void releaseControlGraphEdgeIterator(std::int32_t id);
