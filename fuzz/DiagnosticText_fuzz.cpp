// Lays arbitrary text out with layoutMessageText under an arbitrary wrap
// mode, width and indent. The first byte picks the mode (0 to 4, or a large
// one), the second the width (small values around 0 most of the time, now
// and then one of the ends of the int range), the third the length of the
// indent, which the next bytes make; the rest is the text. The tab width is
// 4 (option tabstop).
//
// Checked for every input: the layout ends (the fuzzer's timeout), and
// - modes 1 and 2 with a width of at least 1: the text is the one that the
//   plain walk in place gives (plainWrap); with an indent shorter than the width
//   no line without a tab is longer than the width; with an empty indent the
//   text keeps its other characters in order (only line ends are inserted and
//   blanks turned into line ends);
// - mode 3: the text is cut to the width (kept whole for a negative width);
// - other modes, and modes 1 and 2 with a width below 1: the text is
//   unchanged.
// Nothing here is process-wide except the tab width, read once.

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "FuzzWorkDirectory.h"
#include "anlsrslt/DiagnosticText.h"
#include "app/C_CmdArgs.h"
#include "app/C_CurrentArgs.h"
#include "app/C_OrphanFileHandler.h"
#include "messages/FM_Context.h"
#include "messages/M_Diagnostic.h"

namespace {

constexpr int kTabWidth = 4;

std::uint32_t modeOf(std::uint8_t byte) {
    return byte < 250 ? byte % 5 : 0x80000000u + byte;
}

std::int32_t widthOf(std::uint8_t byte) {
    switch (byte) {
        case 255:
            return INT_MAX;
        case 254:
            return INT_MIN;
        case 253:
            return INT_MAX - 1;
        default:
            return static_cast<std::int32_t>(byte % 48) - 8;
    }
}

// The layout of modes 1 and 2 that layoutMessageText promises
// (anlsrslt/DiagnosticText.h), walked the plain way, in place: a break
// inserts a line end and the indent into the text, and the walk goes on at
// the character after them. Before a hard break, mode 2 looks for a blank
// only when col is above the indent's length L and low = i - (col - L) is
// not negative, at i, i - 1, ... down to low + 1, but never before the
// line's own text (a blank in its indent would be broken at again and
// again, and one in an earlier line would break that line, which fitted).
// The character right after a break is placed whatever its column, so that
// an indent at least as long as the width does not break before it again
// and again. Quadratic in the worst case; the layout under test must give
// the same text.
std::string plainWrap(std::string text, bool atBlanks, int width, const std::string& indent,
                      int tabWidth) {
    const int length = static_cast<int>(indent.size());
    int col = 0;
    std::size_t lineText = 0;
    std::size_t placed = std::string::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            col = 0;
            lineText = i + 1;
        } else if (text[i] == '\t') {
            col += tabWidth - col % tabWidth;
        } else if (col < 1 || width < 1 || col < width || i == placed) {
            ++col;
        } else {
            const long long low = static_cast<long long>(i) - (col - length);
            const bool search = atBlanks && col > length && low >= 0;
            std::size_t cut = i;
            bool blank = false;
            for (long long j = static_cast<long long>(i);
                 search && j > std::max(low, static_cast<long long>(lineText)); --j) {
                if (text[static_cast<std::size_t>(j)] == ' ') {
                    cut = static_cast<std::size_t>(j);
                    blank = true;
                    break;
                }
            }
            if (blank) {
                text.replace(cut, 1, "\n" + indent);
            } else {
                text.insert(cut, "\n" + indent);
            }
            col = length;
            placed = cut + 1 + indent.size();
            lineText = placed;
            i = placed - 1;
        }
    }
    return text;
}

// text without its blanks and line ends.
std::string withoutBreaks(std::string_view text) {
    std::string kept;
    for (const char c : text) {
        if (c != ' ' && c != '\n') {
            kept += c;
        }
    }
    return kept;
}

[[noreturn]] void fail(const char* what, std::uint32_t mode, std::int32_t width,
                       const std::string& indent, const std::string& text,
                       const std::string& result) {
    std::cerr << "layout: " << what << " (mode " << mode << ", width " << width << ", indent "
              << indent.size() << " characters)\ntext:\n"
              << text << "\nresult:\n"
              << result << "\n";
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::filesystem::path directory =
        enterFuzzWorkDirectory(argc, argv, "trelimp_DiagnosticText_fuzz");
    ::setenv("ZECBIN", directory.c_str(), 1);
    C_OrphanFileHandler files;
    std::istringstream options("-tabstop\n" + std::to_string(kTabWidth) + "\n");
    U_RefPtr<C_CmdArgs> args(new C_CmdArgs("ZEC"));
    args->parse(options, &files);
    setCurrentArgs(*args);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) {
        return 0;
    }
    const std::uint32_t mode = modeOf(data[0]);
    const std::int32_t width = widthOf(data[1]);
    const std::size_t indentLength = std::min<std::size_t>(data[2], size - 3);
    const std::string indent(reinterpret_cast<const char*>(data) + 3, indentLength);
    const std::string text(reinterpret_cast<const char*>(data) + 3 + indentLength,
                           size - 3 - indentLength);

    static const U_RefPtr<M_Diagnostic> diagnostic(new M_Diagnostic(1));
    FM_Context context(0, diagnostic, U_Location());
    context.layout().wrapMode = mode;
    context.layout().wrapWidth = width;
    context.layout().indent = indent;
    const std::string result = layoutMessageText(text, context);

    const bool wraps = (mode == 1 || mode == 2) && width >= 1;
    if (mode == 3) {
        const std::string cut = width < 0 ? text : text.substr(0, static_cast<std::size_t>(width));
        if (result != cut) {
            fail("not cut to the width", mode, width, indent, text, result);
        }
    } else if (!wraps) {
        if (result != text) {
            fail("changed", mode, width, indent, text, result);
        }
    } else {
        if (result != plainWrap(text, mode == 2, width, indent, kTabWidth)) {
            fail("differs from the plain walk", mode, width, indent, text, result);
        }
        if (indent.size() >= static_cast<std::size_t>(width)) {
            return 0;
        }
        std::size_t begin = 0;
        while (begin <= result.size()) {
            std::size_t end = result.find('\n', begin);
            if (end == std::string::npos) {
                end = result.size();
            }
            const std::string_view line = std::string_view(result).substr(begin, end - begin);
            if (line.find('\t') == std::string_view::npos &&
                line.size() > static_cast<std::size_t>(width)) {
                fail("line longer than the width", mode, width, indent, text, result);
            }
            begin = end + 1;
        }
        if (indent.empty() && withoutBreaks(result) != withoutBreaks(text)) {
            fail("characters lost or changed", mode, width, indent, text, result);
        }
    }
    return 0;
}
