// Feeds arbitrary bytes to M_ErrorFileInput::create as an error file. When a
// file is read, its diagnostics are sorted and made unique in source order
// (std::stable_sort and std::unique, and the step's own sort, which must
// agree), every debug text is rendered and the quiet test is asked for every
// location. Nothing may crash, trip a sanitizer or
// allocate without bound.

#include <stdlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzWorkDirectory.h"
#include "app/C_CmdArgs.h"
#include "app/C_CurrentArgs.h"
#include "app/C_OrphanHandler.h"
#include "messages/M_DiagnosticOrder.h"
#include "messages/M_ErrorFileInput.h"
#include "messages/M_QuietFiles.h"

namespace {

class IgnoringOrphans : public C_OrphanHandler {
public:
    void handle(C_CmdArgs&, const std::string&) override {}
    bool isEmpty() const override { return true; }
};

std::string& inputPath() {
    static std::string path;
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::filesystem::path directory =
        enterFuzzWorkDirectory(argc, argv, "trelimp_M_ErrorFileInput_fuzz");
    ::setenv("ZECBIN", directory.c_str(), 1);
    inputPath() = (directory / "input.err").string();
    U_RefPtr<C_CmdArgs> args(new C_CmdArgs("ZEC"));
    IgnoringOrphans orphans;
    std::istringstream options("-quiet\n/src/inc\n-quiet\nC:\\\n");
    args->parse(options, &orphans);
    setCurrentArgs(*args);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The reader's reports would otherwise flood the log.
    static bool silenced = (std::cerr.rdbuf(&discardingBuffer()), true);
    (void)silenced;
    writeFuzzInputFile(inputPath(), std::string_view(reinterpret_cast<const char*>(data), size));
    const U_RefPtr<M_ErrorFileInput> input = M_ErrorFileInput::create("/src/a.c", inputPath());
    if (!input.isSet()) {
        return 0;
    }
    std::vector<U_RefPtr<M_Diagnostic>> diagnostics(input->diagnosticsBegin(),
                                                    input->diagnosticsEnd());
    std::stable_sort(diagnostics.begin(), diagnostics.end(), diagnosticBeforeInSourceOrder);
    diagnostics.erase(
        std::unique(diagnostics.begin(), diagnostics.end(), diagnosticsSameInSourceOrder),
        diagnostics.end());
    // The step's sort, which takes the order's parts once per diagnostic,
    // must keep the same diagnostics in the same order.
    std::vector<const U_RefPtr<M_Diagnostic>*> sorted;
    for (auto diagnostic = input->diagnosticsBegin(); diagnostic != input->diagnosticsEnd();
         ++diagnostic) {
        sorted.push_back(diagnostic);
    }
    sortInSourceOrderWithoutDuplicates(sorted);
    if (sorted.size() != diagnostics.size()) {
        std::abort();
    }
    for (std::size_t index = 0; index < sorted.size(); ++index) {
        if (sorted[index]->pointer() != diagnostics[index].pointer()) {
            std::abort();
        }
    }
    volatile std::size_t sink = 0;
    for (const U_RefPtr<M_Diagnostic>& diagnostic : diagnostics) {
        sink = sink + diagnostic->toString().size() + isQuietLocation(diagnostic->location());
    }
    for (auto record = input->suppressionRecordsBegin(); record != input->suppressionRecordsEnd();
         ++record) {
        sink = sink + isQuietLocation((*record)->rangeBegin()) +
               isQuietLocation((*record)->location()) + isQuietLocation((*record)->rangeEnd());
    }
    return 0;
}
