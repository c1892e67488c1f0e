/*
 * Tests the static output channel M_Output. It passes diagnostics to one installed sink together
 * with a suppression decision, and it counts what was sent. It forwards suppression records of
 * each shape. It manages the sink's life: install replaces and deletes, and close closes and then
 * deletes. RecordingSink writes each callback as one line into the process-wide calls() list, and
 * the tests compare that list with expected sequences. Subclasses send, throw or reenter the
 * channel from close or from the destructor. With no sink installed, a diagnostic reports on
 * stderr and throws int 17, while a suppression record is dropped.
 */
#include "messages/M_Output.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "MessagesTestSupport.h"
#include "messages/PragmaSuppressTable.h"
#include "util/U_Identifier.h"

namespace {

// What reached the sink, one line a call: "diagnostic 12 suppressed",
// "always 3", "record kind 0 ranges 0 end unset", "close".
std::vector<std::string>& calls() {
    // A function-local static shared by every sink, so lines written from a destructor outlive the
    // sink. It is cleared only in the reentering test, so the other tests' expectations assume it
    // starts empty.
    static std::vector<std::string> lines;
    return lines;
}

class RecordingSink : public M_OutputSink {
public:
    // With a null pointer the sink reports nothing when it is deleted.
    explicit RecordingSink(bool* deleted = nullptr) : m_deleted(deleted) {}
    // Lets a test see exactly when the channel deletes the sink.
    ~RecordingSink() override {
        if (m_deleted != nullptr)
            *m_deleted = true;
    }
    void close() override { calls().push_back("close"); }
    void diagnostic(const U_RefPtr<M_Diagnostic>& diagnostic, bool suppressed) override {
        // Message 666 makes the sink fail, which shows that a throwing send leaves the counts
        // untouched.
        if (diagnostic->messageNumber() == 666)
            throw std::string("sink failed");
        calls().push_back("diagnostic " + std::to_string(diagnostic->messageNumber()) +
                          (suppressed ? " suppressed" : " shown"));
    }
    // The channel routes diagnostics marked as reported always to this callback; they are logged
    // as "always N".
    void alwaysDiagnostic(const U_RefPtr<M_Diagnostic>& diagnostic, bool suppressed) override {
        calls().push_back("always " + std::to_string(diagnostic->messageNumber()) +
                          (suppressed ? " suppressed" : " shown"));
    }
    // Kind, text, range count and whether the end location is set are enough to tell the five
    // record shapes apart.
    void suppressionRecord(const U_RefPtr<M_SuppressionRecord>& record) override {
        calls().push_back("record kind " + std::to_string(record->kind()) + " " + record->text() +
                          " ranges " + std::to_string(record->messageRanges().size()) + " end " +
                          (record->rangeEnd().isSet() ? "set" : "unset"));
    }

private:
    bool* m_deleted;
};

class M_OutputTest : public MessagesTest {
protected:
    U_Filename m_file = fileNamed("/src/a.c");
};

// With no sink installed, both paths report and throw 17. The ordinary path is tagged 81 and the
// always path 99. Neither path counts anything.
TEST_F(M_OutputTest, ClosedChannelReportsAndThrows17) {
    struct Case {
        bool always;
        const char* report;
    };
    for (const Case& c : {Case{false, "M_Output:81: Cannot send information before open().\n"},
                          Case{true, "M_Output:99: Cannot send information before open().\n"}}) {
        U_RefPtr<M_Diagnostic> diagnostic = diagnosticWith(5, at(m_file, 1, 0));
        diagnostic->setReportedAlways(c.always);
        ::testing::internal::CaptureStderr();
        int thrown = 0;
        try {
            // Only int is caught; any other exception escapes and fails the test.
            M_Output::send(diagnostic);
        } catch (int value) {
            thrown = value;
        }
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.report);
        EXPECT_EQ(thrown, 17);
    }
    EXPECT_EQ(M_Output::sentCount(), 0U);
    EXPECT_EQ(M_Output::sentAlwaysCount(), 0U);
    // With no sink, a record raises nothing, and closing an unopened channel is allowed.
    M_Output::sendOpenPlainSuppression(at(m_file, 1, 0), "quiet", at(m_file, 1, 0));
    M_Output::close();
}

