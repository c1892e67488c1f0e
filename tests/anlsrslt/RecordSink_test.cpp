/*
 * Tests the RecordSink_ facade functions by installing a RecordingSink that writes each call it
 * receives as one text line, then comparing those lines with the line each function should
 * produce. everyFunction binds every facade function to distinct arguments and pairs it with its
 * expected line. The fixture runs that table under different debug words and locations to see
 * which calls the gates let through. Passed gives each pointer a readable name, so a swapped or
 * substituted argument changes the recorded line. TearDown uninstalls the sink, so no later test
 * finds this fixture's sink still installed.
 */
#include "anlsrslt/RecordSink.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ReadDriverFixture.h"
#include "app/U_FilenameConversions.h"

namespace {

// The opaque pointers and the located object that a test hands to the
// facade, each a distinct object, so that the sink can say which one it got.
struct Passed {
    // Only the addresses of a, b and c are used, as three distinct pointers; their values are
    // never read.
    int a = 0;
    int b = 0;
    int c = 0;
    // Stays null until everyFunction sets it, so until then a null pointer passed to name() would
    // come back as "object".
    const void* object = nullptr;

    // Compares in the order a, b, c, object; any other pointer gives "unknown", so a wrong
    // argument shows up as a mismatched line rather than a crash.
    std::string name(const void* pointer) const {
        if (pointer == &a)
            return "a";
        if (pointer == &b)
            return "b";
        if (pointer == &c)
            return "c";
        if (pointer == object)
            return "object";
        return "unknown";
    }
};

// An unset location prints as "unset" and is never asked for its file; otherwise file:line:column,
// e.g. mainLocation gives its file followed by ":41:17".
std::string describe(const U_Location& location) {
    if (!location.isSet())
        return "unset";
    return location.file().toString() + ":" + std::to_string(location.line()) + ":" +
           std::to_string(location.column());
}

// Records each operation called, one line a call: its number and every
// argument in the order received (pointers and the object by their names in
// Passed, locations as file:line:column, files, texts and numbers as they
// are).
class RecordingSink : public RecordSink {
public:
    // Keeps a reference to passed, which must outlive the sink; the fixture declares m_passed
    // before m_sink so it is built first.
    explicit RecordingSink(const Passed& passed) : m_passed(passed) {}

    // Public so that tests can clear it between calls and compare it whole.
    std::vector<std::string> calls;

    void op0() override { record("0"); }
    void op1() override { record("1"); }
    void op2() override { record("2"); }
    void op3() override { record("3"); }
    // std::to_string prints a float with six decimals, so 4.5F becomes "4.500000" in the expected
    // line.
    void op4(void* a, const U_Filename& file, const std::string& text, float value) override {
        record("4", name(a), file.toString(), text, std::to_string(value));
    }
    void op5(void* a, const U_Filename& file, const std::string& text, int value) override {
        record("5", name(a), file.toString(), text, std::to_string(value));
    }
    // The object is named by its address, so the line reads "object" only if the sink receives the
    // very Named object the test passed, not a copy.
    void op6(void* a, const RecordSinkLocated& object, int value) override {
        record("6", name(a), name(&object), std::to_string(value));
    }
    void op7(void* a, const U_Filename& file, double value) override {
        record("7", name(a), file.toString(), std::to_string(value));
    }
    void op8(void* a, const U_Filename& file, int value) override {
        record("8", name(a), file.toString(), std::to_string(value));
    }
    void op9(void* a, void* b, int value) override {
        record("9", name(a), name(b), std::to_string(value));
    }
    void op10(void* a, int value1, void* b, void* c, int value2) override {
        record("10", name(a), std::to_string(value1), name(b), name(c), std::to_string(value2));
    }
    // The text goes last, so an empty text leaves a trailing space, as the op11NoText expectation
    // "... b " shows.
    void op11(const U_Location& location, int value, void* b, const std::string& text) override {
        record("11", describe(location), std::to_string(value), name(b), text);
    }
    // Operations 12 to 18 share one signature, so they share one recorder and differ only in their
    // number.
    void op12(const RecordSinkLocated& object, int value) override { located("12", object, value); }
    void op13(const RecordSinkLocated& object, int value) override { located("13", object, value); }
    void op14(const RecordSinkLocated& object, int value) override { located("14", object, value); }
    void op15(const RecordSinkLocated& object, int value) override { located("15", object, value); }
    void op16(const RecordSinkLocated& object, int value) override { located("16", object, value); }
    void op17(const RecordSinkLocated& object, int value) override { located("17", object, value); }
    void op18(const RecordSinkLocated& object, int value) override { located("18", object, value); }
    // Operations 19 to 21 also share one recorder; an unset location is recorded as "unset".
    void op19(const U_Location& location, void* b, int value) override {
        atLocation("19", location, b, value);
    }
    void op20(const U_Location& location, void* b, int value) override {
        atLocation("20", location, b, value);
    }
    void op21(const U_Location& location, void* b, int value) override {
        atLocation("21", location, b, value);
    }
    void op22(void* a) override { record("22", name(a)); }
    void op23(int value1, int value2) override {
        record("23", std::to_string(value1), std::to_string(value2));
    }
    void op24(void* a) override { record("24", name(a)); }
    void op25(void* a, int value, void* b) override {
        record("25", name(a), std::to_string(value), name(b));
    }
    void op26(void* a, void* b) override { record("26", name(a), name(b)); }
    void op27(void* a, void* b) override { record("27", name(a), name(b)); }
    void op28(void* a, void* b, void* c) override { record("28", name(a), name(b), name(c)); }
    void op29(void* a, void* b) override { record("29", name(a), name(b)); }
    void op30(void* a, void* b) override { record("30", name(a), name(b)); }
    void op31(void* a, void* b) override { record("31", name(a), name(b)); }
    void op32(void* a, void* b, void* c) override { record("32", name(a), name(b), name(c)); }
    void op33(void* a, void* b) override { record("33", name(a), name(b)); }
    void op34(void* a, void* b) override { record("34", name(a), name(b)); }

private:
    std::string name(const void* pointer) const { return m_passed.name(pointer); }

