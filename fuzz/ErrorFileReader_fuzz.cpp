// Arbitrary bytes as the error file of one source, read by the error-file
// step (readErrorFile) with a callback registered in every set: the
// unsuppressed, diagnostic, suppression-hit and suppression-record sets and
// the callbacks of message numbers 0 to 63 and 1597. Each callback reads its
// handles through the accessors; every posted diagnostic is rendered with
// P_getDiagnosticText under one fixed format that uses locations, the
// message text, conditions, remembering, a caret line and wrapping at blanks
// with an indent; a diagnostic beyond column kLargestKeptColumn is rendered
// by formatDiagnostic, the service behind P_getDiagnosticText, whose text is
// not kept. The options make /src/inc a quiet folder.
//
// Checked for every input, beyond no crash, no sanitizer report and no
// assertion: a file that cannot be read reaches no callback; otherwise the
// suppression-record callbacks hear every record of the file (read again on
// its own with M_ErrorFileInput::create) before any diagnostic, no more
// diagnostics are posted than the file has distinct located ones, and the
// calls for each posted diagnostic come as the step promises: its message
// callback (when its number has one) then the diagnostic callback with the
// same arguments, then either the unsuppressed callback or only
// suppression hits for it. A handle comes with duplicate false exactly when
// it was not posted before in this process. A rendering is at most
// kLargestText bytes, and it is the format's error at "%^" exactly when the
// caret line would pass the 1 MiB that one value may add.
//
// Growth: posted diagnostics, location and record handles and the rendered
// texts up to column kLargestKeptColumn are kept until process exit, and so
// are the handles this target remembers; an input of at most -max_len bytes
// adds a bounded number of them. One process reads at most kInputsPerProcess inputs
// (capFuzzerRuns); .ci/run starts the target again until its time is spent.

#include <stdlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzWorkDirectory.h"
#include "anlsrslt/DiagnosticCallbacks.h"
#include "anlsrslt/DiagnosticText.h"
#include "anlsrslt/ErrorFileReader.h"
#include "anlsrslt/P_Diagnostic.h"
#include "anlsrslt/P_FileOpenException.h"
#include "anlsrslt/P_Location.h"
#include "anlsrslt/P_SuppressionRecord.h"
#include "app/C_CmdArgs.h"
#include "app/C_CurrentArgs.h"
#include "app/C_OrphanFileHandler.h"
#include "messages/M_DiagnosticOrder.h"
#include "messages/M_ErrorFileInput.h"
#include "util/U_Filename.h"

namespace {

constexpr long kInputsPerProcess = 10000;
constexpr std::uint32_t kFirstMessagesWithCallback = 64;
constexpr std::uint32_t kOtherMessageWithCallback = 1597;
// The caret line of the format is as long as the diagnostic's column, which
// a fuzzed file sets anywhere up to 2^31 - 1. P_getDiagnosticText keeps its
// texts until process exit: only those of small columns are kept, so that
// the kept texts stay small.
constexpr std::uint32_t kLargestKeptColumn = 1000;
// The longest caret line a rendering may hold (column + 1 bytes), and a
// bound of a whole rendering: the caret line, its wrapping and the rest of
// the format with the parameters of a file of -max_len bytes.
constexpr std::int64_t kLargestCaretLine = std::int64_t{1} << 20;
constexpr std::size_t kLargestText = std::size_t{2} << 20;

const char* const kFormat =
    "%?F%(%F%:  %)%?L%(:%l%)%?C%(:%c%) %g %N: %t%?v%( [%v]%)%?h%( (always)%)%q\\n%C%^"
    "%W60%i(    )";

enum class Call { Record, Message, Diagnostic, Unsuppressed, Hit };

struct Event {
    Call call;
    const void* handle;
    bool duplicate = false;
    bool suppressed = false;
};

struct State {
    U_Filename directory;
    U_Filename source;
    std::string errorFile;
    std::vector<Event> events;
    std::set<const P_Diagnostic*> posted;
    std::uint64_t sink = 0;
};

State& state() {
    static State instance;
    return instance;
}

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "error-file step: %s\n", what);
    std::abort();
}

void readLocation(P_Location* location) {
    if (location != nullptr) {
        state().sink += std::string(P_getLocationFile(location)).size() +
                        P_getLocationLine(location) + P_getLocationColumn(location);
    }
}

