// Rendering a diagnostic under a user's output format: once per reported
// diagnostic.
//
// The diagnostic has three parameters and a location with an HL part; the
// format is "%f:%l:%c: %N %t%?v%( [%v]%)" and the message's texts are
// "Identifier '%1s' of class %2s is used before its declaration in %3s" and
// "see %1s". BM_RenderFormat expands the format's escapes, compiles it,
// builds a context and evaluates the list, as the diagnostic-text service
// does whenever the format text changes (DiagnosticText_bench times the
// service); BM_RenderPrecompiled evaluates a list compiled once.
// BM_BaselineSnprintf builds the same text with the path's separators
// converted and one snprintf. The program ends with the two ratios (goals:
// at most 3 and at most 1.5).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "BenchCatalogue.h"
#include "RatioReporter.h"
#include "messages/FM_CompileFormat.h"
#include "messages/FM_Context.h"
#include "messages/FM_EvaluateFormat.h"
#include "messages/M_Diagnostic.h"
#include "util/U_Location.h"
#include "util/U_StringUtils.h"

namespace {

const std::string kFormat = "%f:%l:%c: %N %t%?v%( [%v]%)";
const char* const kFile = "src/module_7/include/widgets/Container.hpp";
const char* const kParams[] = {"m_children", "ui::Container<ui::Widget*, std::allocator<int>>",
                               "ui::Container::operator std::vector<int>()"};

struct Setup {
    std::filesystem::path directory;
    U_RefPtr<M_Diagnostic> diagnostic;
};

Setup& setup() {
    static Setup instance;
    return instance;
}

void prepare() {
    Setup& s = setup();
    s.directory = enterBenchCatalogue(
        "FM_EvaluateFormat_bench",
        "#define warn 3\n"
        "1234 warn Identifier '%1s' of class %2s is used before its declaration in %3s"
        "@@see %1s\n");
    const U_Filename source("/work/src/main.cpp", "src/main.cpp");
    const U_Location location =
        U_Location::create(source, 120, 17)
            .withHLLoc(U_Filename("/work/" + std::string(kFile), kFile), 48);
    s.diagnostic = new M_Diagnostic(1234, location);
    for (const char* param : kParams) {
        s.diagnostic->addParam(param);
    }
}

void BM_BaselineSnprintf(benchmark::State& state) {
    for (auto _ : state) {
        char path[256];
        std::size_t i = 0;
        for (; kFile[i] != '\0'; ++i) {
            path[i] = kFile[i] == '/' ? '\\' : kFile[i];
        }
        path[i] = '\0';
        char text[1024];
        const int length =
            std::snprintf(text, sizeof text,
                          "%s:%d:%d: %04d Identifier '%s' of class %s is used before its "
                          "declaration in %s [see %s]",
                          path, 48, 17, 1234, kParams[0], kParams[1], kParams[2], kParams[0]);
        std::string result(text, static_cast<std::size_t>(length));
        benchmark::DoNotOptimize(result);
    }
}

void BM_RenderFormat(benchmark::State& state) {
    for (auto _ : state) {
        const std::string format = U_expandEscapes(kFormat);
        FM_TokenList tokens;
        compileFormat(format.data(), format.data() + format.size(), tokens);
        FM_Context context(0, setup().diagnostic, U_Location());
        FM_TokenList::const_iterator it = tokens.begin();
        std::string result = evaluateFormat(it, tokens.end(), context);
        benchmark::DoNotOptimize(result);
    }
}

void BM_RenderPrecompiled(benchmark::State& state) {
    FM_TokenList tokens;
    compileFormat(kFormat.data(), kFormat.data() + kFormat.size(), tokens);
    for (auto _ : state) {
        FM_Context context(0, setup().diagnostic, U_Location());
        FM_TokenList::const_iterator it = tokens.begin();
        std::string result = evaluateFormat(it, tokens.end(), context);
        benchmark::DoNotOptimize(result);
    }
}

BENCHMARK(BM_BaselineSnprintf)->MinTime(1.0);
BENCHMARK(BM_RenderFormat)->MinTime(1.0);
BENCHMARK(BM_RenderPrecompiled)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
    prepare();
    {
        FM_TokenList tokens;
        compileFormat(kFormat.data(), kFormat.data() + kFormat.size(), tokens);
        FM_Context context(0, setup().diagnostic, U_Location());
        FM_TokenList::const_iterator it = tokens.begin();
        std::printf("rendered: %s\n", evaluateFormat(it, tokens.end(), context).c_str());
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("BM_RenderFormat", "BM_BaselineSnprintf", 3);
    reporter.printRatio("BM_RenderPrecompiled", "BM_BaselineSnprintf", 1.5);
    benchmark::Shutdown();
    setup().diagnostic = nullptr;
    std::filesystem::remove_all(setup().directory);
    return 0;
}
