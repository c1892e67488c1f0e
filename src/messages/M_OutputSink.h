#pragma once

#include "messages/M_Diagnostic.h"
#include "messages/M_SuppressionRecord.h"
#include "util/U_Ref.h"

// The output object behind M_Output: receives every diagnostic that a client
// sends, with the decision whether it is suppressed, and every suppression
// record that a client forwards. M_Output owns the installed sink and
// deletes it when it is closed. What the operations throw passes through
// M_Output unchanged.
class M_OutputSink {
public:
    M_OutputSink() = default;
    M_OutputSink(const M_OutputSink&) = delete;
    M_OutputSink& operator=(const M_OutputSink&) = delete;
    virtual ~M_OutputSink() = default;

    // Called by M_Output::close while the sink is still installed, right
    // before the channel is closed and the sink deleted.
    virtual void close() = 0;
    // An ordinary diagnostic; suppressed tells whether a pragma region or the
    // hidden macro warnings switch it off.
    virtual void diagnostic(const U_RefPtr<M_Diagnostic>& diagnostic, bool suppressed) = 0;
    // A diagnostic that is reported always; suppressed is always false.
    virtual void alwaysDiagnostic(const U_RefPtr<M_Diagnostic>& diagnostic, bool suppressed) = 0;
    virtual void suppressionRecord(const U_RefPtr<M_SuppressionRecord>& record) = 0;
};