    // The fold expression appends a space and each word in argument order, e.g. record("9", "a",
    // "b", "9") stores "9 a b 9".
    template <typename... Words>
    void record(const std::string& operation, const Words&... words) {
        std::string line = operation;
        ((line += " " + words), ...);
        calls.push_back(line);
    }
    void located(const std::string& operation, const RecordSinkLocated& object, int value) {
        record(operation, name(&object), std::to_string(value));
    }
    void atLocation(const std::string& operation, const U_Location& location, void* b, int value) {
        record(operation, describe(location), name(b), std::to_string(value));
    }

    // A reference, not a copy, so that names resolve against the Passed whose object field
    // everyFunction fills in later.
    const Passed& m_passed;
};

// A located object of kind C; counts how often it is asked for its location
// and its text.
class Named : public RecordSinkNamed {
public:
    // A Named whose location is unset lets tests see what the facade does when an object gives no
    // file.
    explicit Named(U_Location location) : m_location(std::move(location)) {}
    // mutable counters let the const overrides count queries, so a test can check that the facade
    // asks exactly once.
    U_Location location() const override {
        ++locationQueries;
        return m_location;
    }
    // The fixed text contains spaces, commas and angle brackets; the op5ForObject expectation
    // embeds it whole, so it must reach the sink in one piece.
    std::string text() const override {
        ++textQueries;
        return "Shape<int, 2>::operator std::vector<int, Alloc<int>>";
    }

