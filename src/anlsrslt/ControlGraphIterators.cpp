/*
 * Gives integer-id walks over a control graph's node numbers and its edges by keeping vector
 * positions in two IterCont registries, one for each family. A "first" function takes the graph's
 * vector as it is at the call and gives its begin/end pair to newIterator. advance, current, atEnd
 * and release then look the position up by id in the same registry. The current value is the node
 * number itself, or the raw edge pointer taken from its counted holder.
 */
#include "anlsrslt/ControlGraphIterators.h"

#include <vector>

#include "anlsrslt/ControlGraphRecord.h"
#include "anlsrslt/IterCont.h"

namespace {

using NodePosition = P_VectorPosition<std::uint32_t>;
using EdgePosition = P_VectorPosition<U_CountedPtr<P_ControlGraphEdge>>;

// Two separate registries keep node ids and edge ids apart, so the same number can be live in both
// families at once.
IterCont<NodePosition>& nodeWalks() {
    static IterCont<NodePosition> instance;
    return instance;
}

IterCont<EdgePosition>& edgeWalks() {
    static IterCont<EdgePosition> instance;
    return instance;
}

}  // namespace

std::int32_t getFirstControlGraphNode(P_ControlGraph* graph) {
    const std::vector<std::uint32_t>& nodes = getControlGraphNodes(graph);
    // Only the id leaves this function; the position stays inside the registry.
    return nodeWalks().newIterator(vectorBegin(nodes), vectorEnd(nodes)).id;
}

bool getNextControlGraphNode(std::int32_t id) {
    return nodeWalks().advance(id);
}

std::uint32_t getCurrentControlGraphNode(std::int32_t id) {
    return nodeWalks().current(id, std::uint32_t{0}, [](const NodePosition& pos) { return *pos; });
}

bool isControlGraphNodeAtEnd(std::int32_t id) {
    return nodeWalks().atEnd(id);
}

void releaseControlGraphNodeIterator(std::int32_t id) {
    nodeWalks().release(id);
}

std::int32_t getFirstControlGraphEdge(P_ControlGraph* graph) {
    const std::vector<U_CountedPtr<P_ControlGraphEdge>>& edges = getControlGraphEdges(graph);
    return edgeWalks().newIterator(vectorBegin(edges), vectorEnd(edges)).id;
}

bool getNextControlGraphEdge(std::int32_t id) {
    return edgeWalks().advance(id);
}

P_ControlGraphEdge* getCurrentControlGraphEdge(std::int32_t id) {
    // The null is typed so that the fallback and the lambda's result are both P_ControlGraphEdge*.
    return edgeWalks().current(id, static_cast<P_ControlGraphEdge*>(nullptr),
                               [](const EdgePosition& pos) { return pos->pointer(); });
}

bool isControlGraphEdgeAtEnd(std::int32_t id) {
    return edgeWalks().atEnd(id);
}

void releaseControlGraphEdgeIterator(std::int32_t id) {
    edgeWalks().release(id);
}
