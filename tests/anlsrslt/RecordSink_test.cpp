#include "anlsrslt/RecordSink.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ReadDriverFixture.h"
#include "app/U_FilenameConversions.h"

namespace {

// Records the number of each operation called, with the file or text it got
// where it gets one.
class RecordingSink : public RecordSink {
public:
    std::vector<std::string> calls;

    void op0() override { calls.push_back("0"); }
    void op1() override { calls.push_back("1"); }
    void op2() override { calls.push_back("2"); }
    void op3() override { calls.push_back("3"); }
    void op4(void*, const U_Filename& file, const std::string& text, float) override {
        calls.push_back("4 " + file.toString() + " " + text);
    }
    void op5(void*, const U_Filename& file, const std::string& text, int) override {
        calls.push_back("5 " + file.toString() + " " + text);
    }
    void op6(void*, const RecordSinkLocated&, int) override { calls.push_back("6"); }
    void op7(void*, const U_Filename& file, double) override {
        calls.push_back("7 " + file.toString());
    }
    void op8(void*, const U_Filename& file, int) override {
        calls.push_back("8 " + file.toString());
    }
    void op9(void*, void*, int) override { calls.push_back("9"); }
    void op10(void*, int, void*, void*, int) override { calls.push_back("10"); }
    void op11(const U_Location&, int, void*, const std::string& text) override {
        calls.push_back("11 " + text);
    }
    void op12(const RecordSinkLocated&, int) override { calls.push_back("12"); }
    void op13(const RecordSinkLocated&, int) override { calls.push_back("13"); }
    void op14(const RecordSinkLocated&, int) override { calls.push_back("14"); }
    void op15(const RecordSinkLocated&, int) override { calls.push_back("15"); }
    void op16(const RecordSinkLocated&, int) override { calls.push_back("16"); }
    void op17(const RecordSinkLocated&, int) override { calls.push_back("17"); }
    void op18(const RecordSinkLocated&, int) override { calls.push_back("18"); }
    void op19(const U_Location&, void*, int) override { calls.push_back("19"); }
    void op20(const U_Location&, void*, int) override { calls.push_back("20"); }
    void op21(const U_Location&, void*, int) override { calls.push_back("21"); }
    void op22(void*) override { calls.push_back("22"); }
    void op23(int, int) override { calls.push_back("23"); }
    void op24(void*) override { calls.push_back("24"); }
    void op25(void*, int, void*) override { calls.push_back("25"); }
    void op26(void*, void*) override { calls.push_back("26"); }
    void op27(void*, void*) override { calls.push_back("27"); }
    void op28(void*, void*, void*) override { calls.push_back("28"); }
    void op29(void*, void*) override { calls.push_back("29"); }
    void op30(void*, void*) override { calls.push_back("30"); }
    void op31(void*, void*) override { calls.push_back("31"); }
    void op32(void*, void*, void*) override { calls.push_back("32"); }
    void op33(void*, void*) override { calls.push_back("33"); }
    void op34(void*, void*) override { calls.push_back("34"); }
};

class Named : public RecordSinkNamed {
public:
    explicit Named(U_Location location) : m_location(std::move(location)) {}
    U_Location location() const override { return m_location; }
    std::string text() const override { return "Shape<int, 2>::area"; }

private:
    U_Location m_location;
};

// Every facade function called once at one place: the location, its file and
// an object there. Returns the texts the sink must record when every gate
// lets it through.
std::vector<std::string> callEveryFunction(const U_Location& where) {
    const Named object(where);
    const std::string file = where.file().toString();
    int a = 0;
    RecordSink_beforeLastFile();
    RecordSink_op3();
    RecordSink_op4(&a, where.file(), "t4", 1.5F);
    RecordSink_op5(&a, where.file(), "t5", 2);
    RecordSink_op5AtLocation(&a, where, "t5l", 3);
    RecordSink_op5ForObject(&a, object, 4);
    RecordSink_op6(&a, object, 5);
    RecordSink_op7(&a, where, 0.25);
    RecordSink_op8(&a, where, 6);
    RecordSink_op9(&a, &a, 7);
    RecordSink_op10(&a, 1, &a, &a, 2);
    RecordSink_op11(where, 1, &a, "t11");
    RecordSink_op11NoText(where, 1, &a);
    RecordSink_op12(object, 1);
    RecordSink_op13(object, 1);
    RecordSink_op14(object, 1);
    RecordSink_op15(object, 1);
    RecordSink_op16(object, 1);
    RecordSink_op17(object, 1);
    RecordSink_op18(object, 1);
    RecordSink_op19(where, &a, 1);
    RecordSink_op20(where, &a, 1);
    RecordSink_op21(where, &a, 1);
    RecordSink_op22(&a);
    RecordSink_op23(1, 2);
    RecordSink_op24(&a);
    RecordSink_op25(&a, 1, &a);
    RecordSink_op26(&a, &a);
    RecordSink_op27(&a, &a);
    RecordSink_op28(&a, &a, &a);
    RecordSink_op29(&a, &a);
    RecordSink_op30(&a, &a);
    RecordSink_op31(&a, &a);
    RecordSink_op32(&a, &a, &a);
    RecordSink_op33(&a, &a);
    RecordSink_op34(&a, &a);
    return {"2",
            "3",
            "4 " + file + " t4",
            "5 " + file + " t5",
            "5 " + file + " t5l",
            "5 " + file + " Shape<int, 2>::area",
            "6",
            "7 " + file,
            "8 " + file,
            "9",
            "10",
            "11 t11",
            "11 ",
            "12",
            "13",
            "14",
            "15",
            "16",
            "17",
            "18",
            "19",
            "20",
            "21",
            "22",
            "23",
            "24",
            "25",
            "26",
            "27",
            "28",
            "29",
            "30",
            "31",
            "32",
            "33",
            "34"};
}

class RecordSinkTest : public ReadDriverFixture {
protected:
    void TearDown() override { RecordSink_install(nullptr); }

