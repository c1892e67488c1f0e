#pragma once

// What the error-file benchmarks share: the layout-3 error file they read,
// made with the error-file writer of the tests, and the loop that reads it.
// The file holds diagnostics in some hundred files (include chains,
// back-references to locations and files, string, string-list and
// message-list parameters), a reset record every 100,000 records and a
// suppression record now and then. The same count and options give the same
// bytes in every run.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "BenchEnvironment.h"
#include "ErrorFileWriter.h"
#include "messages/M_ErrorFileInput.h"

struct ErrorFileCorpusOptions {
    int diagnostics = 0;
    // When above 0, every duplicateEvery-th diagnostic is one written before
    // again (same location, message and parameters).
    int duplicateEvery = 0;
};

constexpr int kErrorFileCorpusFiles = 200;

// The source that the corpus's diagnostics outside headers belong to.
inline const char* errorFileCorpusSource() {
    return "/bench/src/main.cpp";
}

// The path of header index of the corpus.
inline std::string errorFileCorpusHeader(int index) {
    return "/bench/include/module_" + std::to_string(index % 17) + "/header_" +
           std::to_string(index) + ".h";
}

inline std::string makeErrorFileCorpus(const ErrorFileCorpusOptions& options) {
    constexpr int kResetInterval = 100000;
    BenchRandom random;
    ErrorFileWriter writer;
    const ErrorFileName source{errorFileCorpusSource(), "main.cpp"};
    std::vector<ErrorFileLocationPtr> includeSites;
    std::vector<ErrorFileName> headers;
    for (int i = 0; i < kErrorFileCorpusFiles; ++i) {
        headers.push_back({errorFileCorpusHeader(i), "header_" + std::to_string(i) + ".h"});
        auto site = std::make_shared<ErrorFileLocation>(
            *errorFileLocation(source, 10 + static_cast<int>(random.below(200)), 1));
        // Every fourth header is reached through another one.
        if (i % 4 == 3) {
            site->file = headers[i - 1];
            site->include = includeSites[i - 1];
        }
        includeSites.push_back(site);
    }
    ErrorFileLocationPtr previous;
    // Since the last reset, so that a repeated diagnostic's locations are
    // still known to the reader.
    std::vector<ErrorFileDiagnostic> written;
    for (int n = 0; n < options.diagnostics; ++n) {
        if (n > 0 && n % kResetInterval == 0) {
            writer.reset(16);
            previous.reset();
            written.clear();
        }
        if (options.duplicateEvery > 0 && n % options.duplicateEvery == options.duplicateEvery - 1 &&
            !written.empty()) {
            writer.diagnostic(written[random.below(static_cast<std::uint32_t>(written.size()))]);
            continue;
        }
        ErrorFileLocationPtr location = previous;
        if (!location || random.below(4) != 0) {
            const int file = static_cast<int>(random.below(kErrorFileCorpusFiles + 20));
            auto made = std::make_shared<ErrorFileLocation>();
            made->file = file < kErrorFileCorpusFiles ? headers[file] : source;
            made->include = file < kErrorFileCorpusFiles ? includeSites[file] : nullptr;
            made->line = 1 + static_cast<int>(random.below(5000));
            made->column = 1 + static_cast<int>(random.below(80));
            location = made;
        }
        previous = location;
        ErrorFileDiagnostic diagnostic{.location = location,
                                       .message = 100 + static_cast<int>(random.below(900))};
        diagnostic.flags = random.below(10) == 0 ? 1 : 0;
        diagnostic.parameters.push_back(
            {.kind = 1, .text = "name_" + std::to_string(random.below(10000))});
        if (random.below(3) == 0) {
            diagnostic.parameters.push_back(
                {.kind = 2, .texts = {"int", "std::vector<int>", "operator()"}});
        }
        if (random.below(50) == 0) {
            ErrorFileDiagnostic sub{.location = location, .message = 1597};
            sub.parameters.push_back({.kind = 1, .text = "std::map<K, V>::insert"});
            diagnostic.parameters.push_back({.kind = 4, .diagnostics = {sub}});
        }
        writer.diagnostic(diagnostic);
        if (options.duplicateEvery > 0) {
            written.push_back(diagnostic);
        }
        if (random.below(1000) == 0) {
            writer.suppression({.kind = 1,
                                .location = location,
                                .text = "suppress",
                                .ranges = {{"100", "200"}},
                                .rangeBegin = location,
                                .rangeEnd = location});
        }
    }
    return writer.bytes();
}

// Reads an error file with read (which gives the input, unset when the file
// cannot be read) in every iteration of state and reports the diagnostics
// read per iteration.
template <class Read>
void benchmarkErrorFileInput(benchmark::State& state, Read read) {
    std::size_t diagnostics = 0;
    for (auto _ : state) {
        const U_RefPtr<M_ErrorFileInput> input = read();
        if (!input.isSet()) {
            state.SkipWithError("error file not read");
            return;
        }
        diagnostics +=
            static_cast<std::size_t>(input->diagnosticsEnd() - input->diagnosticsBegin());
    }
    state.counters["diagnostics"] =
        benchmark::Counter(static_cast<double>(diagnostics), benchmark::Counter::kAvgIterations);
}
