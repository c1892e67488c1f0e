#include "anlsrslt/DiagnosticText.h"

#include <algorithm>
#include <iostream>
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

int tabWidth() {
    static const int width = [] {
        const int option = option_tabstop().value();
        return option > 0 ? option : 1;
    }();
    return width;
}

void wrap(std::string& text, const FM_Context& context) {
    const bool atBlanks = context.wrapMode() == 2;
    const int width = context.wrapWidth();
    const std::string& indent = context.indent();
    const int indentLength = static_cast<int>(indent.size());
    int col = 0;
    // The index of the character that a break has just moved to its new
    // line: it is placed without a second break.
    std::size_t placedAfterBreak = std::string::npos;
    // Where the text of the current line starts: after the text's own line
    // end, or after the indent of an inserted break.
    std::size_t bodyStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            col = 0;
            bodyStart = i + 1;
            continue;
        }
        if (c == '\t') {
            col += tabWidth() - col % tabWidth();
            continue;
        }
        if (col < 1 || width < 1 || col < width || i == placedAfterBreak) {
            ++col;
            continue;
        }
        std::size_t breakAt = i;
        // The blank is looked for in the current line's text only. Tabs count
        // more columns than characters, so the count alone could reach back
        // into the indent or the line before: a blank found there would be
        // broken at again and again, each time inserting another indent.
        const long long low = std::max(static_cast<long long>(i) - (col - indentLength),
                                       static_cast<long long>(bodyStart));
        bool atBlank = false;
        if (atBlanks && col > indentLength && low >= 0) {
            for (std::size_t j = i; j > static_cast<std::size_t>(low); --j) {
                if (text[j] == ' ') {
                    breakAt = j;
                    atBlank = true;
                    break;
                }
            }
        }
        if (atBlank) {
            text[breakAt] = '\n';
            text.insert(breakAt + 1, indent);
        } else {
            text.insert(breakAt, 1, '\n');
            text.insert(breakAt + 1, indent);
        }
        col = indentLength;
        // Step back so that the next round counts the first character of the
        // new line, which follows the indent.
        placedAfterBreak = breakAt + 1 + indent.size();
        bodyStart = placedAfterBreak;
        i = placedAfterBreak - 1;
    }
}

}  // namespace

const U_Location& previousDiagnosticLocation() {
    return rememberedLocation();
}

std::string layoutMessageText(std::string text, const FM_Context& context) {
    std::string result;
    switch (context.wrapMode()) {
        case 1:
        case 2:
            wrap(text, context);
            result.swap(text);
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
        const std::string expanded = U_expandEscapes(format);
        FM_TokenList tokens;
        compileFormat(expanded.data(), expanded.data() + expanded.size(), tokens);
        FM_Context context(counter, diagnostic, rememberedLocation());
        FM_TokenList::const_iterator it = tokens.cbegin();
        std::string result = evaluateFormat(it, tokens.cend(), context);
        result = layoutMessageText(std::move(result), context);
        if (isDebugFlag("show-format")) {
            std::cout << result << std::endl;
        }
        if (context.forgetLocation()) {
            rememberedLocation() = U_Location();
        } else if (context.rememberLocation()) {
            rememberedLocation() = diagnostic->location();
        }
        return result;
    } catch (const FM_ParseException& error) {
        return error.what();
    }
}
