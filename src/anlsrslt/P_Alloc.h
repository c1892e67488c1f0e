#pragma once

#include <cstdint>

#include "anlsrslt/FilenameProxy.h"
#include "util/U_Ref.h"

class P_Symbol;

// Allocation kinds of an "ALLOC" record, as parseAllocKind (AllocRecord.h)
// decodes its kind word.
namespace P_AllocKind {
inline constexpr std::uint32_t kPlain = 0;  // "plain"
inline constexpr std::uint32_t kArray = 1;  // "array"
inline constexpr std::uint32_t kOld = 2;    // "old"
inline constexpr std::uint32_t kOther = 3;  // any other word
}  // namespace P_AllocKind

// One "ALLOC" record (AllocRecord.h): the named entity concerned, the
// allocation kind, a file and two numbers. A plain record, shared through
// U_CountedPtr<P_Alloc>; the store of the reader keeps every record read
// until the process ends. The name is the interned, encoded qualified name;
// the symbol belongs to the symbol table; the record holds one reference to
// the file's proxy. Nothing changes after construction.
struct P_Alloc {
    // Takes the six values in this order and checks nothing.
    P_Alloc(const char* objectHan, std::uint32_t kind, const U_RefPtr<FilenameProxy>& file,
            std::uint32_t firstNumber, std::uint32_t secondNumber, P_Symbol* symbol)
        : objectHan(objectHan),
          kind(kind),
          file(file),
          firstNumber(firstNumber),
          secondNumber(secondNumber),
          symbol(symbol) {}

    const char* objectHan;
    std::uint32_t kind;
    U_RefPtr<FilenameProxy> file;
    std::uint32_t firstNumber;
    std::uint32_t secondNumber;
    P_Symbol* symbol;
};
