#pragma once

#include <string>

#include "util/U_Filename.h"
#include "util/U_Location.h"

// An object that analysis code hands to the record sink together with its
// location (the "located objects" of the facade below).
class RecordSinkLocated {
public:
    virtual ~RecordSinkLocated() = default;
    // The object's position; may be unset.
    virtual U_Location location() const = 0;
};

// A located object that also carries a text.
class RecordSinkNamed : public RecordSinkLocated {
public:
    virtual std::string text() const = 0;
};

// The receiver of record and metric data of analysis code: 35 operations,
// numbered in declaration order. The facade below forwards to operations 2
// to 34 unchanged; opaque pointers (a, b, c) pass through uninterpreted.
// The library implements none; a client installs one with RecordSink_install.
class RecordSink {
public:
    RecordSink() = default;
    RecordSink(const RecordSink&) = delete;
    RecordSink& operator=(const RecordSink&) = delete;
    virtual ~RecordSink() = default;

    virtual void op0() = 0;
    virtual void op1() = 0;
    virtual void op2() = 0;
    virtual void op3() = 0;
    virtual void op4(void* a, const U_Filename& file, const std::string& text, float value) = 0;
    virtual void op5(void* a, const U_Filename& file, const std::string& text, int value) = 0;
    virtual void op6(void* a, const RecordSinkLocated& object, int value) = 0;
    virtual void op7(void* a, const U_Filename& file, double value) = 0;
    virtual void op8(void* a, const U_Filename& file, int value) = 0;
    virtual void op9(void* a, void* b, int value) = 0;
    virtual void op10(void* a, int value1, void* b, void* c, int value2) = 0;
    virtual void op11(const U_Location& location, int value, void* b, const std::string& text) = 0;
    virtual void op12(const RecordSinkLocated& object, int value) = 0;
    virtual void op13(const RecordSinkLocated& object, int value) = 0;
    virtual void op14(const RecordSinkLocated& object, int value) = 0;
    virtual void op15(const RecordSinkLocated& object, int value) = 0;
    virtual void op16(const RecordSinkLocated& object, int value) = 0;
    virtual void op17(const RecordSinkLocated& object, int value) = 0;
    virtual void op18(const RecordSinkLocated& object, int value) = 0;
    virtual void op19(const U_Location& location, void* b, int value) = 0;
    virtual void op20(const U_Location& location, void* b, int value) = 0;
    virtual void op21(const U_Location& location, void* b, int value) = 0;
    virtual void op22(void* a) = 0;
    virtual void op23(int value1, int value2) = 0;
    virtual void op24(void* a) = 0;
    virtual void op25(void* a, int value, void* b) = 0;
    virtual void op26(void* a, void* b) = 0;
    virtual void op27(void* a, void* b) = 0;
    virtual void op28(void* a, void* b, void* c) = 0;
    virtual void op29(void* a, void* b) = 0;
    virtual void op30(void* a, void* b) = 0;
    virtual void op31(void* a, void* b) = 0;
    virtual void op32(void* a, void* b, void* c) = 0;
    virtual void op33(void* a, void* b) = 0;
    virtual void op34(void* a, void* b) = 0;
};

// Installs sink as the process-wide record sink (not owned: the caller keeps
// it alive while installed); null uninstalls. None is installed at start.
void RecordSink_install(RecordSink* sink);

// The facade. Each function applies its gates in this order and drops the
// data at the first that fails: (1) where it names a location or a file,
// the quiet test (isQuietLocation, respectively isQuietFile); (2) except
// for RecordSink_beforeLastFile and RecordSink_op3, the option metrics
// (read at the first call that gets this far, then kept for the process);
// (3) an installed sink. Then it forwards to the sink's operation of the
// same number (RecordSink_beforeLastFile to op2). Functions with a located
// object ask it for its location (and text) before the quiet test. The
// functions that hand on a location's file drop an unset location.
void RecordSink_beforeLastFile();
void RecordSink_op3();
void RecordSink_op4(void* a, const U_Filename& file, const std::string& text, float value);
void RecordSink_op5(void* a, const U_Filename& file, const std::string& text, int value);
// RecordSink_op5 with the location's file, after the quiet test of location.
void RecordSink_op5AtLocation(void* a, const U_Location& location, const std::string& text,
                              int value);
// RecordSink_op5 with the object's file and text, after the quiet test of
// its location.
void RecordSink_op5ForObject(void* a, const RecordSinkNamed& object, int value);
void RecordSink_op6(void* a, const RecordSinkLocated& object, int value);
// Operations 7 and 8 receive the location's file.
void RecordSink_op7(void* a, const U_Location& location, double value);
void RecordSink_op8(void* a, const U_Location& location, int value);
void RecordSink_op9(void* a, void* b, int value);
void RecordSink_op10(void* a, int value1, void* b, void* c, int value2);
void RecordSink_op11(const U_Location& location, int value, void* b, const std::string& text);
// RecordSink_op11 with an empty text.
void RecordSink_op11NoText(const U_Location& location, int value, void* b);
void RecordSink_op12(const RecordSinkLocated& object, int value);
void RecordSink_op13(const RecordSinkLocated& object, int value);
void RecordSink_op14(const RecordSinkLocated& object, int value);
void RecordSink_op15(const RecordSinkLocated& object, int value);
void RecordSink_op16(const RecordSinkLocated& object, int value);
void RecordSink_op17(const RecordSinkLocated& object, int value);
void RecordSink_op18(const RecordSinkLocated& object, int value);
void RecordSink_op19(const U_Location& location, void* b, int value);
void RecordSink_op20(const U_Location& location, void* b, int value);
void RecordSink_op21(const U_Location& location, void* b, int value);
void RecordSink_op22(void* a);
void RecordSink_op23(int value1, int value2);
void RecordSink_op24(void* a);
void RecordSink_op25(void* a, int value, void* b);
void RecordSink_op26(void* a, void* b);
void RecordSink_op27(void* a, void* b);
void RecordSink_op28(void* a, void* b, void* c);
void RecordSink_op29(void* a, void* b);
void RecordSink_op30(void* a, void* b);
void RecordSink_op31(void* a, void* b);
void RecordSink_op32(void* a, void* b, void* c);
void RecordSink_op33(void* a, void* b);
void RecordSink_op34(void* a, void* b);
