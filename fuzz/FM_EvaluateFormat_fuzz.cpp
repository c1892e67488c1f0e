// Arbitrary bytes as an output format, compiled and evaluated against fixed
// diagnostics: with a location carrying an HL part and three parameters
// (against no previous location and against one), without location, and
// reported always, with the counters 0 and 1. Every failure must be an
// FM_ParseException; no input may crash or trip a sanitizer.
//
// Counts and widths may be any number. Rendering bounds what one value adds
// to 1 MiB, but not how many values a format holds: a repetition adds up to
// 1 MiB, one byte at a time, and the 4 KiB a fuzzer writes fit some 300
// repetitions of a large count, which take half a minute and most of a
// gigabyte to render. Formats with more than kMostRepetitions repetitions
// are therefore compiled but not evaluated.

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzWorkDirectory.h"
#include "app/C_CmdArgs.h"
#include "app/C_CurrentArgs.h"
#include "messages/FM_CompileFormat.h"
#include "messages/FM_Context.h"
#include "messages/FM_EvaluateFormat.h"
#include "messages/FM_LexToken.h"
#include "messages/FM_ParseException.h"
#include "messages/M_Diagnostic.h"
#include "messages/M_MessageCatalogue.h"
#include "util/U_Location.h"

namespace {

struct Diagnostics {
    U_RefPtr<M_Diagnostic> located;
    U_RefPtr<M_Diagnostic> unlocated;
    U_RefPtr<M_Diagnostic> always;
    U_Location previous;
};

Diagnostics& diagnostics() {
    static Diagnostics instance;
    return instance;
}

// The most repetitions ("%R") a format evaluated here may hold: at most
// 4 MiB and 4 million appended texts a rendering.
constexpr std::size_t kMostRepetitions = 4;

bool hasManyRepetitions(const FM_TokenList& tokens) {
    std::size_t repetitions = 0;
    for (const auto& token : tokens) {
        if (token->type() == FM_TokenType::Repeat && ++repetitions > kMostRepetitions) {
            return true;
        }
    }
    return false;
}

void evaluate(const FM_TokenList& tokens, const U_RefPtr<M_Diagnostic>& diagnostic,
              std::uint32_t counter, const U_Location& previous) {
    FM_Context context(counter, diagnostic, previous);
    FM_TokenList::const_iterator it = tokens.begin();
    try {
        while (it != tokens.end()) {
            evaluateFormat(it, tokens.end(), context);
            if (it != tokens.end()) {
                ++it;  // an unmatched "%:" or "%)"
            }
        }
    } catch (const FM_ParseException&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::filesystem::path directory =
        enterFuzzWorkDirectory(argc, argv, "trelimp_FM_EvaluateFormat_fuzz");
    ::setenv("ZECBIN", directory.c_str(), 1);
    ::setenv("ZECTEMPFILES", directory.c_str(), 1);
    std::ofstream(directory / "zec.msg") << "#define warn 3\n"
                                            "12 warn Missing %1s in %2s\\n%3s%4s@@see \\%1s\n";
    C_CmdArgs args("zec");
    setCurrentArgs(args);
    messageDefinition(12);

    Diagnostics& d = diagnostics();
    const U_Filename main("/src/main.c", "src/main.c");
    const U_Filename header("/src/inc/h.h", "inc/h.h");
    const U_Location location =
        U_Location::create(U_Location::create(main, 3, 1), header, 40, 7).withHLLoc(main, 9);
    d.located = new M_Diagnostic(12, location);
    d.located->addParam("name");
    d.located->addParam(std::vector<std::string>{"a", "b"});
    d.located->addParam(7);
    d.unlocated = new M_Diagnostic(12);
    d.unlocated->addParam("x");
    d.always = new M_Diagnostic(99, U_Location::create(main, 5, 0));
    d.always->setReportedAlways(true);
    d.previous = U_Location::create(header, 40, 2);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const char* begin = reinterpret_cast<const char*>(data);
    FM_TokenList tokens;
    try {
        compileFormat(begin, begin + size, tokens);
    } catch (const FM_ParseException&) {
    }
    if (hasManyRepetitions(tokens)) {
        return 0;
    }
    const Diagnostics& d = diagnostics();
    evaluate(tokens, d.located, 0, U_Location());
    evaluate(tokens, d.located, 1, d.previous);
    evaluate(tokens, d.unlocated, 0, d.previous);
    evaluate(tokens, d.always, 1, U_Location());
    return 0;
}