void readDiagnostic(P_Diagnostic* diagnostic) {
    if (diagnostic == nullptr) {
        fail("null diagnostic handle");
    }
    state().sink += std::string(P_getDiagnosticFile(diagnostic)).size() +
                    P_getDiagnosticMessageNumber(diagnostic) + P_getDiagnosticLine(diagnostic) +
                    P_getDiagnosticColumn(diagnostic);
}

void readRecord(P_SuppressionRecord* record) {
    if (record == nullptr) {
        fail("null suppression record handle");
    }
    readLocation(P_getSuppressionLocation(record));
    readLocation(P_getSuppressionBegin(record));
    readLocation(P_getSuppressionEnd(record));
    state().sink += P_getSuppressionKind(record) + std::string(P_getSuppressionText(record)).size();
    for (unsigned i = 0; i < P_getSuppressionRangeCount(record); ++i) {
        state().sink +=
            P_getSuppressionRangeFirst(record, i) + P_getSuppressionRangeLast(record, i);
    }
}

void onRecord(P_SuppressionRecord* record) {
    readRecord(record);
    state().events.push_back({Call::Record, record});
}

void onMessage(P_Diagnostic* diagnostic, bool duplicate, bool suppressed) {
    readDiagnostic(diagnostic);
    state().events.push_back({Call::Message, diagnostic, duplicate, suppressed});
}

// The diagnostic rendered with kFormat, checked against the bound of one
// value.
void render(P_Diagnostic* diagnostic) {
    const std::uint32_t column = P_getDiagnosticColumn(diagnostic);
    std::string text;
    if (column <= kLargestKeptColumn) {
        const char* kept = P_getDiagnosticText(diagnostic, kFormat);
        if (kept == nullptr) {
            fail("no text");
        }
        text = kept;
    } else {
        text = formatDiagnostic(kFormat, diagnostic->diagnostic, 0);
    }
    if (text.size() > kLargestText) {
        fail("rendering larger than the bound of one value allows");
    }
    const std::int64_t caretLine = static_cast<std::int32_t>(column) + std::int64_t{1};
    const bool bounded = text.rfind("Error in format string '%^ ", 0) == 0;
    if (bounded != (caretLine > kLargestCaretLine)) {
        fail("caret line not bounded at 1 MiB");
    }
    state().sink += text.size();
}

void onDiagnostic(P_Diagnostic* diagnostic, bool duplicate, bool suppressed) {
    readDiagnostic(diagnostic);
    render(diagnostic);
    state().events.push_back({Call::Diagnostic, diagnostic, duplicate, suppressed});
}

void onUnsuppressed(P_Diagnostic* diagnostic, bool duplicate) {
    readDiagnostic(diagnostic);
    state().events.push_back({Call::Unsuppressed, diagnostic, duplicate});
}

void onHit(P_SuppressionRecord* record, P_Diagnostic* diagnostic) {
    readRecord(record);
    readDiagnostic(diagnostic);
    state().events.push_back({Call::Hit, diagnostic});
}

bool hasMessageCallback(std::uint32_t message) {
    return message < kFirstMessagesWithCallback || message == kOtherMessageWithCallback;
}

// What the file holds, read on its own: its suppression records and its
// distinct located diagnostics. False when it cannot be read.
bool countFile(std::size_t& records, std::size_t& diagnostics) {
    const U_RefPtr<M_ErrorFileInput> input =
        M_ErrorFileInput::create(state().source.toString(), state().errorFile);
    if (!input.isSet()) {
        return false;
    }
    records =
        static_cast<std::size_t>(input->suppressionRecordsEnd() - input->suppressionRecordsBegin());
    std::vector<U_RefPtr<M_Diagnostic>> located;
    std::copy_if(input->diagnosticsBegin(), input->diagnosticsEnd(), std::back_inserter(located),
                 [](const U_RefPtr<M_Diagnostic>& d) { return d->location().isSet(); });
    std::stable_sort(located.begin(), located.end(), diagnosticBeforeInSourceOrder);
    located.erase(std::unique(located.begin(), located.end(), diagnosticsSameInSourceOrder),
                  located.end());
    diagnostics = located.size();
    return true;
}

