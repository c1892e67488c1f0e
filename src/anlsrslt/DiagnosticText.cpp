#include "anlsrslt/DiagnosticText.h"

#include <algorithm>
#include <iostream>
#include <optional>
#include <string>
#include <utility>

#include "app/C_CurrentArgs.h"
#include "app/C_OptionAccessors.h"
#include "messages/FM_CompileFormat.h"
#include "messages/FM_EvaluateFormat.h"
#include "messages/FM_ParseException.h"
#include "util/U_StringUtils.h"

namespace {

U_Location& rememberedLocation() {
    static U_Location location;
    return location;
}

// The last format that compiled, with its tokens, kept for the next
// rendering with the same format text: a client renders every diagnostic
// with one format.
struct CompiledFormat {
    std::string format;
    FM_TokenList tokens;
};

// The tokens of format (escapes expanded, compiled), compiled again only when
// it differs from the last format that compiled; a list kept from before is
// shown as compiling shows it. Throws as compileFormat, keeping the last.
const FM_TokenList& compiledTokens(const std::string& format) {
    static std::optional<CompiledFormat> last;
    if (last && last->format == format) {
        showCompiledFormat(last->tokens);
        return last->tokens;
    }
    const std::string expanded = U_expandEscapes(format);
    FM_TokenList tokens;
    compileFormat(expanded.data(), expanded.data() + expanded.size(), tokens);
    last = CompiledFormat{format, std::move(tokens)};
    return last->tokens;
}

int tabWidth() {
    static const int width = [] {
        const int option = option_tabstop().value();
        return option > 0 ? option : 1;
    }();
    return width;
}

// The wrapped text. The result is built as the walk goes, so a long text
// costs time in proportion to its length: a break at a blank takes the
// characters after the blank back from the result and walks them again on
// the new line.
std::string wrap(const std::string& text, const FM_Context& context) {
    const bool atBlanks = context.wrapMode() == 2;
    const int width = context.wrapWidth();
    const std::string& indent = context.indent();
    const int indentLength = static_cast<int>(indent.size());
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    // Characters taken back after a break at a blank, walked before the rest
    // of text.
    std::string again;
    std::size_t againAt = 0;
    std::size_t next = 0;
    int col = 0;
    // Where the text of the current line starts in out: after the text's
    // own line end, or after the indent of an inserted break.
    std::size_t bodyStart = 0;
    // The next character starts its line right after a break: it is placed
    // without a second break.
    bool placeNext = false;
    const auto breakLine = [&] {
        out += '\n';
        out += indent;
        col = indentLength;
        bodyStart = out.size();
        placeNext = true;
    };
    while (againAt < again.size() || next < text.size()) {
        const char c = againAt < again.size() ? again[againAt++] : text[next++];
        const bool placed = placeNext;
        placeNext = false;
        if (c == '\n') {
            out += c;
            col = 0;
            bodyStart = out.size();
            continue;
        }
        if (c == '\t') {
            out += c;
            col += tabWidth() - col % tabWidth();
            continue;
        }
        if (col < 1 || width < 1 || col < width || placed) {
            out += c;
            ++col;
            continue;
        }
        // The line is full. Mode 2 breaks at the last blank (c itself
        // included) above the position that the columns put the line's text
        // at, when that position is in the text. Tabs count more columns
        // than characters, so that position can lie in the indent or the
        // line before: a blank found there would be broken at again and
        // again, each time inserting another indent, so the search stops at
        // the line's own text.
        const long long at = static_cast<long long>(out.size());
        const long long start = at - (col - indentLength);
        if (atBlanks && col > indentLength && start >= 0) {
            const long long low = std::max(start, static_cast<long long>(bodyStart));
            if (c == ' ' && at > low) {
                breakLine();
                continue;
            }
            long long blank = at - 1;
            while (blank > low && out[static_cast<std::size_t>(blank)] != ' ') {
                --blank;
            }
            if (blank > low) {
                std::string taken = out.substr(static_cast<std::size_t>(blank) + 1);
                taken += c;
                taken.append(again, againAt);
                again.swap(taken);
                againAt = 0;
                out.resize(static_cast<std::size_t>(blank));
                breakLine();
                continue;
            }
        }
        breakLine();
        out += c;
        ++col;
        placeNext = false;
    }
    return out;
}

}  // namespace

const U_Location& previousDiagnosticLocation() {
    return rememberedLocation();
}

void resetPreviousDiagnosticLocation() {
    rememberedLocation() = U_Location();
}

std::string layoutMessageText(std::string text, const FM_Context& context) {
    std::string result;
    switch (context.wrapMode()) {
        case 1:
        case 2:
            result = wrap(text, context);
            text.clear();
            break;
        case 3: {
            const int width = context.wrapWidth();
            result.swap(text);
            if (width >= 0 && static_cast<std::size_t>(width) < result.size()) {
                result.resize(static_cast<std::size_t>(width));
            }
            break;
        }
        default:
            result.swap(text);
            break;
    }
    return result;
}

std::string formatDiagnostic(const std::string& format, const U_RefPtr<M_Diagnostic>& diagnostic,
                             std::uint32_t counter) {
    try {
        const FM_TokenList& tokens = compiledTokens(format);
        FM_Context context(counter, diagnostic, rememberedLocation());
        FM_TokenList::const_iterator it = tokens.cbegin();
        std::string result = evaluateFormat(it, tokens.cend(), context);
        result = layoutMessageText(std::move(result), context);
        if (isDebugFlag("show-format")) {
            std::cout << result << std::endl;
        }
        if (context.forgetLocation()) {
            resetPreviousDiagnosticLocation();
        } else if (context.rememberLocation()) {
            rememberedLocation() = diagnostic->location();
        }
        return result;
    } catch (const FM_ParseException& error) {
        return error.what();
    }
}
