#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "util/U_Ref.h"

// The token types of a compiled output format. The numbers are the system's
// own: the token-name table (tokenText) is indexed by them.
enum class FM_TokenType : std::uint32_t {
    Conditional = 0,       // "%?"
    Else = 1,              // "%:"
    Open = 2,              // "%("
    Close = 3,             // "%)"
    Level = 4,             // "%g"
    Number = 5,            // "%n"
    PaddedNumber = 6,      // "%N"
    FileName = 7,          // "%f"
    FullPath = 8,          // "%F"
    BaseName = 9,          // "%B"
    FileChanged = 10,      // "F" in a condition
    Line = 11,             // "%l"
    LineChanged = 12,      // "L" in a condition
    Column = 13,           // "%c"
    ColumnBefore = 14,     // "%C"
    LocationChanged = 15,  // "C" in a condition
    Caret = 16,            // "%^"
    Text = 17,             // "%t"
    HasText2 = 18,         // "v" in a condition
    Text2 = 19,            // "%v"
    AlwaysReported = 20,   // "%h"
    Counter = 21,          // "u"
    Wrap = 22,             // "%w"
    WrapAtBlank = 23,      // "%W"
    Cut = 24,              // "%s"
    Indent = 25,           // "%i"
    Remember = 26,         // "%q"
    Forget = 27,           // "%Q"
    Repeat = 28,           // "%R"
    LessEqual = 29,        // "<="
    Less = 30,             // "<"
    GreaterEqual = 31,     // ">="
    Greater = 32,          // ">"
    Equal = 33,            // "=="
    NotEqual = 34,         // "!="
    NoComparison = 35,     // a condition without comparison
    Literal = 36,          // literal text (FM_LexAlphaToken)
    Count = 37,            // a width or count (FM_LexNumToken)
};

// One token of a compiled format: a counted object held by U_RefPtr, never
// changed after construction. A format is compiled whenever the format text
// of a rendering differs from the one before, so the three token classes come
// from pools of their own sizes (FixedSizePool).
class FM_LexToken : public U_Ref {
public:
    explicit FM_LexToken(FM_TokenType type) : m_type(type) {}
    ~FM_LexToken() override;

    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size) noexcept;

    FM_TokenType type() const { return m_type; }

private:
    FM_TokenType m_type;
};

// A width or count written as digits (type Count).
class FM_LexNumToken : public FM_LexToken {
public:
    explicit FM_LexNumToken(std::int32_t number)
        : FM_LexToken(FM_TokenType::Count), m_number(number) {}
    ~FM_LexNumToken() override;

    std::int32_t number() const { return m_number; }

private:
    std::int32_t m_number;
};

// Literal text of the format (type Literal).
class FM_LexAlphaToken : public FM_LexToken {
public:
    explicit FM_LexAlphaToken(std::string text)
        : FM_LexToken(FM_TokenType::Literal), m_text(std::move(text)) {}
    ~FM_LexAlphaToken() override;

    const std::string& text() const { return m_text; }

private:
    std::string m_text;
};

// A compiled format: compileFormat appends to it, the evaluation walks it
// with an iterator that the evaluation functions advance.
using FM_TokenList = std::vector<U_RefPtr<FM_LexToken>>;
