#include "messages/FM_CompileFormat.h"

#include <iostream>
#include <string>
#include <string_view>

#include "app/C_CurrentArgs.h"
#include "messages/FM_ParseException.h"
#include "messages/FM_TokenText.h"
#include "util/U_StringUtils.h"

namespace {

bool isBlank(char c) {
    return c == ' ';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether a letter is read after "%" (a group) or inside a condition (an
// operand).
enum class LetterMode { Group, Operand };

class FormatCompiler {
public:
    FormatCompiler(const char* begin, const char* end, FM_TokenList& tokens)
        : m_position(begin), m_end(end), m_tokens(tokens) {}

    void compile() {
        while (!atEnd()) {
            if (*m_position != '%') {
                literalToPercent(m_position, m_position);
            } else {
                group();
            }
        }
    }

private:
    bool atEnd() const { return m_position == m_end; }

    [[noreturn]] void failFrom(const char* from) const {
        throw FM_ParseException(std::string(from, m_end));
    }
    [[noreturn]] static void failAtEnd() { throw FM_ParseException("Unexpected end"); }

    void append(FM_TokenType type) { m_tokens.push_back(new FM_LexToken(type)); }
    void appendLiteral(std::string text) { m_tokens.push_back(new FM_LexAlphaToken(text)); }
    void appendCount(std::int32_t number) { m_tokens.push_back(new FM_LexNumToken(number)); }

    // Literal text from from up to the next "%" at or after scanFrom, or the
    // end.
    void literalToPercent(const char* from, const char* scanFrom) {
        const char* stop = scanFrom;
        while (stop != m_end && *stop != '%') {
            ++stop;
        }
        appendLiteral(std::string(from, stop));
        m_position = stop;
    }

    // A group at the "%" under m_position.
    void group() {
        ++m_position;
        if (atEnd()) {
            appendLiteral("%");
            return;
        }
        switch (*m_position) {
            case '%':
                ++m_position;
                appendLiteral("%");
                return;
            case '(':
                ++m_position;
                append(FM_TokenType::Open);
                return;
            case ')':
                ++m_position;
                append(FM_TokenType::Close);
                return;
            case ':':
                ++m_position;
                append(FM_TokenType::Else);
                return;
            case '?':
                ++m_position;
                append(FM_TokenType::Conditional);
                condition();
                return;
            default:
                letter(LetterMode::Group);
        }
    }

    // The letter after "%" or of a condition operand, blanks before it skipped.
    void letter(LetterMode mode) {
        const char* blanks = m_position;
        while (!atEnd() && isBlank(*m_position)) {
            ++m_position;
        }
        if (atEnd()) {
            failFrom(blanks);
        }
        const bool group = mode == LetterMode::Group;
        const char* at = m_position;
        const char c = *m_position++;
        switch (c) {
            case 'B':
                return append(FM_TokenType::BaseName);
            case 'C':
                return append(group ? FM_TokenType::ColumnBefore : FM_TokenType::LocationChanged);
            case 'F':
                return append(group ? FM_TokenType::FullPath : FM_TokenType::FileChanged);
            case 'L':
                if (group) {
                    failFrom(at);
                }
                return append(FM_TokenType::LineChanged);
            case 'N':
                return append(FM_TokenType::PaddedNumber);
            case '^':
                return append(FM_TokenType::Caret);
            case 'c':
                return append(FM_TokenType::Column);
            case 'f':
                return append(FM_TokenType::FileName);
            case 'g':
                return append(FM_TokenType::Level);
            case 'h':
                return append(FM_TokenType::AlwaysReported);
            case 'l':
                return append(FM_TokenType::Line);
            case 'n':
                return append(FM_TokenType::Number);
            case 't':
                return append(FM_TokenType::Text);
            case 'u':
                return append(FM_TokenType::Counter);
            case 'v':
                return append(group ? FM_TokenType::Text2 : FM_TokenType::HasText2);
            case 'q':
            case 'Q':
                if (!group) {
                    failFrom(at);
                }
                return append(c == 'q' ? FM_TokenType::Remember : FM_TokenType::Forget);
            case 'R':
                if (!group) {
                    failFrom(at);
                }
                return repetition();
            case 'w':
            case 'W':
            case 's':
                append(c == 'w'   ? FM_TokenType::Wrap
                       : c == 'W' ? FM_TokenType::WrapAtBlank
                                  : FM_TokenType::Cut);
                if (group) {
                    numberArgument();
                }
                return;
            case 'i':
                append(FM_TokenType::Indent);
                if (group) {
                    indentArgument();
                }
                return;
            case '%':
                failFrom(at);
            default:
                if (group) {
                    // Literal text from the character before the letter: the
                    // "%" itself when no blank was skipped.
                    literalToPercent(at - 1, at);
                } else {
                    operandLiteral(at);
                }
        }
    }

    // A literal operand from from up to the first of "<>=!%" or the end.
    void operandLiteral(const char* from) {
        const char* stop = from;
        while (stop != m_end && std::string_view("<>=!%").find(*stop) == std::string_view::npos) {
            ++stop;
        }
        if (stop == from) {
            failFrom(from);
        }
        appendLiteral(std::string(from, stop));
        m_position = stop;
    }

    // The condition after "%?": an operand, then a comparison and a second
    // operand, or a "%" that ends a condition without comparison.
    void condition() {
        if (atEnd()) {
            failAtEnd();
        }
        letter(LetterMode::Operand);
        if (atEnd()) {
            failAtEnd();
        }
        while (!atEnd() && isBlank(*m_position)) {
            ++m_position;
        }
        if (atEnd()) {
            failAtEnd();
        }
        const char* at = m_position;
        const bool followedByEqual = at + 1 != m_end && at[1] == '=';
        switch (*at) {
            case '%':
                append(FM_TokenType::NoComparison);
                return;
            case '<':
                m_position += followedByEqual ? 2 : 1;
                append(followedByEqual ? FM_TokenType::LessEqual : FM_TokenType::Less);
                break;
            case '>':
                m_position += followedByEqual ? 2 : 1;
                append(followedByEqual ? FM_TokenType::GreaterEqual : FM_TokenType::Greater);
                break;
            case '=':
            case '!':
                if (!followedByEqual) {
                    failFrom(at + 1);
                }
                m_position += 2;
                append(*at == '=' ? FM_TokenType::Equal : FM_TokenType::NotEqual);
                break;
            default:
                failFrom(at);
        }
        letter(LetterMode::Operand);
    }

    // A width or count: "(" text ")" or a run of digits, which must begin
    // with a digit; its value is the leading decimal number.
    void numberArgument() {
        while (!atEnd() && isBlank(*m_position)) {
            ++m_position;
        }
        if (atEnd()) {
            failAtEnd();
        }
        std::string_view text;
        if (*m_position == '(') {
            text = parenthesised();
        } else {
            const char* digits = m_position;
            while (!atEnd() && isDigit(*m_position)) {
                ++m_position;
            }
            if (m_position == digits) {
                failFrom(m_position);
            }
            text = std::string_view(digits, static_cast<std::size_t>(m_position - digits));
        }
        if (text.empty() || !isDigit(text.front())) {
            failFrom(m_position);
        }
        appendCount(U_stringToInt(text));
    }

    // The indent: "(" text ")" or one character.
    void indentArgument() {
        if (atEnd()) {
            failAtEnd();
        }
        if (*m_position == '(') {
            appendLiteral(std::string(parenthesised()));
        } else {
            appendLiteral(std::string(1, *m_position++));
        }
    }

    // The text between the "(" under m_position and the next ")", both
    // consumed.
    std::string_view parenthesised() {
        const char* open = m_position;
        const char* close = open + 1;
        while (close != m_end && *close != ')') {
            ++close;
        }
        if (close == m_end) {
            failFrom(open);
        }
        m_position = close + 1;
        return std::string_view(open + 1, static_cast<std::size_t>(close - open - 1));
    }

    // The arguments of "%R": "(", the count (a group or a number), ",", the
    // text up to ")". A count that is itself "%R(" nests: the nesting is
    // counted here, so that its depth costs no stack.
    void repetition() {
        append(FM_TokenType::Repeat);
        std::size_t depth = 1;
        for (;;) {
            openRepetition();
            const char* letter = nestedRepetition();
            if (letter == nullptr) {
                break;
            }
            m_position = letter + 1;
            append(FM_TokenType::Repeat);
            ++depth;
        }
        if (*m_position == '%') {
            group();
        } else {
            numberArgument();
        }
        for (; depth > 0; --depth) {
            closeRepetition();
        }
    }

    // The "R" of a count that is itself a repetition ("%R", blanks allowed
    // before the letter); null for any other count.
    const char* nestedRepetition() const {
        if (*m_position != '%') {
            return nullptr;
        }
        const char* letter = m_position + 1;
        while (letter != m_end && isBlank(*letter)) {
            ++letter;
        }
        return letter != m_end && *letter == 'R' ? letter : nullptr;
    }

    // The "(" of a repetition, and the end check in front of its count.
    void openRepetition() {
        if (atEnd()) {
            failAtEnd();
        }
        if (*m_position != '(') {
            failFrom(m_position);
        }
        ++m_position;
        if (atEnd()) {
            failAtEnd();
        }
    }

    // ",", the text up to ")", and the ")".
    void closeRepetition() {
        if (atEnd()) {
            failAtEnd();
        }
        if (*m_position != ',') {
            failFrom(m_position);
        }
        const char* comma = m_position;
        const char* close = comma + 1;
        while (close != m_end && *close != ')') {
            ++close;
        }
        if (close == m_end) {
            failFrom(comma);
        }
        appendLiteral(std::string(comma + 1, close));
        m_position = close + 1;
    }

    const char* m_position;
    const char* m_end;
    FM_TokenList& m_tokens;
};

}  // namespace

void compileFormat(const char* begin, const char* end, FM_TokenList& tokens) {
    FormatCompiler(begin, end, tokens).compile();
    showCompiledFormat(tokens);
}

void showCompiledFormat(const FM_TokenList& tokens) {
    if (isDebugFlag("show-format")) {
        std::cout << tokensText(tokens.begin(), tokens.end()) << '\n';
    }
}