TEST_F(M_OutputTest, SendsWithTheSuppressionDecisionAndCounts) {
    installOptions({});
    PragmaSuppressTable::instance().pragmaSuppressMessage(7, at(m_file, 10, 0), true);
    M_Output::install(new RecordingSink);

    U_RefPtr<M_Diagnostic> hidden = diagnosticWith(9, at(m_file, 1, 0));
    hidden->setHiddenByPragma(true);
    U_RefPtr<M_Diagnostic> always = diagnosticWith(7, at(m_file, 20, 0));
    always->setReportedAlways(true);
    for (const U_RefPtr<M_Diagnostic>& diagnostic :
         {diagnosticWith(7, at(m_file, 20, 0)), diagnosticWith(7, at(m_file, 5, 0)),
          diagnosticWith(8, at(m_file, 20, 0)), hidden, always,
          U_RefPtr<M_Diagnostic>(new M_Diagnostic(7))})
        M_Output::send(diagnostic);
    EXPECT_EQ(calls(), (std::vector<std::string>{"diagnostic 7 suppressed", "diagnostic 7 shown",
                                                 "diagnostic 8 shown", "diagnostic 9 suppressed",
                                                 "always 7 shown", "diagnostic 7 shown"}));
    // sentCount covers the five ordinary sends, suppressed ones included. The always-reported
    // diagnostic is counted only in sentAlwaysCount.
    EXPECT_EQ(M_Output::sentCount(), 5U);
    EXPECT_EQ(M_Output::sentAlwaysCount(), 1U);

    EXPECT_THROW(M_Output::send(diagnosticWith(666, at(m_file, 1, 0))), std::string);
    EXPECT_EQ(M_Output::sentCount(), 5U) << "a throwing sink counts nothing";
    // resetCounts zeroes both counters.
    M_Output::resetCounts();
    EXPECT_EQ(M_Output::sentCount(), 0U);
    EXPECT_EQ(M_Output::sentAlwaysCount(), 0U);
}

// Only under -hidemacrowarnings is a diagnostic whose location carries a macro history suppressed.
// A plain location stays shown either way.
TEST_F(M_OutputTest, MacroWarningsAreHiddenOnlyUnderTheOption) {
    for (const bool hide : {false, true}) {
        // Each run happens in a child process, so its environment, options and sink stay there.
        // The child prints its two lines to stderr, where the regex matches them; "\\|" matches a
        // literal bar.
        EXPECT_EXIT(
            {
                // The option belongs to the C++ product.
                setVariable("ZECPPBIN", bin);
                root.writeFile("bin/zecpp.cfg", "#options\n");
                U_RefPtr<C_CmdArgs> args(new C_CmdArgs("ZECPP"));
                IgnoringOrphans orphans;
                std::istringstream words(hide ? "-hidemacrowarnings\n" : "");
                args->parse(words, &orphans);
                setCurrentArgs(*args);
                M_Output::install(new RecordingSink);
                U_RefPtr<U_MacroHistory> history(
                    new U_MacroHistory(at(m_file, 2, 0), U_Identifier("MAX"), nullptr));
                M_Output::send(diagnosticWith(4, U_Location::create(m_file, 3, 0, history)));
                M_Output::send(diagnosticWith(5, at(m_file, 3, 0)));
                std::cerr << calls().at(0) << "|" << calls().at(1);
                std::exit(0);
            },
            ::testing::ExitedWithCode(0),
            hide ? "diagnostic 4 suppressed\\|diagnostic 5 shown"
                 : "diagnostic 4 shown\\|diagnostic 5 shown");
    }
}

TEST_F(M_OutputTest, SuppressionRecordsOfEachShape) {
    const U_Location where = at(m_file, 4, 0);
    const M_SuppressionRecord::MessageRanges ranges{{"10", "20"}, {"30", "30"}};
    // No sink is installed yet: the record is dropped without an error.
    M_Output::sendRangeSuppression(where, "dropped", ranges, where, where);
    EXPECT_TRUE(calls().empty()) << "no sink: records vanish";

    M_Output::install(new RecordingSink);
    // The range forms send kind 1 and the plain forms kind 0. The "open" forms leave the end
    // location unset.
    M_Output::sendRangeSuppression(where, "r", ranges, where, at(m_file, 9, 0));
    M_Output::sendOpenRangeSuppression(where, "or", ranges, where);
    M_Output::sendPlainSuppression(where, "p", where, at(m_file, 9, 0));
    M_Output::sendOpenPlainSuppression(where, "op", where);
    // sendSuppressionRecord takes the kind directly. A default U_Location end shows as unset.
    M_Output::sendSuppressionRecord(2, where, "any", ranges, where, U_Location());
    EXPECT_EQ(calls(),
              (std::vector<std::string>{
                  "record kind 1 r ranges 2 end set", "record kind 1 or ranges 2 end unset",
                  "record kind 0 p ranges 0 end set", "record kind 0 op ranges 0 end unset",
                  "record kind 2 any ranges 2 end unset"}));
}