// The calls of one input against the promises in the comment at the top.
void checkEvents(std::size_t records, std::size_t diagnostics) {
    const std::vector<Event>& events = state().events;
    std::size_t at = 0;
    for (; at < events.size() && events[at].call == Call::Record; ++at) {
    }
    if (at != records) {
        fail("suppression records not all announced first");
    }
    std::size_t posted = 0;
    while (at < events.size()) {
        const Event& first = events[at];
        const auto* handle = static_cast<const P_Diagnostic*>(first.handle);
        if (first.call != Call::Message && first.call != Call::Diagnostic) {
            fail("a call outside the calls of a posted diagnostic");
        }
        const bool expectsMessage =
            hasMessageCallback(P_getDiagnosticMessageNumber(const_cast<P_Diagnostic*>(handle)));
        if (expectsMessage != (first.call == Call::Message)) {
            fail("message callback missing or unexpected");
        }
        if (first.call == Call::Message) {
            ++at;
            if (at == events.size() || events[at].call != Call::Diagnostic ||
                events[at].handle != handle || events[at].duplicate != first.duplicate ||
                events[at].suppressed != first.suppressed) {
                fail("message callback not followed by the diagnostic callback");
            }
        }
        const Event& diagnostic = events[at++];
        const bool seen = !state().posted.insert(handle).second;
        if (diagnostic.duplicate != seen) {
            fail("duplicate flag disagrees with the handles posted before");
        }
        ++posted;
        if (!diagnostic.suppressed) {
            if (at == events.size() || events[at].call != Call::Unsuppressed ||
                events[at].handle != handle || events[at].duplicate != diagnostic.duplicate) {
                fail("unsuppressed diagnostic without its unsuppressed callback");
            }
            ++at;
        } else {
            for (; at < events.size() && events[at].call == Call::Hit; ++at) {
                if (events[at].handle != handle) {
                    fail("suppression hit for another diagnostic");
                }
            }
        }
    }
    if (posted > diagnostics) {
        fail("more diagnostics posted than the file has");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::filesystem::path directory =
        enterFuzzWorkDirectory(argc, argv, "trelimp_ErrorFileReader_fuzz", {"out", "src"});
    capFuzzerRuns(argc, argv, kInputsPerProcess);
    ::setenv("ZECBIN", directory.c_str(), 1);
    std::ofstream(directory / "src" / "a.c") << "int a;\n";
    state().directory = U_Filename::fromPath((directory / "out").string());
    state().source = U_Filename::fromPath((directory / "src" / "a.c").string());
    state().errorFile = (directory / "out" / "a.c.err").string();

    C_OrphanFileHandler files;
    std::istringstream options("-quiet\n/src/inc\n");
    U_RefPtr<C_CmdArgs> args(new C_CmdArgs("ZEC"));
    args->parse(options, &files);
    setCurrentArgs(*args);

    P_registerDiagnosticCallback1(onUnsuppressed);
    P_registerDiagnosticCallback2(onDiagnostic);
    P_registerDiagnosticCallback3(onHit);
    P_registerSuppressionRecordCallback(onRecord);
    for (std::uint32_t message = 0; message < kFirstMessagesWithCallback; ++message) {
        P_registerMessageCallback(message, onMessage);
    }
    P_registerMessageCallback(kOtherMessageWithCallback, onMessage);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The readers' reports and the catalogue's warnings would flood the log.
    static bool silenced = (std::cerr.rdbuf(&discardingBuffer()), true);
    (void)silenced;
    writeFuzzInputFile(state().errorFile,
                       std::string_view(reinterpret_cast<const char*>(data), size));
    state().events.clear();
    bool read = true;
    try {
        if (readErrorFile(state().directory, state().source) != 0) {
            fail("the step did nothing although callbacks are registered");
        }
    } catch (const P_FileOpenException&) {
        read = false;
    }
    std::size_t records = 0;
    std::size_t diagnostics = 0;
    if (countFile(records, diagnostics) != read) {
        fail("the step and the reader disagree on whether the file can be read");
    }
    if (!read) {
        if (!state().events.empty()) {
            fail("a file that cannot be read reached a callback");
        }
        return 0;
    }
    checkEvents(records, diagnostics);
    return 0;
}
