#pragma once

#include <cstdint>
#include <vector>

#include "util/U_CountedPtr.h"
#include "util/U_Ref.h"

class P_Symbol;

// One edge of a control graph: the numbers of its two nodes. Derives from
// U_Ref, but the graph holds its edges through U_CountedPtr, whose own count
// decides the deletion; the U_Ref count of an edge is not used. Copied and
// assigned field by field (a copy is a new object, as U_Ref says).
class P_ControlGraphEdge : public U_Ref {
public:
    P_ControlGraphEdge(std::uint32_t from, std::uint32_t to) : m_from(from), m_to(to) {}

    std::uint32_t from() const { return m_from; }
    std::uint32_t to() const { return m_to; }

private:
    std::uint32_t m_from;
    std::uint32_t m_to;
};

// The control graph of one function (ControlGraphRecord.h): its name, a
// number, its symbol, its node numbers and its edges, both in reading order.
// A plain record, shared through U_CountedPtr<P_ControlGraph>; the reader
// keeps every finished graph until the process ends. The name is the
// interned, encoded qualified name; the symbol belongs to the symbol table.
struct P_ControlGraph {
    // Starts with no nodes and no edges. A null object or symbol is an
    // internal fault that ends the process through the assertion report of
    // unit "P_ControlGraph": "0 != object && \"Null string for object.\"",
    // "0 != objectSym && \"No define record for object.\"".
    P_ControlGraph(const char* object, std::uint32_t number, P_Symbol* objectSym);
    P_ControlGraph(const P_ControlGraph&) = delete;
    P_ControlGraph& operator=(const P_ControlGraph&) = delete;

    // Appends the edge from -> to. Throws std::bad_alloc.
    void addEdge(std::uint32_t from, std::uint32_t to);

    const char* object;
    std::uint32_t number;
    P_Symbol* objectSym;
    std::vector<std::uint32_t> nodes;
    std::vector<U_CountedPtr<P_ControlGraphEdge>> edges;
};
