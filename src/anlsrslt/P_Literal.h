#pragma once

#include <cstddef>
#include <cstdint>

#include "anlsrslt/FilenameProxy.h"
#include "util/FixedSizePool.h"
#include "util/U_Ref.h"

// Codes of a literal's letters and flag words, as the literal reader
// (LiteralRecord.h) decodes the fields of a "LIT" line.
namespace P_LiteralCode {
// Suffix flags (literalSuffixFlags).
inline constexpr std::uint32_t kNoSuffix = 1;
inline constexpr std::uint32_t kSuffixL = 2;
inline constexpr std::uint32_t kSuffixLL = 4;
inline constexpr std::uint32_t kSuffixU = 8;
inline constexpr std::uint32_t kSuffixF = 16;
// First-letter codes: '-', any letter but '-' and 'N', 'N'.
inline constexpr std::uint32_t kFirstDash = 1;
inline constexpr std::uint32_t kFirstOther = 2;
inline constexpr std::uint32_t kFirstN = 4;
// Second-letter codes: 'I', any other.
inline constexpr std::uint32_t kSecondI = 2;
inline constexpr std::uint32_t kSecondOther = 4;
// Type flags (literalTypeFlags): the first character of the type word ...
inline constexpr std::uint16_t kTypeB = 0x1;
inline constexpr std::uint16_t kTypeC = 0x2;
inline constexpr std::uint16_t kTypeD = 0x4;
inline constexpr std::uint16_t kTypeF = 0x8;
inline constexpr std::uint16_t kTypeH = 0x10;
inline constexpr std::uint16_t kTypeL = 0x20;
inline constexpr std::uint16_t kTypeO = 0x40;
inline constexpr std::uint16_t kTypeS = 0x80;
// ... and its second character.
inline constexpr std::uint16_t kTypeE = 0x100;
inline constexpr std::uint16_t kTypeW = 0x200;
// Kind codes: 'M' F T D B E O A S U P C give 0 to 11, any other letter this.
inline constexpr std::uint8_t kKindOther = 12;
}  // namespace P_LiteralCode

// One literal constant of a "LIT" record: its spelling and suffix, its
// position and the codes that classify it. Derives from U_Ref and is held
// through U_RefPtr<P_Literal>; the literal store keeps every literal until
// the process ends. Texts are interned; the literal holds one reference to
// its file's proxy. Nothing changes after construction.
class P_Literal : public U_Ref {
public:
    // Takes the twelve values in the order of the fields below; checks
    // nothing.
    P_Literal(const char* spelling, const char* suffix, std::uint32_t suffixFlags,
              std::uint32_t firstLetterCode, const U_RefPtr<FilenameProxy>& file,
              std::uint32_t line, std::uint32_t column, std::uint32_t secondLetterCode,
              std::uint16_t typeFlags, const char* token, std::uint8_t category, std::uint8_t kind)
        : spelling(spelling),
          suffix(suffix),
          suffixFlags(suffixFlags),
          firstLetterCode(firstLetterCode),
          file(file),
          line(line),
          column(column),
          secondLetterCode(secondLetterCode),
          typeFlags(typeFlags),
          token(token),
          category(category),
          kind(kind) {}
    P_Literal(const P_Literal&) = delete;
    P_Literal& operator=(const P_Literal&) = delete;

    // Literals come from a FixedSizePool: one is made for every "LIT" line.
    static void* operator new(std::size_t size) {
        return FixedSizePoolFor<P_Literal>::allocate(size);
    }
    static void operator delete(void* memory, std::size_t size) noexcept {
        FixedSizePoolFor<P_Literal>::deallocate(memory, size);
    }

    const char* const spelling;
    const char* const suffix;
    const std::uint32_t suffixFlags;
    const std::uint32_t firstLetterCode;
    const U_RefPtr<FilenameProxy> file;
    const std::uint32_t line;
    const std::uint32_t column;
    const std::uint32_t secondLetterCode;
    const std::uint16_t typeFlags;
    const char* const token;
    // A category code as decodeCategoryLetter gives it (P_Category).
    const std::uint8_t category;
    const std::uint8_t kind;
};
