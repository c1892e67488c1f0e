#pragma once

#include <cstdint>
#include <string>

#include "messages/M_Diagnostic.h"
#include "messages/M_OutputSink.h"
#include "messages/M_SuppressionRecord.h"
#include "util/U_Location.h"
#include "util/U_Ref.h"

// The process-wide channel through which diagnostics and suppression records
// leave the diagnostics subsystem, towards one installed M_OutputSink. While
// no sink is installed the channel is closed: a diagnostic sent then is
// reported on standard error and ends the call with a thrown int 17, and
// suppression records vanish silently. Two counters count the diagnostics
// that reached the sink. Single-threaded: plain process-wide state.
class M_Output {
public:
    M_Output() = delete;

    // Installs sink (owned by the channel from now on; null leaves the
    // channel closed). A sink already installed is closed first; installing
    // it again changes nothing. Called from the installed sink's own close,
    // install(nullptr) is a nested close (below), and another sink replaces
    // the closing one at once: it stays installed when that close returns,
    // and the closing sink is deleted all the same.
    static void install(M_OutputSink* sink);

    // sendAlways when the diagnostic is reported always, else sendOrdinary.
    static void send(const U_RefPtr<M_Diagnostic>& diagnostic);
    // Hands the diagnostic to the sink's diagnostic operation, suppressed when
    // it is hidden by a pragma, or lies in a region of the PragmaSuppressTable,
    // or (under the option hidemacrowarnings, read once at the first such
    // send) its location carries a macro history; then counts it. Closed
    // channel: "M_Output:81: Cannot send information before open()." on
    // standard error and throw 17; nothing is counted.
    static void sendOrdinary(const U_RefPtr<M_Diagnostic>& diagnostic);
    // Hands the diagnostic unchecked, with false, to the sink's
    // alwaysDiagnostic operation; then counts it. Closed channel: as
    // sendOrdinary, with line 99.
    static void sendAlways(const U_RefPtr<M_Diagnostic>& diagnostic);
    // Whether the diagnostic's message lies in a region of the
    // PragmaSuppressTable at its location.
    static bool isPragmaSuppressed(const U_RefPtr<M_Diagnostic>& diagnostic);

    // A new suppression record of the six values for the sink's
    // suppressionRecord operation; nothing when the channel is closed.
    static void sendSuppressionRecord(std::uint32_t kind, const U_Location& location,
                                      const std::string& text,
                                      const M_SuppressionRecord::MessageRanges& messageRanges,
                                      const U_Location& rangeBegin, const U_Location& rangeEnd);
    // Kind 1 with message ranges.
    static void sendRangeSuppression(const U_Location& location, const std::string& text,
                                     const M_SuppressionRecord::MessageRanges& messageRanges,
                                     const U_Location& rangeBegin, const U_Location& rangeEnd);
    // Kind 1 with message ranges, without range end.
    static void sendOpenRangeSuppression(const U_Location& location, const std::string& text,
                                         const M_SuppressionRecord::MessageRanges& messageRanges,
                                         const U_Location& rangeBegin);
    // Kind 0 without message ranges.
    static void sendPlainSuppression(const U_Location& location, const std::string& text,
                                     const U_Location& rangeBegin, const U_Location& rangeEnd);
    // Kind 0 without message ranges and without range end.
    static void sendOpenPlainSuppression(const U_Location& location, const std::string& text,
                                         const U_Location& rangeBegin);

    // Calls the sink's close while it is still installed (what is sent during
    // the close reaches it), then closes the channel and deletes the sink;
    // nothing when it is closed already. A close called while the installed
    // sink's close runs (from it or from what it calls) does nothing: the
    // sink is closed once and deleted once. When the sink's close throws, the
    // exception passes and the sink stays installed, unless it installed
    // another sink in its place: then it is deleted.
    static void close();

    // The diagnostics that reached the sink's diagnostic, respectively
    // alwaysDiagnostic operation since the start or the last resetCounts.
    static std::uint32_t sentCount();
    static std::uint32_t sentAlwaysCount();
    static void resetCounts();
};
