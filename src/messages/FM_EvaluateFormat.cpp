#include "messages/FM_EvaluateFormat.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "app/C_CurrentArgs.h"
#include "messages/FM_ParseException.h"
#include "messages/FM_SubstituteParameters.h"
#include "messages/FM_TokenText.h"
#include "util/U_Path.h"
#include "util/U_StringUtils.h"

namespace {

using Iterator = FM_TokenList::const_iterator;

[[noreturn]] void failAt(Iterator it, Iterator end) {
    throw FM_ParseException(tokensText(it, end));
}

[[noreturn]] void failAtEnd() {
    throw FM_ParseException("Unexpected end");
}

// The most text one value may add to a rendering. A column or a repetition
// count can come from an error file as any 32-bit number; no real column
// comes near this, and a value past it would let one file make a rendering
// of gigabytes.
constexpr std::uint64_t kLargestValueText = std::uint64_t{1} << 20;

// Fails as an evaluation error at the token at it when its value would add
// count times length bytes (length above 0), more than kLargestValueText.
void requireValueFits(std::uint64_t count, std::uint64_t length, Iterator it, Iterator end) {
    if (count > kLargestValueText / length) {
        failAt(it, end);
    }
}

void appendNumber(std::string& out, std::int64_t value) {
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

// The number at least 4 characters wide, filled with "0" on the left, as a
// stream with that width and fill writes it.
void appendPaddedNumber(std::string& out, std::int32_t value) {
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    const std::size_t length = static_cast<std::size_t>(result.ptr - digits);
    if (length < 4) {
        out.append(4 - length, '0');
    }
    out.append(digits, length);
}

// Writes path with every "/" turned into a backslash, unless the debug word
// "os-independent-slash" is given (asked once per process).
void appendConvertedPath(std::string& out, const char* path) {
    static const bool keepSlashes = isDebugFlag("os-independent-slash");
    const std::size_t start = out.size();
    out += path;
    if (!keepSlashes) {
        for (std::size_t i = start; i < out.size(); ++i) {
            if (out[i] == '/') {
                out[i] = '\\';
            }
        }
    }
}

// The diagnostic's location; a diagnostic without one cannot give the value
// of the token at it.
const U_Location& requireLocation(Iterator it, Iterator end, const FM_Context& context) {
    const U_Location& location = context.diagnostic()->location();
    if (!location.isSet()) {
        failAt(it, end);
    }
    return location;
}

U_Filename displayFile(const U_Location& location) {
    return location.hasHLLoc() ? location.hlFile() : location.file();
}

std::int32_t displayLine(const U_Location& location) {
    return location.hasHLLoc() ? location.hlLine() : location.line();
}

// Column minus 1, kept at the lowest column rather than overflowing.
std::int32_t columnBefore(const U_Location& location) {
    const std::int32_t column = location.column();
    return column == std::numeric_limits<std::int32_t>::min() ? column : column - 1;
}

bool fileChanged(const U_Location& location, const FM_Context& context) {
    const U_Location& previous = context.previousLocation();
    return !previous.isSet() || !(location.file() == previous.file());
}

bool lineChanged(const U_Location& location, const FM_Context& context) {
    const U_Location& previous = context.previousLocation();
    return !previous.isSet() || location.line() != previous.line() ||
           !(location.file() == previous.file());
}

bool locationChanged(const U_Location& location, const FM_Context& context) {
    const U_Location& previous = context.previousLocation();
    return !previous.isSet() || U_compareLocationsByName(location, previous) != 0;
}

// The caret line: column minus 1 blanks, "^" and a line feed, which also sets
// the remember flag; empty for a column below 1, and for a counter other
// than 0 when the line changed. A line longer than kLargestValueText fails
// at the caret token at it.
void appendCaret(std::string& out, Iterator it, Iterator end, FM_Context& context) {
    const U_Location& location = requireLocation(it, end, context);
    const std::int32_t column = location.column();
    if (column < 1) {
        return;
    }
    if (context.counter() != 0 && lineChanged(location, context)) {
        return;
    }
    const std::uint64_t blanks = static_cast<std::uint64_t>(column) - 1;
    requireValueFits(1, blanks + 2, it, end);
    context.layout().rememberLocation = true;
    out.append(static_cast<std::size_t>(blanks), ' ');
    out += "^\n";
}

std::int32_t literalNumber(const std::string& text) {
    if (text.empty()) {
        return 0;
    }
    if (text.front() < '0' || text.front() > '9') {
        return -1;
    }
    return U_stringToInt(text);
}

std::uint32_t wrapModeOf(FM_TokenType type) {
    return type == FM_TokenType::Wrap ? 1 : type == FM_TokenType::WrapAtBlank ? 2 : 3;
}

// The numeric value of the token at it, which is consumed.
std::int32_t numericValue(Iterator& it, Iterator end, FM_Context& context) {
    if (it == end) {
        failAtEnd();
    }
    const FM_LexToken& token = **it;
    const M_Diagnostic& diagnostic = *context.diagnostic();
    std::int32_t value = 0;
    switch (token.type()) {
        case FM_TokenType::Level:
            value = context.definition().levelNumber();
            break;
        case FM_TokenType::Number:
            value = static_cast<std::int32_t>(diagnostic.messageNumber());
            break;
        case FM_TokenType::FileChanged:
            value = fileChanged(requireLocation(it, end, context), context) ? 1 : 0;
            break;
        case FM_TokenType::LineChanged:
            value = lineChanged(requireLocation(it, end, context), context) ? 1 : 0;
            break;
        case FM_TokenType::LocationChanged:
            value = locationChanged(requireLocation(it, end, context), context) ? 1 : 0;
            break;
        case FM_TokenType::Line:
            value = displayLine(requireLocation(it, end, context));
            break;
        case FM_TokenType::Column:
            value = requireLocation(it, end, context).column();
            break;
        case FM_TokenType::ColumnBefore:
            value = columnBefore(requireLocation(it, end, context));
            break;
        case FM_TokenType::HasText2: {
            // A scratch text kept across calls, so that its room is reused.
            static std::string text2;
            text2.clear();
            appendSubstitutedParameters(text2, context.definition().text2(), diagnostic);
            value = text2.empty() ? 0 : 1;
            break;
        }
        case FM_TokenType::AlwaysReported:
            value = diagnostic.isAlwaysReported() ? 1 : 0;
            break;
        case FM_TokenType::Counter:
            value = static_cast<std::int32_t>(context.counter());
            break;
        case FM_TokenType::Wrap:
        case FM_TokenType::WrapAtBlank:
        case FM_TokenType::Cut:
            value = context.wrapMode() == wrapModeOf(token.type()) ? 1 : 0;
            break;
        case FM_TokenType::Literal:
            value = literalNumber(static_cast<const FM_LexAlphaToken&>(token).text());
            break;
        case FM_TokenType::Count:
            value = static_cast<const FM_LexNumToken&>(token).number();
            break;
        default:
            failAt(it, end);
    }
    ++it;
    return value;
}

bool compare(FM_TokenType comparison, std::int32_t a, std::int32_t b) {
    switch (comparison) {
        case FM_TokenType::LessEqual:
            return a <= b;
        case FM_TokenType::Less:
            return a < b;
        case FM_TokenType::GreaterEqual:
            return a >= b;
        case FM_TokenType::Greater:
            return a > b;
        case FM_TokenType::Equal:
            return a == b;
        default:
            return a != b;
    }
}

bool isComparison(FM_TokenType type) {
    return type >= FM_TokenType::LessEqual && type <= FM_TokenType::NotEqual;
}

// The condition of a conditional whose "%?" was consumed, up to and with its
// "%(".
bool evaluateCondition(Iterator& it, Iterator end, FM_Context& context) {
    const Iterator first = it;
    const std::int32_t value = numericValue(it, end, context);
    bool condition = false;
    if (it != end && (*it)->type() == FM_TokenType::NoComparison) {
        condition = value != 0;
        ++it;
    } else {
        if (it == end) {
            failAtEnd();
        }
        const FM_TokenType comparison = (*it)->type();
        if (!isComparison(comparison)) {
            failAt(first, end);
        }
        ++it;
        condition = compare(comparison, value, numericValue(it, end, context));
    }
    if (it == end || (*it)->type() != FM_TokenType::Open) {
        failAt(first, end);
    }
    ++it;
    return condition;
}

// A conditional being evaluated. The part whose text is dropped runs on a
// copy of the layout as it was when the conditional began; stash holds the
// layout to go on with afterwards (or, while the taken first part runs, the
// layout at the beginning, for the second part).
struct OpenConditional {
    bool condition;
    bool inSecondPart;
    bool dropping;
    std::size_t mark;
    FM_Context::Layout stash;
};

void endPart(OpenConditional& conditional, std::string& out, FM_Context& context) {
    if (conditional.dropping) {
        out.resize(conditional.mark);
        context.layout() = std::move(conditional.stash);
    }
}

}  // namespace

void appendVariable(std::string& out, Iterator& it, Iterator end, FM_Context& context) {
    if (it == end) {
        failAtEnd();
    }
    const FM_LexToken& token = **it;
    const M_Diagnostic& diagnostic = *context.diagnostic();
    switch (token.type()) {
        case FM_TokenType::Level:
            appendNumber(out, context.definition().levelNumber());
            break;
        case FM_TokenType::Number:
            appendNumber(out, static_cast<std::int32_t>(diagnostic.messageNumber()));
            break;
        case FM_TokenType::PaddedNumber:
            appendPaddedNumber(out, static_cast<std::int32_t>(diagnostic.messageNumber()));
            break;
        case FM_TokenType::FileName:
            appendConvertedPath(
                out, displayFile(requireLocation(it, end, context)).givenNameHandle().c_str());
            break;
        case FM_TokenType::FullPath:
            appendConvertedPath(
                out, displayFile(requireLocation(it, end, context)).fullPathHandle().c_str());
            break;
        case FM_TokenType::BaseName:
            out += U_Path::baseName(displayFile(requireLocation(it, end, context)).givenName());
            break;
        case FM_TokenType::Line:
            appendNumber(out, displayLine(requireLocation(it, end, context)));
            break;
        case FM_TokenType::Column:
            appendNumber(out, requireLocation(it, end, context).column());
            break;
        case FM_TokenType::ColumnBefore:
            appendNumber(out, columnBefore(requireLocation(it, end, context)));
            break;
        case FM_TokenType::Caret:
            appendCaret(out, it, end, context);
            break;
        case FM_TokenType::Text:
            appendSubstitutedParameters(out, context.definition().text(), diagnostic);
            break;
        case FM_TokenType::Text2:
            appendSubstitutedParameters(out, context.definition().text2(), diagnostic);
            break;
        case FM_TokenType::Counter:
            appendNumber(out, static_cast<std::int32_t>(context.counter()));
            break;
        case FM_TokenType::FileChanged:
        case FM_TokenType::LineChanged:
        case FM_TokenType::LocationChanged:
        case FM_TokenType::Literal:
        case FM_TokenType::Count:
            out += tokenText(token);
            break;
        case FM_TokenType::Wrap:
        case FM_TokenType::WrapAtBlank:
        case FM_TokenType::Cut:
            ++it;
            context.layout().wrapMode = wrapModeOf(token.type());
            context.layout().wrapWidth = numericValue(it, end, context);
            return;
        case FM_TokenType::Indent:
            ++it;
            context.layout().indent = evaluateVariable(it, end, context);
            return;
        case FM_TokenType::Remember:
            context.layout().rememberLocation = true;
            break;
        case FM_TokenType::Forget:
            context.layout().forgetLocation = true;
            break;
        case FM_TokenType::Repeat: {
            const Iterator repeat = it;
            ++it;
            const std::int32_t count = numericValue(it, end, context);
            const std::string text = evaluateVariable(it, end, context);
            if (count > 0 && !text.empty()) {
                requireValueFits(static_cast<std::uint64_t>(count), text.size(), repeat, end);
                for (std::int32_t i = 0; i < count; ++i) {
                    out += text;
                }
            }
            return;
        }
        default:
            failAt(it, end);
    }
    ++it;
}

std::string evaluateVariable(Iterator& it, Iterator end, FM_Context& context) {
    std::string out;
    appendVariable(out, it, end, context);
    return out;
}

std::string evaluateFormat(Iterator& it, Iterator end, FM_Context& context) {
    std::string out;
    out.reserve(256);
    // The conditionals being evaluated. The stack is kept across calls so
    // that its room is reused; evaluation never re-enters itself.
    static std::vector<OpenConditional> open;
    open.clear();
    for (;;) {
        if (it == end) {
            if (!open.empty()) {
                failAtEnd();
            }
            return out;
        }
        const FM_TokenType type = (*it)->type();
        if (type == FM_TokenType::Else || type == FM_TokenType::Close) {
            if (open.empty()) {
                return out;
            }
            OpenConditional& conditional = open.back();
            endPart(conditional, out, context);
            ++it;
            if (type == FM_TokenType::Else && !conditional.inSecondPart) {
                conditional.inSecondPart = true;
                conditional.dropping = conditional.condition;
                if (conditional.dropping) {
                    conditional.mark = out.size();
                    std::swap(conditional.stash, context.layout());
                }
            } else {
                open.pop_back();
            }
        } else if (type == FM_TokenType::Conditional) {
            ++it;
            const bool condition = evaluateCondition(it, end, context);
            open.push_back(
                OpenConditional{condition, false, !condition, out.size(), context.layout()});
        } else {
            appendVariable(out, it, end, context);
        }
    }
}
