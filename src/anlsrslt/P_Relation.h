#pragma once

#include <cstdint>

class P_Symbol;

// Flag bits of a relation.
inline constexpr std::uint32_t kRelationFlagR = 0x1;
inline constexpr std::uint32_t kRelationFlagW = 0x2;
inline constexpr std::uint32_t kRelationFlagV = 0x4;

// One relation between two named entities, read from an "R" record line
// (RelationRecord.h). A plain record, shared through U_CountedPtr<P_Relation>;
// the relation store keeps the relations it stores until the process ends.
// The post-analysis interface hands out raw P_Relation pointers.
//
// The names are interned, encoded qualified names (internName); the symbols
// belong to the symbol table, not to the relation. Only flags changes after
// construction (merging ORs further flags in).
struct P_Relation {
    // Takes the six values in this order. A null name or symbol is an
    // internal fault: it ends the process through an assertion of unit
    // "RelationRecord" ("0 != object && \"Null string for object.\"" and the
    // like).
    P_Relation(const char* object, const char* subject, std::uint32_t line, P_Symbol* objectSym,
               P_Symbol* subjectSym, std::uint32_t flags);

    // The two 32-bit fields sit together: 40 bytes instead of 48.
    const char* object;
    const char* subject;
    P_Symbol* objectSym;
    P_Symbol* subjectSym;
    std::uint32_t line;
    std::uint32_t flags;
};

// Selects one of the two name fields of a relation.
using P_RelationNameField = const char* P_Relation::*;
