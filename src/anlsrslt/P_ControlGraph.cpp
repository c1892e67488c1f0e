/*
 * Builds control graph records: the constructor checks the object name and symbol, and addEdge
 * appends counted edges in call order.
 */
#include "anlsrslt/P_ControlGraph.h"

#include "util/U_Assert.h"

P_ControlGraph::P_ControlGraph(const char* object, std::uint32_t number, P_Symbol* objectSym)
    : object(object), number(number), objectSym(objectSym) {
    U_CHECK("P_ControlGraph", 12, 0 != object && "Null string for object.");
    U_CHECK("P_ControlGraph", 13, 0 != objectSym && "No define record for object.");
}

void P_ControlGraph::addEdge(std::uint32_t from, std::uint32_t to) {
    edges.push_back(U_CountedPtr<P_ControlGraphEdge>::make(from, to));
}