TEST_F(M_OutputTest, CloseDeletesTheSinkAndClosesTheChannel) {
    installOptions({});
    bool deleted = false;
    M_Output::install(new RecordingSink(&deleted));
    M_Output::send(diagnosticWith(1, at(m_file, 1, 0)));
    // close calls the sink's close and then deletes the sink.
    M_Output::close();
    EXPECT_TRUE(deleted);
    EXPECT_EQ(calls(), (std::vector<std::string>{"diagnostic 1 shown", "close"}));
    ::testing::internal::CaptureStderr();
    // After close the channel is closed again, so a send reports and throws as before any install.
    EXPECT_THROW(M_Output::send(diagnosticWith(1, at(m_file, 1, 0))), int);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "M_Output:81: Cannot send information before open().\n");
    // A second close with no sink calls nothing, so the log stays at two lines.
    M_Output::close();
    EXPECT_EQ(calls().size(), 2U);

    bool replacedDeleted = false;
    // Installing over a sink deletes the one it replaces.
    M_Output::install(new RecordingSink(&replacedDeleted));
    M_Output::install(new RecordingSink);
    EXPECT_TRUE(replacedDeleted);
    // install(nullptr) deletes the current sink and leaves the channel with none.
    M_Output::install(nullptr);
}

// A sink that sends a suppression record of its own from its close and from
// its destructor: the first shows whether the channel is still open during
// the close, the second whether it is closed before the sink goes.
class SendingOnCloseSink : public RecordingSink {
public:
    explicit SendingOnCloseSink(U_Location where) : m_where(std::move(where)) {}
    // Nothing from here appears in the expected log, which shows the channel is closed before the
    // sink is deleted.
    ~SendingOnCloseSink() override {
        M_Output::sendOpenPlainSuppression(m_where, "from destructor", m_where);
    }
    void close() override {
        RecordingSink::close();
        // The record that the sink hears here shows the channel is still open while close runs.
        M_Output::sendOpenPlainSuppression(m_where, "from close", m_where);
    }

private:
    U_Location m_where;
};

TEST_F(M_OutputTest, TheSinkClosesWhileInstalledAndIsDeletedAfterTheChannelCloses) {
    M_Output::install(new SendingOnCloseSink(at(m_file, 3, 0)));
    M_Output::close();
    EXPECT_EQ(calls(),
              (std::vector<std::string>{"close", "record kind 0 from close ranges 0 end unset"}));
}

class ThrowingOnCloseSink : public RecordingSink {
public:
    using RecordingSink::RecordingSink;
    void close() override {
        RecordingSink::close();
        // The log holds one line only at the first close, so only that close throws.
        if (calls().size() == 1)
            throw std::string("close failed");
    }
};

// A close that throws neither deletes nor uninstalls the sink. The channel stays open, the next
// record reaches the sink, and a second close succeeds and deletes it.
TEST_F(M_OutputTest, ASinkWhoseCloseThrowsStaysInstalled) {
    bool deleted = false;
    M_Output::install(new ThrowingOnCloseSink(&deleted));
    EXPECT_THROW(M_Output::close(), std::string);
    EXPECT_FALSE(deleted);
    M_Output::sendOpenPlainSuppression(at(m_file, 3, 0), "after", at(m_file, 3, 0));
    M_Output::close();
    EXPECT_TRUE(deleted);
    EXPECT_EQ(calls(), (std::vector<std::string>{"close", "record kind 0 after ranges 0 end unset",
                                                 "close"}));
}

// A sink named in every line it records ("close A", "A record text",
// "deleted A") whose close runs reenter, which may close the channel or
// install a sink of its own.
class ReenteringSink : public RecordingSink {
public:
    ReenteringSink(std::string name, std::function<void()> reenter)
        : m_name(std::move(name)), m_reenter(std::move(reenter)) {}
    // Logs its own deletion, so the expected sequences fix when each sink is deleted.
    ~ReenteringSink() override { calls().push_back("deleted " + m_name); }
    void close() override {
        calls().push_back("close " + m_name);
        // An empty function means a plain sink that does not reenter.
        if (m_reenter)
            m_reenter();
    }
    // Prefixes the sink's name so the log shows which sink received each record.
    void suppressionRecord(const U_RefPtr<M_SuppressionRecord>& record) override {
        calls().push_back(m_name + " record " + record->text());
    }

private:
    std::string m_name;
    std::function<void()> m_reenter;
};

