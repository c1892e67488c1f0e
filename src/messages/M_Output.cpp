#include "messages/M_Output.h"

#include <iostream>
#include <memory>
#include <utility>

#include "app/C_OptionAccessors.h"
#include "messages/PragmaSuppressTable.h"

namespace {

M_OutputSink* g_sink = nullptr;
std::uint32_t g_sentCount = 0;
std::uint32_t g_sentAlwaysCount = 0;

[[noreturn]] void refuseClosedChannel(int line) {
    std::cerr << "M_Output"
              << ":" << line << ": Cannot send information before open()." << std::endl;
    throw 17;
}

}  // namespace

void M_Output::install(M_OutputSink* sink) {
    close();
    g_sink = sink;
}

void M_Output::send(const U_RefPtr<M_Diagnostic>& diagnostic) {
    if (diagnostic->isAlwaysReported()) {
        sendAlways(diagnostic);
    } else {
        sendOrdinary(diagnostic);
    }
}

void M_Output::sendOrdinary(const U_RefPtr<M_Diagnostic>& diagnostic) {
    if (g_sink == nullptr)
        refuseClosedChannel(81);
    static const bool hideMacroWarnings = option_hidemacrowarnings().value();
    bool suppressed = diagnostic->isHiddenByPragma() || isPragmaSuppressed(diagnostic);
    if (hideMacroWarnings && !suppressed) {
        const U_Location& location = diagnostic->location();
        suppressed = location.isSet() && location.hasMacroHist();
    }
    g_sink->diagnostic(diagnostic, suppressed);
    ++g_sentCount;
}

void M_Output::sendAlways(const U_RefPtr<M_Diagnostic>& diagnostic) {
    if (g_sink == nullptr)
        refuseClosedChannel(99);
    g_sink->alwaysDiagnostic(diagnostic, false);
    ++g_sentAlwaysCount;
}

bool M_Output::isPragmaSuppressed(const U_RefPtr<M_Diagnostic>& diagnostic) {
    return isSuppressedByPragmaTable(*diagnostic);
}

void M_Output::sendSuppressionRecord(std::uint32_t kind, const U_Location& location,
                                     const std::string& text,
                                     const M_SuppressionRecord::MessageRanges& messageRanges,
                                     const U_Location& rangeBegin, const U_Location& rangeEnd) {
    if (g_sink == nullptr)
        return;
    const U_RefPtr<M_SuppressionRecord> record(
        new M_SuppressionRecord(kind, location, text, messageRanges, rangeBegin, rangeEnd));
    g_sink->suppressionRecord(record);
}

void M_Output::sendRangeSuppression(const U_Location& location, const std::string& text,
                                    const M_SuppressionRecord::MessageRanges& messageRanges,
                                    const U_Location& rangeBegin, const U_Location& rangeEnd) {
    sendSuppressionRecord(1, location, text, messageRanges, rangeBegin, rangeEnd);
}

void M_Output::sendOpenRangeSuppression(const U_Location& location, const std::string& text,
                                        const M_SuppressionRecord::MessageRanges& messageRanges,
                                        const U_Location& rangeBegin) {
    sendSuppressionRecord(1, location, text, messageRanges, rangeBegin, U_Location());
}

void M_Output::sendPlainSuppression(const U_Location& location, const std::string& text,
                                    const U_Location& rangeBegin, const U_Location& rangeEnd) {
    sendSuppressionRecord(0, location, text, {}, rangeBegin, rangeEnd);
}

void M_Output::sendOpenPlainSuppression(const U_Location& location, const std::string& text,
                                        const U_Location& rangeBegin) {
    sendSuppressionRecord(0, location, text, {}, rangeBegin, U_Location());
}

void M_Output::close() {
    if (g_sink == nullptr)
        return;
    // The sink still receives what is sent while it closes. The channel is
    // closed before the sink is destroyed, so that nothing reaches a sink in
    // destruction. A close that throws leaves the sink installed.
    g_sink->close();
    const std::unique_ptr<M_OutputSink> sink(std::exchange(g_sink, nullptr));
}

std::uint32_t M_Output::sentCount() {
    return g_sentCount;
}

std::uint32_t M_Output::sentAlwaysCount() {
    return g_sentAlwaysCount;
}

void M_Output::resetCounts() {
    g_sentCount = 0;
    g_sentAlwaysCount = 0;
}
