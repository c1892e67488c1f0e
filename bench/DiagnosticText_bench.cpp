// Rendering 100,000 diagnostics with the diagnostic-text service, as a
// client that asks for the text of every diagnostic of a run does.
//
// The diagnostics are spread over a hundred files, three messages (one with
// a second text) and parameters shaped like C++ names; the format, the same
// for all of them, uses the location, the message texts, a condition, the
// remembered location, a caret line and wrapping at blanks with an indent.
// BM_FormatDiagnostic renders every diagnostic with formatDiagnostic.
// BM_RenderPrecompiled, the baseline, evaluates and lays out each of them
// over one token list compiled before the loop: what rendering costs when
// the format is not compiled again. The program ends with the ratio of the
// two (goal: at most 1.2).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "BenchCatalogue.h"
#include "BenchEnvironment.h"
#include "RatioReporter.h"
#include "anlsrslt/DiagnosticText.h"
#include "messages/FM_CompileFormat.h"
#include "messages/FM_Context.h"
#include "messages/FM_EvaluateFormat.h"
#include "messages/M_Diagnostic.h"
#include "util/U_Filename.h"
#include "util/U_Location.h"
#include "util/U_StringUtils.h"

namespace {

constexpr int kDiagnostics = 100000;
constexpr int kFiles = 100;

const std::string kFormat = "%f(%l,%c): %g %N: %t%?v%( [%v]%)%?L%(%q%)\\n%C%^%W100%i(    )";

const char* const kNames[] = {
    "m_children",
    "ui::Container<ui::Widget*, std::allocator<ui::Widget*>>::iterator",
    "ui::Container::operator std::vector<int, std::allocator<int>>() const",
    "detail::Visitor<Node>::operator()(const Node&)",
    "std::map<std::string, std::pair<int, long>>::value_type",
};

struct Setup {
    std::filesystem::path directory;
    std::vector<U_RefPtr<M_Diagnostic>> diagnostics;
};

Setup& setup() {
    static Setup instance;
    return instance;
}

void prepare() {
    Setup& s = setup();
    s.directory = enterBenchCatalogue(
        "DiagnosticText_bench",
        "#define warn 3\n#define info 5\n"
        "1234 warn Identifier '%1s' of class %2s is used before its declaration in %3s"
        "@@see %1s\n"
        "1502 info Conversion from %1s to %2s may lose precision\n"
        "2810 warn Function %1s has no return statement on every path\n");

    std::vector<U_Filename> files;
    for (int i = 0; i < kFiles; ++i) {
        const std::string name = "src/module_" + std::to_string(i % 7) + "/widget_" +
                                 std::to_string(i) + (i % 3 == 0 ? ".hpp" : ".cpp");
        files.emplace_back("/work/" + name, name);
    }
    const std::uint32_t messages[] = {1234, 1502, 2810};
    BenchRandom random;
    s.diagnostics.reserve(kDiagnostics);
    for (int i = 0; i < kDiagnostics; ++i) {
        const U_Location location = U_Location::create(
            files[random.below(kFiles)], static_cast<std::int32_t>(1 + random.below(4000)),
            static_cast<std::int32_t>(1 + random.below(80)));
        U_RefPtr<M_Diagnostic> diagnostic(new M_Diagnostic(messages[random.below(3)], location));
        for (int p = 0; p < 3; ++p) {
            diagnostic->addParam(
                kNames[random.below(static_cast<std::uint32_t>(std::size(kNames)))]);
        }
        s.diagnostics.push_back(std::move(diagnostic));
    }
}

void BM_FormatDiagnostic(benchmark::State& state) {
    std::uint64_t bytes = 0;
    for (auto _ : state) {
        for (const U_RefPtr<M_Diagnostic>& diagnostic : setup().diagnostics) {
            bytes += formatDiagnostic(kFormat, diagnostic, 0).size();
        }
    }
    benchmark::DoNotOptimize(bytes);
}

void BM_RenderPrecompiled(benchmark::State& state) {
    const std::string expanded = U_expandEscapes(kFormat);
    FM_TokenList tokens;
    compileFormat(expanded.data(), expanded.data() + expanded.size(), tokens);
    std::uint64_t bytes = 0;
    for (auto _ : state) {
        U_Location previous;
        for (const U_RefPtr<M_Diagnostic>& diagnostic : setup().diagnostics) {
            FM_Context context(0, diagnostic, previous);
            FM_TokenList::const_iterator it = tokens.cbegin();
            std::string text = evaluateFormat(it, tokens.cend(), context);
            bytes += layoutMessageText(std::move(text), context).size();
            if (context.rememberLocation()) {
                previous = diagnostic->location();
            }
        }
    }
    benchmark::DoNotOptimize(bytes);
}

BENCHMARK(BM_RenderPrecompiled)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_FormatDiagnostic)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    prepare();
    std::printf("%d diagnostics; the first rendered:\n%s\n", kDiagnostics,
                formatDiagnostic(kFormat, setup().diagnostics.front(), 0).c_str());
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("BM_FormatDiagnostic", "BM_RenderPrecompiled", 1.2);
    benchmark::Shutdown();
    setup().diagnostics.clear();
    std::filesystem::remove_all(setup().directory);
    return 0;
}