// A close or install(nullptr) from the closing sink's close is a nested close
// and does nothing more: the sink still hears what is sent, is closed once and
// deleted once. A sink installed from it replaces it at once, stays installed
// after the outer close (it hears "later") and is an ordinary sink there: a
// close from within closes it. Every sink is deleted once, and only once it is
// no longer installed (the sanitizers see a second deletion or a leak).
TEST_F(M_OutputTest, AClosingSinkThatReentersTheChannelIsClosedAndDeletedOnce) {
    // Sends an open plain record, which every ReenteringSink logs with its name.
    const auto send = [this](const char* text) {
        const U_Location where = at(m_file, 4, 0);
        M_Output::sendOpenPlainSuppression(where, text, where);
    };
    struct Case {
        const char* name;
        std::function<void()> reenter;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"close",
         [&] {
             M_Output::close();
             send("during close");
         },
         {"close A", "A record during close", "deleted A"}},
        {"install(nullptr)",
         [&] {
             M_Output::install(nullptr);
             send("during close");
         },
         {"close A", "A record during close", "deleted A"}},
        {"two closes",
         [&] {
             M_Output::close();
             M_Output::install(nullptr);
             send("during close");
         },
         {"close A", "A record during close", "deleted A"}},
        {"a replacement closed from within",
         [&] {
             // B receives A's record. The inner close closes and deletes B, and A is deleted when
             // the outer close ends. "later" then finds no sink.
             M_Output::install(new ReenteringSink("B", nullptr));
             send("from A's close");
             M_Output::close();
         },
         {"close A", "B record from A's close", "close B", "deleted B", "deleted A"}},
        {"a replacement that stays",
         [&] {
             // B stays installed: A is deleted after the outer close, "later" reaches B, and the
             // final close closes B.
             M_Output::install(new ReenteringSink("B", nullptr));
             send("from A's close");
         },
         {"close A", "B record from A's close", "deleted A", "B record later", "close B",
          "deleted B"}},
        {"two replacements",
         [&] {
             // Installing C over B closes and deletes B immediately. A is deleted after the outer
             // close, and C remains.
             M_Output::install(new ReenteringSink("B", nullptr));
             M_Output::install(new ReenteringSink("C", nullptr));
         },
         {"close A", "close B", "deleted B", "deleted A", "C record later", "close C",
          "deleted C"}},
        {"a replacement that reenters in turn",
         [&] {
             // B's own install(nullptr) during its close is nested, so B still hears its record
             // and is deleted only once.
             M_Output::install(new ReenteringSink("B", [&] {
                 M_Output::install(nullptr);
                 send("from B's close");
             }));
         },
         {"close A", "deleted A", "B record later", "close B", "B record from B's close",
          "deleted B"}},
    };
    // Each case installs A and closes it, which runs the reentry. It then sends "later" and closes
    // again, and the full log is compared.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls().clear();
        M_Output::install(new ReenteringSink("A", c.reenter));
        M_Output::close();
        send("later");
        M_Output::close();
        EXPECT_EQ(calls(), c.expected);
    }
}

// Unlike a sink that throws while still installed, A has already been replaced by B. A is
// therefore deleted despite the throw, and B stays until the next close.
TEST_F(M_OutputTest, ASinkThatInstallsAnotherAndThenThrowsIsDeleted) {
    M_Output::install(new ReenteringSink("A", [] {
        M_Output::install(new ReenteringSink("B", nullptr));
        throw std::string("close failed");
    }));
    EXPECT_THROW(M_Output::close(), std::string);
    EXPECT_EQ(calls(), (std::vector<std::string>{"close A", "deleted A"}));
    M_Output::close();
    EXPECT_EQ(calls(), (std::vector<std::string>{"close A", "deleted A", "close B", "deleted B"}));
}

TEST_F(M_OutputTest, InstallingTheInstalledSinkAgainChangesNothing) {
    auto* sink = new ReenteringSink("A", nullptr);
    M_Output::install(sink);
    // Installing the current sink again neither closes nor deletes it.
    M_Output::install(sink);
    EXPECT_TRUE(calls().empty());
    M_Output::close();
    EXPECT_EQ(calls(), (std::vector<std::string>{"close A", "deleted A"}));
}

}  // namespace
