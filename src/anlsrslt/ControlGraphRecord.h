#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "anlsrslt/P_ControlGraph.h"
#include "util/U_CountedPtr.h"

class P_Symbol;

// Control-graph records (unit "ControlGraphRecord"). The graph of one
// function is written as a header line "<CTLG> function number", one line
// "<CTLG> from to" per edge and a node line "<CTLGN> node node ..." that ends
// it. Header and edge lines share the tag: a "CTLG" line is a header when the
// reader awaits one (at the start of the run and after each graph), an edge
// line otherwise.
//
// A header whose function (an encoded qualified name) has no symbol in the
// symbol table opens no graph, without a report; the edge lines after it are
// ignored. A node line always sets the reader back to awaiting a header, also
// when no graph is open, so that the next graph is read. A line beginning
// "<S>STFIL" (the file marker of the metric records) ends an open graph as a
// node line without nodes does. Missing or non-numeric numbers read as 0; a
// node line stops at the first word that is not a number. Numbers are read as
// signed 32-bit and stored unsigned.
//
// A finished graph goes to the control-graph callbacks (each once, in the
// order of their registration) and is kept for the run in the order of
// completion, so that the handles given to the callbacks stay valid.
//
// The reader's state (awaiting a header or not, the open graph), the
// callbacks and the finished graphs are function-local statics: created on
// first use, never reset between record files, destroyed at process exit.
// Single-threaded.

// A control-graph callback: receives a finished graph that stays valid for
// the run.
using P_ControlGraphCallback = void (*)(P_ControlGraph* graph);

// Post-analysis interface: registers readControlGraphRecord for "CTLG",
// readControlGraphNodes for "CTLGN" and closeGraphOnFileMetrics for "S"
// (after the metric reader, kControlGraphRecordHandlerPriority), then adds
// callback to the control-graph callbacks. A null callback changes nothing.
// Throws std::bad_alloc.
void P_registerControlGraphCallback(P_ControlGraphCallback callback);

// The handlers of "CTLG", "CTLGN" and "S": each reads one whole record line.
// Throw std::bad_alloc and what the callbacks throw.
void readControlGraphRecord(const std::string& line);
void readControlGraphNodes(const std::string& line);
void closeGraphOnFileMetrics(const std::string& line);

// Ends the open graph, if any (callbacks, then kept), and sets the reader to
// await a header.
void closeControlGraph();

// The graph being read; null when none is open.
P_ControlGraph* openControlGraph();

// Every finished graph, in the order of completion; valid until the process
// ends.
const std::vector<U_CountedPtr<P_ControlGraph>>& allControlGraphs();

// Accessors of the post-analysis interface. The graph accessors require a
// non-null graph ("0 != grph && \"Dont dereference 0.\""), the edge
// accessors a non-null edge ("0 != edge && \"Dont dereference 0.\""); a null
// one ends the process through the assertion report of unit
// "ControlGraphRecord".
std::uint32_t P_getControlGraphNumber(P_ControlGraph* grph);
P_Symbol* P_getControlGraphSymbol(P_ControlGraph* grph);
// The interned, encoded function name.
const char* P_getControlGraphName(P_ControlGraph* grph);
std::uint32_t P_getControlGraphEdgeFrom(P_ControlGraphEdge* edge);
std::uint32_t P_getControlGraphEdgeTo(P_ControlGraphEdge* edge);

// The node numbers and the edges of a graph, in reading order (the node and
// edge iterator ids walk them). Same check as the graph accessors.
const std::vector<std::uint32_t>& getControlGraphNodes(P_ControlGraph* grph);
const std::vector<U_CountedPtr<P_ControlGraphEdge>>& getControlGraphEdges(P_ControlGraph* grph);