    mutable int locationQueries = 0;
    mutable int textQueries = 0;

private:
    U_Location m_location;
};

// One facade function, called with distinct values for all its arguments,
// and the line the sink must record when every gate lets it through.
struct Forwarding {
    // The name shown by SCOPED_TRACE when this row fails.
    const char* function;
    std::function<void()> call;
    // Exactly one line is expected per call, formatted as RecordingSink writes it.
    std::string expected;
};

// Every facade function at one place: the location where, its file and an
// object there. Every number differs from every other, and the pointers a, b
// and c are distinct objects, so that two swapped arguments change the line.
std::vector<Forwarding> everyFunction(Passed& passed, const Named& object,
                                      const U_Location& where) {
    // Lets Passed::name recognise the object's address as "object".
    passed.object = &object;
    int* a = &passed.a;
    int* b = &passed.b;
    int* c = &passed.c;
    // The file comes from where, so file-taking functions and location-taking functions are
    // expected to record the same path.
    const U_Filename file = where.file();
    const std::string path = file.toString();
    const std::string place = describe(where);
    // Asking for the text here adds one to the object's textQueries; the test that counts queries
    // builds its objects without this table.
    const std::string text = object.text();
    // Several facade functions map to one operation: op5, op5AtLocation and op5ForObject all
    // record 5, taking the file from the argument, from where, or from the object; beforeLastFile
    // records 2. No row records operation 0 or 1.
    return {
        {"beforeLastFile", [] { RecordSink_beforeLastFile(); }, "2"},
        {"op3", [] { RecordSink_op3(); }, "3"},
        {"op4", [=] { RecordSink_op4(a, file, "t4", 4.5F); }, "4 a " + path + " t4 4.500000"},
        {"op5", [=] { RecordSink_op5(a, file, "t5", 51); }, "5 a " + path + " t5 51"},
        {"op5AtLocation", [=] { RecordSink_op5AtLocation(a, where, "t5l", 52); },
         "5 a " + path + " t5l 52"},
        {"op5ForObject", [=, &object] { RecordSink_op5ForObject(a, object, 53); },
         "5 a " + path + " " + text + " 53"},
        {"op6", [=, &object] { RecordSink_op6(a, object, 6); }, "6 a object 6"},
        {"op7", [=] { RecordSink_op7(a, where, 7.25); }, "7 a " + path + " 7.250000"},
        {"op8", [=] { RecordSink_op8(a, where, 8); }, "8 a " + path + " 8"},
        {"op9", [=] { RecordSink_op9(a, b, 9); }, "9 a b 9"},
        {"op10", [=] { RecordSink_op10(a, 101, b, c, 102); }, "10 a 101 b c 102"},
        {"op11", [=] { RecordSink_op11(where, 111, b, "t11"); }, "11 " + place + " 111 b t11"},
        {"op11NoText", [=] { RecordSink_op11NoText(where, 112, b); }, "11 " + place + " 112 b "},
        {"op12", [&object] { RecordSink_op12(object, 12); }, "12 object 12"},
        {"op13", [&object] { RecordSink_op13(object, 13); }, "13 object 13"},
        {"op14", [&object] { RecordSink_op14(object, 14); }, "14 object 14"},
        {"op15", [&object] { RecordSink_op15(object, 15); }, "15 object 15"},
        {"op16", [&object] { RecordSink_op16(object, 16); }, "16 object 16"},
        {"op17", [&object] { RecordSink_op17(object, 17); }, "17 object 17"},
        {"op18", [&object] { RecordSink_op18(object, 18); }, "18 object 18"},
        {"op19", [=] { RecordSink_op19(where, b, 19); }, "19 " + place + " b 19"},
        {"op20", [=] { RecordSink_op20(where, b, 20); }, "20 " + place + " b 20"},
        {"op21", [=] { RecordSink_op21(where, b, 21); }, "21 " + place + " b 21"},
        {"op22", [=] { RecordSink_op22(a); }, "22 a"},
        {"op23", [] { RecordSink_op23(231, 232); }, "23 231 232"},
        {"op24", [=] { RecordSink_op24(a); }, "24 a"},
        {"op25", [=] { RecordSink_op25(a, 25, b); }, "25 a 25 b"},
        {"op26", [=] { RecordSink_op26(a, b); }, "26 a b"},
        {"op27", [=] { RecordSink_op27(a, b); }, "27 a b"},
        {"op28", [=] { RecordSink_op28(a, b, c); }, "28 a b c"},
        {"op29", [=] { RecordSink_op29(a, b); }, "29 a b"},
        {"op30", [=] { RecordSink_op30(a, b); }, "30 a b"},
        {"op31", [=] { RecordSink_op31(a, b); }, "31 a b"},
        {"op32", [=] { RecordSink_op32(a, b, c); }, "32 a b c"},
        {"op33", [=] { RecordSink_op33(a, b); }, "33 a b"},
        {"op34", [=] { RecordSink_op34(a, b); }, "34 a b"},
    };
}

// The operation numbers of the recorded calls.
std::vector<std::string> operations(const std::vector<std::string>& calls) {
    // Keeps each line's text up to its first space; a line without a space, such as "2", is kept
    // whole because find returns npos.
    std::vector<std::string> numbers;
    for (const std::string& call : calls)
        numbers.push_back(call.substr(0, call.find(' ')));
    return numbers;
}

class RecordSinkTest : public ReadDriverFixture {
protected:
    // Uninstalls the sink, which is a member destroyed with the fixture, so no later code calls
    // through a dangling sink.
    void TearDown() override { RecordSink_install(nullptr); }

