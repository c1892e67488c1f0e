#include "messages/M_Output.h"

#include <iostream>

#include "app/C_OptionAccessors.h"
#include "messages/PragmaSuppressTable.h"

namespace {

M_OutputSink* g_sink = nullptr;
// The sinks whose close() runs, each in a frame of the close that runs it,
// innermost first: a sink's close may install another sink, which may in
// turn be closed within it.
struct ClosingFrame {
    const M_OutputSink* sink;
    const ClosingFrame* outer;
};
const ClosingFrame* g_closing = nullptr;
std::uint32_t g_sentCount = 0;
std::uint32_t g_sentAlwaysCount = 0;

bool isClosing(const M_OutputSink* sink) {
    for (const ClosingFrame* frame = g_closing; frame != nullptr; frame = frame->outer) {
        if (frame->sink == sink)
            return true;
    }
    return false;
}

[[noreturn]] void refuseClosedChannel(int line) {
    std::cerr << "M_Output"
              << ":" << line << ": Cannot send information before open()." << std::endl;
    throw 17;
}

}  // namespace

void M_Output::install(M_OutputSink* sink) {
    if (sink != nullptr && sink == g_sink)
        return;
    close();
    // The channel is closed now, or its sink is closing (close() was nested):
    // then install(nullptr) leaves it to the outer close, and another sink
    // replaces it, the outer close deleting the closing sink all the same.
    if (sink != nullptr)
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
    if (g_sink == nullptr || isClosing(g_sink))
        return;
    // The sink still receives what is sent while it closes. The channel is
    // closed before the sink is destroyed, so that nothing reaches a sink in
    // destruction. A close that throws leaves the sink installed.
    M_OutputSink* const closing = g_sink;
    const ClosingFrame frame{closing, g_closing};
    g_closing = &frame;
    try {
        closing->close();
    } catch (...) {
        g_closing = frame.outer;
        if (g_sink != closing)
            delete closing;  // replaced during its close: nothing else owns it
        throw;
    }
    g_closing = frame.outer;
    if (g_sink == closing)
        g_sink = nullptr;
    delete closing;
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
