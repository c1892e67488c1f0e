#pragma once

#include <cstdint>

class P_Symbol;

// One "EXTV" record (ExternVarRecord.h): two named entities and a number. A
// plain record, shared through U_CountedPtr<P_ExternVar>; the store keeps
// every record read until the process ends. The names are interned, encoded
// qualified names; the symbols belong to the symbol table. Nothing changes
// after construction.
struct P_ExternVar {
    // Takes the five values in this order and checks nothing.
    P_ExternVar(const char* firstName, const char* secondName, std::uint32_t number,
                P_Symbol* firstSymbol, P_Symbol* secondSymbol)
        : firstName(firstName),
          secondName(secondName),
          number(number),
          firstSymbol(firstSymbol),
          secondSymbol(secondSymbol) {}

    const char* firstName;
    const char* secondName;
    std::uint32_t number;
    P_Symbol* firstSymbol;
    P_Symbol* secondSymbol;
};