    U_Location mainLocation() const {
        return U_Location::create(fromInternalPath("/src/a.c"), 41, 17);
    }
    // Built with mainLocation as its first argument, in a file under /usr, which the "-quiet /usr"
    // words in the quiet tests cover.
    U_Location quietLocation() const {
        return U_Location::create(mainLocation(), fromInternalPath("/usr/include/v.h"), 9, 3);
    }

    // Calls every facade function at where; returns the operation numbers
    // that reached the sink.
    std::vector<std::string> callEveryFunction(const U_Location& where) {
        // Its address goes into m_passed.object, so the table's rows are called only inside this
        // function.
        const Named object(where);
        for (const Forwarding& forwarding : everyFunction(m_passed, object, where))
            forwarding.call();
        // m_sink.calls is not cleared here, so the result also holds anything recorded earlier in
        // the same test.
        return operations(m_sink.calls);
    }

    Passed m_passed;
    RecordingSink m_sink{m_passed};
};

// With no debug words every gate is open, so every row should reach the sink unchanged.
TEST_F(RecordSinkTest, ForwardsEveryArgumentUnchangedToItsOperation) {
    installWords({});
    const Named object(mainLocation());
    const std::vector<Forwarding> table = everyFunction(m_passed, object, mainLocation());
    // Without a sink every function does nothing, and nothing fails.
    for (const Forwarding& forwarding : table)
        forwarding.call();
    // From here every call should record exactly its own line.
    RecordSink_install(&m_sink);
    for (const Forwarding& forwarding : table) {
        SCOPED_TRACE(forwarding.function);
        // Cleared before each row so the comparison sees that row's call alone.
        m_sink.calls.clear();
        forwarding.call();
        EXPECT_EQ(m_sink.calls, std::vector<std::string>{forwarding.expected});
    }
}

// "-metrics-" turns the gates off for all but beforeLastFile (2) and op3 (3), the two rows that
// take no arguments.
TEST_F(RecordSinkTest, MetricsOffLetsOnlyTheTwoWithoutArgumentsThrough) {
    installWords({"-metrics-"});
    RecordSink_install(&m_sink);
    EXPECT_EQ(callEveryFunction(mainLocation()), (std::vector<std::string>{"2", "3"}));
}

// Only operations that take no location, file or located object pass at a quiet place: 2, 3, 9, 10
// and 22 to 34; 4 to 8 and 11 to 21 are dropped.
TEST_F(RecordSinkTest, QuietPlacesDropTheRowsWithAQuietTest) {
    installWords({"-quiet", "/usr"});
    RecordSink_install(&m_sink);
    EXPECT_EQ(callEveryFunction(quietLocation()),
              (std::vector<std::string>{"2", "3", "9", "10", "22", "23", "24", "25", "26", "27",
                                        "28", "29", "30", "31", "32", "33", "34"}));
}

// op5AtLocation, op5ForObject, op7 and op8 need a file and record nothing for an unset location,
// while op19 records the location itself as "unset".
TEST_F(RecordSinkTest, UnsetLocationReachesNoOperationThatNeedsItsFile) {
    installWords({});
    RecordSink_install(&m_sink);
    int a = 0;
    RecordSink_op5AtLocation(&a, U_Location(), "t", 1);
    RecordSink_op5ForObject(&a, Named(U_Location()), 1);
    RecordSink_op7(&a, U_Location(), 1.0);
    RecordSink_op8(&a, U_Location(), 1);
    RecordSink_op19(U_Location(), &a, 1);
    EXPECT_EQ(operations(m_sink.calls), (std::vector<std::string>{"19"}));
}

// For a quiet, an unset and a plain location the object is asked once for each of its location and
// text, even when the call is then dropped; only the plain location reaches the sink.
TEST_F(RecordSinkTest, AnObjectIsAskedForItsLocationAndTextBeforeTheQuietTest) {
    installWords({"-quiet", "/usr"});
    RecordSink_install(&m_sink);
    for (const U_Location& where : {quietLocation(), U_Location(), mainLocation()}) {
        SCOPED_TRACE(describe(where));
        const Named object(where);
        RecordSink_op5ForObject(&m_passed.a, object, 1);
        EXPECT_EQ(object.locationQueries, 1);
        EXPECT_EQ(object.textQueries, 1);
    }
    EXPECT_EQ(operations(m_sink.calls), (std::vector<std::string>{"5"}));
}

}  // namespace
