/*
 * Forwards record operations to one installed RecordSink through free functions, each of which
 * drops the call when no sink is installed. Most of them also drop the call when the metrics
 * option is off. Operations given a location or a file also drop it when that location or file is
 * quiet. The sink pointer and the cached option value are shared by every function here.
 * RecordSink_install must run before calls can reach a sink.
 */
#include "anlsrslt/RecordSink.h"

#include "app/C_OptionAccessors.h"
#include "messages/M_QuietFiles.h"

namespace {

// Null until RecordSink_install. Install replaces the pointer without deleting the previous sink.
RecordSink* g_sink = nullptr;

bool metricsOn() {
    // Read once, on the first call; a later change of the option is not seen by this process.
    static const bool on = option_metrics().value();
    return on;
}

// The sink when metrics are on and one is installed, else null.
RecordSink* metricsSink() {
    return metricsOn() ? g_sink : nullptr;
}

RecordSink* sinkForLocation(const U_Location& location) {
    // A quiet location drops the call even while metrics are on.
    return isQuietLocation(location) ? nullptr : metricsSink();
}

// As sinkForLocation for the operations that receive the location's file:
// an unset location has none and is dropped.
RecordSink* sinkForLocationFile(const U_Location& location) {
    return location.isSet() ? sinkForLocation(location) : nullptr;
}

RecordSink* sinkForFile(const U_Filename& file) {
    return isQuietFile(file) ? nullptr : metricsSink();
}

}  // namespace

void RecordSink_install(RecordSink* sink) {
    // Installing null turns every forwarding function into a no-op.
    g_sink = sink;
}

void RecordSink_beforeLastFile() {
    // Unlike most operations, there is no metrics-option check here, so op2 reaches any installed
    // sink.
    if (g_sink != nullptr)
        g_sink->op2();
}

void RecordSink_op3() {
    // Like op2, op3 skips the metrics-option check.
    if (g_sink != nullptr)
        g_sink->op3();
}

void RecordSink_op4(void* a, const U_Filename& file, const std::string& text, float value) {
    // The file alone decides quietness; there is no location here.
    if (RecordSink* sink = sinkForFile(file))
        sink->op4(a, file, text, value);
}

void RecordSink_op5(void* a, const U_Filename& file, const std::string& text, int value) {
    if (RecordSink* sink = sinkForFile(file))
        sink->op5(a, file, text, value);
}

void RecordSink_op5AtLocation(void* a, const U_Location& location, const std::string& text,
                              int value) {
    // Both checks apply: this one on the location, then RecordSink_op5's check on the location's
    // file, so either being quiet drops the call.
    if (!location.isSet() || isQuietLocation(location))
        return;
    RecordSink_op5(a, location.file(), text, value);
}

void RecordSink_op5ForObject(void* a, const RecordSinkNamed& object, int value) {
    // Both accessors run before the checks, even when the call is then dropped.
    const U_Location location = object.location();
    const std::string text = object.text();
    if (!location.isSet() || isQuietLocation(location))
        return;
    RecordSink_op5(a, location.file(), text, value);
}

void RecordSink_op6(void* a, const RecordSinkLocated& object, int value) {
    if (RecordSink* sink = sinkForLocation(object.location()))
        sink->op6(a, object, value);
}

void RecordSink_op7(void* a, const U_Location& location, double value) {
    // An unset location is dropped before its file is asked for.
    if (RecordSink* sink = sinkForLocationFile(location))
        sink->op7(a, location.file(), value);
}

void RecordSink_op8(void* a, const U_Location& location, int value) {
    if (RecordSink* sink = sinkForLocationFile(location))
        sink->op8(a, location.file(), value);
}

void RecordSink_op9(void* a, void* b, int value) {
    // No location or file is involved, so only the option and the sink gate the call.
    if (RecordSink* sink = metricsSink())
        sink->op9(a, b, value);
}

void RecordSink_op10(void* a, int value1, void* b, void* c, int value2) {
    if (RecordSink* sink = metricsSink())
        sink->op10(a, value1, b, c, value2);
}

void RecordSink_op11(const U_Location& location, int value, void* b, const std::string& text) {
    if (RecordSink* sink = sinkForLocation(location))
        sink->op11(location, value, b, text);
}

void RecordSink_op11NoText(const U_Location& location, int value, void* b) {
    // Forwards an empty text through the same location check.
    RecordSink_op11(location, value, b, std::string());
}

// Each expansion defines RecordSink_opN for a located object, gated on the object's location.
#define RECORD_SINK_OBJECT_OPERATION(number)                                 \
    void RecordSink_op##number(const RecordSinkLocated& object, int value) { \
        if (RecordSink* sink = sinkForLocation(object.location())) {         \
            sink->op##number(object, value);                                 \
        }                                                                    \
    }
// These expand to op12 through op18.
RECORD_SINK_OBJECT_OPERATION(12)
RECORD_SINK_OBJECT_OPERATION(13)
RECORD_SINK_OBJECT_OPERATION(14)
RECORD_SINK_OBJECT_OPERATION(15)
RECORD_SINK_OBJECT_OPERATION(16)
RECORD_SINK_OBJECT_OPERATION(17)
RECORD_SINK_OBJECT_OPERATION(18)
#undef RECORD_SINK_OBJECT_OPERATION

#define RECORD_SINK_LOCATION_OPERATION(number)                                   \
    void RecordSink_op##number(const U_Location& location, void* b, int value) { \
        if (RecordSink* sink = sinkForLocation(location))                        \
            sink->op##number(location, b, value);                                \
    }
RECORD_SINK_LOCATION_OPERATION(19)
RECORD_SINK_LOCATION_OPERATION(20)
RECORD_SINK_LOCATION_OPERATION(21)
#undef RECORD_SINK_LOCATION_OPERATION

void RecordSink_op22(void* a) {
    // Gated only by the metrics option and an installed sink.
    if (RecordSink* sink = metricsSink())
        sink->op22(a);
}

void RecordSink_op23(int value1, int value2) {
    if (RecordSink* sink = metricsSink())
        sink->op23(value1, value2);
}

void RecordSink_op24(void* a) {
    if (RecordSink* sink = metricsSink())
        sink->op24(a);
}

void RecordSink_op25(void* a, int value, void* b) {
    if (RecordSink* sink = metricsSink())
        sink->op25(a, value, b);
}

#define RECORD_SINK_PAIR_OPERATION(number)         \
    void RecordSink_op##number(void* a, void* b) { \
        if (RecordSink* sink = metricsSink())      \
            sink->op##number(a, b);                \
    }
// The pair operations check neither a location nor a file.
RECORD_SINK_PAIR_OPERATION(26)
RECORD_SINK_PAIR_OPERATION(27)
RECORD_SINK_PAIR_OPERATION(29)
RECORD_SINK_PAIR_OPERATION(30)
RECORD_SINK_PAIR_OPERATION(31)
RECORD_SINK_PAIR_OPERATION(33)
RECORD_SINK_PAIR_OPERATION(34)
#undef RECORD_SINK_PAIR_OPERATION

void RecordSink_op28(void* a, void* b, void* c) {
    // Same gating as the pair operations, with a third pointer passed through.
    if (RecordSink* sink = metricsSink())
        sink->op28(a, b, c);
}

void RecordSink_op32(void* a, void* b, void* c) {
    if (RecordSink* sink = metricsSink())
        sink->op32(a, b, c);
}