    U_Location mainLocation() const {
        return U_Location::create(fromInternalPath("/src/a.c"), 4, 0);
    }
    U_Location quietLocation() const {
        return U_Location::create(mainLocation(), fromInternalPath("/usr/include/v.h"), 9, 0);
    }

    RecordingSink m_sink;
};

TEST_F(RecordSinkTest, ForwardsEveryFunctionToItsOperation) {
    installWords({});
    callEveryFunction(mainLocation());
    RecordSink_install(&m_sink);
    const std::vector<std::string> expected = callEveryFunction(mainLocation());
    EXPECT_EQ(m_sink.calls, expected);
}

TEST_F(RecordSinkTest, MetricsOffLetsOnlyTheTwoWithoutArgumentsThrough) {
    installWords({"-metrics-"});
    RecordSink_install(&m_sink);
    callEveryFunction(mainLocation());
    EXPECT_EQ(m_sink.calls, (std::vector<std::string>{"2", "3"}));
}

TEST_F(RecordSinkTest, QuietPlacesDropTheRowsWithAQuietTest) {
    installWords({"-quiet", "/usr"});
    RecordSink_install(&m_sink);
    callEveryFunction(quietLocation());
    EXPECT_EQ(m_sink.calls,
              (std::vector<std::string>{"2", "3", "9", "10", "22", "23", "24", "25", "26", "27",
                                        "28", "29", "30", "31", "32", "33", "34"}));
}

TEST_F(RecordSinkTest, UnsetLocationReachesNoOperationThatNeedsItsFile) {
    installWords({});
    RecordSink_install(&m_sink);
    int a = 0;
    RecordSink_op5AtLocation(&a, U_Location(), "t", 1);
    RecordSink_op5ForObject(&a, Named(U_Location()), 1);
    RecordSink_op7(&a, U_Location(), 1.0);
    RecordSink_op8(&a, U_Location(), 1);
    RecordSink_op19(U_Location(), &a, 1);
    EXPECT_EQ(m_sink.calls, (std::vector<std::string>{"19"}));
}

}  // namespace
