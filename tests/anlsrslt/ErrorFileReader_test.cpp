/*
 * Checks how readErrorFile turns an error file into callback calls. Each test writes a.c.err with
 * ErrorFileWriter into a temporary directory and registers callbacks. The callbacks append to the
 * shared heard() list one line per call: the set, the message number and line, and the d/s flags
 * or the record's text. The test then reads the file once or more and compares heard() with the
 * expected order. The cases cover source-line ordering, duplicates across readings, suppression
 * hits, the -only, -nomsg and -hiddenwarnings words, text rendering and argument assertions.
 */
#include "anlsrslt/ErrorFileReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ErrorFileWriter.h"
#include "ReadDriverFixture.h"
#include "anlsrslt/DiagnosticCallbacks.h"
#include "anlsrslt/P_Diagnostic.h"
#include "anlsrslt/P_FileOpenException.h"
#include "anlsrslt/P_SuppressionRecord.h"
#include "support/TempDir.h"

namespace {

// What the callbacks heard, one line per call: the set, the message number
// and line, and the flags (d duplicate, s suppressed) or the record's text.
std::vector<std::string>& heard() {
    static std::vector<std::string> lines;
    return lines;
}

std::string describe(P_Diagnostic* diagnostic) {
    return std::to_string(P_getDiagnosticMessageNumber(diagnostic)) + "@" +
           std::to_string(P_getDiagnosticLine(diagnostic));
}

// Duplicate and not suppressed gives "d-"; neither gives "--".
std::string flags(bool duplicate, bool suppressed) {
    return std::string(duplicate ? "d" : "-") + (suppressed ? "s" : "-");
}

// This set's callbacks get no suppressed flag, so their lines always end in '-'.
void unsuppressed(P_Diagnostic* diagnostic, bool duplicate) {
    heard().push_back("unsuppressed " + describe(diagnostic) + " " + flags(duplicate, false));
}
void any(P_Diagnostic* diagnostic, bool duplicate, bool suppressed) {
    heard().push_back("any " + describe(diagnostic) + " " + flags(duplicate, suppressed));
}
void byMessage(P_Diagnostic* diagnostic, bool duplicate, bool suppressed) {
    heard().push_back("message " + describe(diagnostic) + " " + flags(duplicate, suppressed));
}
void hit(P_SuppressionRecord* record, P_Diagnostic* diagnostic) {
    heard().push_back("hit " + std::string(P_getSuppressionText(record)) + " " +
                      describe(diagnostic));
}
void announced(P_SuppressionRecord* record) {
    heard().push_back("record " + std::string(P_getSuppressionText(record)));
}
// Registered in two sets: heard as "twice3" with three arguments.
void twice(P_Diagnostic* diagnostic, bool duplicate) {
    heard().push_back("twice2 " + describe(diagnostic) + " " + flags(duplicate, false));
}
void twice(P_Diagnostic* diagnostic, bool duplicate, bool suppressed) {
    heard().push_back("twice3 " + describe(diagnostic) + " " + flags(duplicate, suppressed));
}

class ErrorFileReaderTest : public ReadDriverFixture {
protected:
    // The base SetUp runs first. It then writes empty a.c and h.h, each named by its full path and
    // its short name.
    void SetUp() override {
        ReadDriverFixture::SetUp();
        m_source = m_dir.writeFile("a.c", "");
        m_header = m_dir.writeFile("h.h", "");
        m_sourceName = {m_source, "a.c"};
        m_headerName = {m_header, "h.h"};
    }

    // A diagnostic of a.c at line with message and text parameters.
    ErrorFileDiagnostic at(std::int32_t line, std::int32_t message,
                           std::vector<std::string> texts = {}, std::int32_t reportedAlways = 0) {
        ErrorFileDiagnostic diagnostic;
        // Column 1 for diagnostics, while suppression records use column 0.
        diagnostic.location = errorFileLocation(m_sourceName, line, 1);
        diagnostic.message = message;
        diagnostic.reportedAlways = reportedAlways;
        for (std::string& text : texts) {
            // Each text becomes a parameter of kind 1, in the order given.
            diagnostic.parameters.push_back(ErrorFileParameter{1, std::move(text)});
        }
        return diagnostic;
    }

    // A kind-1 record over lines first..last of a.c for the ranges.
    ErrorFileSuppression suppressing(const std::string& text, std::int32_t first, std::int32_t last,
                                     std::vector<std::pair<std::string, std::string>> ranges) {
        ErrorFileSuppression record;
        record.location = errorFileLocation(m_sourceName, first, 0);
        record.text = text;
        record.ranges = std::move(ranges);
        record.rangeBegin = errorFileLocation(m_sourceName, first, 0);
        record.rangeEnd = errorFileLocation(m_sourceName, last, 0);
        return record;
    }

    void save(const ErrorFileWriter& writer) {
        // The reader looks for the error file beside the source as "a.c.err";
        // DebugWordReadsAndReportsAMissingFile expects exactly this path.
        ASSERT_TRUE(writer.save(m_dir.path() + "/a.c.err"));
    }

    int read() {
        // Gives 0 when the file was read and 2 when reading was skipped.
        return readErrorFile(U_Filename::fromPath(m_dir.path()), U_Filename::fromPath(m_source));
    }

    TempDir m_dir;
    std::string m_source;
    std::string m_header;
    ErrorFileName m_sourceName;
    ErrorFileName m_headerName;
};

// Nothing is registered and no error file exists, yet the result is 2 and not an exception, so the
// file is never opened.
TEST_F(ErrorFileReaderTest, DoesNothingWithoutListenersOrDebugWord) {
    installWords({});
    EXPECT_EQ(2, read());
}

// The debug word forces reading. The missing file then throws, and a saved one reads with 0.
TEST_F(ErrorFileReaderTest, DebugWordReadsAndReportsAMissingFile) {
    installWords({"-debug", "always_read_errors"});
    try {
        read();
        FAIL() << "no exception";
    } catch (const P_FileOpenException& error) {
        EXPECT_EQ(m_dir.path() + "/a.c.err", error.file().toString());
    }
    ErrorFileWriter writer;
    writer.diagnostic(at(3, 17));
    save(writer);
    EXPECT_EQ(0, read());
}

TEST_F(ErrorFileReaderTest, PostsInSourceOrderOnceWithFlags) {
    installWords({});
    P_registerDiagnosticCallback1(unsuppressed);
    P_registerDiagnosticCallback2(any);
    P_registerDiagnosticCallback3(hit);
    P_registerSuppressionRecordCallback(announced);
    P_registerMessageCallback(1234, byMessage);
    ErrorFileWriter writer;
    writer.diagnostic(at(20, 5))
        .diagnostic(at(8, 1234, {"x"}))
        .diagnostic(at(20, 5))
        .diagnostic(at(12, 7))
        .suppression(suppressing("first", 10, 15, {{"7", ""}}))
        .suppression(suppressing("second", 11, 13, {{"1", "9"}}));
    save(writer);
    EXPECT_EQ(0, read());
    // Read twice: every diagnostic is then a duplicate.
    EXPECT_EQ(0, read());
    const std::vector<std::string> expected = {
        // First reading: records announced, then diagnostics in line order.
        "record first", "record second", "message 1234@8 --", "any 1234@8 --",
        "unsuppressed 1234@8 --", "any 7@12 -s", "hit first 7@12", "hit second 7@12", "any 5@20 --",
        "unsuppressed 5@20 --",
        // Second reading of the same file.
        "record first", "record second", "message 1234@8 d-", "any 1234@8 d-",
        "unsuppressed 1234@8 d-", "any 7@12 ds", "hit first 7@12", "hit second 7@12", "any 5@20 d-",
        "unsuppressed 5@20 d-"};
    EXPECT_EQ(expected, heard());
}

TEST_F(ErrorFileReaderTest, ReportedAlwaysCountsAsSuppressedOnlyForHitCallbacks) {
    installWords({});
    P_registerDiagnosticCallback2(any);
    ErrorFileWriter writer;
    writer.diagnostic(at(12, 7, {}, 1)).suppression(suppressing("s", 10, 15, {{"7", ""}}));
    save(writer);
    // Only the any set is registered: the always-reported 7@12 is heard unflagged although the
    // record covers it.
    read();
    EXPECT_EQ(std::vector<std::string>{"any 7@12 --"}, heard());
    heard().clear();
    P_registerDiagnosticCallback3(hit);
    read();
    // With a hit callback registered, the same diagnostic is marked suppressed and a hit is heard.
    // The d comes from this being the second reading.
    EXPECT_EQ((std::vector<std::string>{"any 7@12 ds", "hit s 7@12"}), heard());
}

TEST_F(ErrorFileReaderTest, HiddenWarningsKeepRecordsOutOfTheIndex) {
    installWords({"-hiddenwarnings"});
    P_registerDiagnosticCallback2(any);
    P_registerSuppressionRecordCallback(announced);
    ErrorFileWriter writer;
    writer.diagnostic(at(12, 7)).suppression(suppressing("s", 10, 15, {{"7", ""}}));
    save(writer);
    read();
    // The record covers 7@12, yet it is neither announced nor marks the diagnostic suppressed.
    EXPECT_EQ(std::vector<std::string>{"any 7@12 --"}, heard());
}

TEST_F(ErrorFileReaderTest, CallbacksHearOnlyTheReportedDiagnostics) {
    installWords({"-only", "3-9,12", "-nomsg", "7"});
    P_registerDiagnosticCallback1(unsuppressed);
    P_registerDiagnosticCallback2(any);
    P_registerDiagnosticCallback3(hit);
    P_registerSuppressionRecordCallback(announced);
    P_registerMessageCallback(2, byMessage);
    P_registerMessageCallback(7, byMessage);
    P_registerMessageCallback(12, byMessage);
    ErrorFileWriter writer;
    writer.diagnostic(at(1, 2))
        .diagnostic(at(2, 5))
        .diagnostic(at(3, 7))
        .diagnostic(at(4, 9))
        .diagnostic(at(5, 13))
        .diagnostic(at(6, 13, {}, 1))
        .diagnostic(at(7, 12))
        .suppression(suppressing("s", 3, 5, {{"7", ""}, {"9", ""}}));
    save(writer);
    read();
    // Heard: 5, 9 and 12. Not 2 and 13, which are not selected, nor 7, which
    // is excluded; but the 13 reported always, whatever its number.
    const std::vector<std::string> expected = {
        "record s",    "any 5@2 --",          "unsuppressed 5@2 --",  "any 9@4 -s",
        "hit s 9@4",   "any 13@6 --",         "unsuppressed 13@6 --", "message 12@7 --",
        "any 12@7 --", "unsuppressed 12@7 --"};
    EXPECT_EQ(expected, heard());
}

TEST_F(ErrorFileReaderTest, OnlyTheMessageCallbackMakesHandlesForItsNumber) {
    installWords({});
    P_registerMessageCallback(1234, byMessage);
    ErrorFileWriter writer;
    writer.diagnostic(at(1, 99)).diagnostic(at(2, 1234));
    save(writer);
    read();
    // Message 99 has no callback of its own, and no general set is registered, so nothing is heard
    // for it.
    EXPECT_EQ(std::vector<std::string>{"message 1234@2 --"}, heard());
}

TEST_F(ErrorFileReaderTest, OneFunctionInTwoSetsIsCalledByEach) {
    installWords({});
    P_registerDiagnosticCallback1(twice);
    P_registerDiagnosticCallback2(twice);
    ErrorFileWriter writer;
    writer.diagnostic(at(4, 3));
    save(writer);
    read();
    // The three-argument set fires before the two-argument set, as in
    // PostsInSourceOrderOnceWithFlags.
    EXPECT_EQ((std::vector<std::string>{"twice3 3@4 --", "twice2 3@4 --"}), heard());
}

TEST_F(ErrorFileReaderTest, DuplicatesInOneFileKeepTheFirstAndTheHeaderIsSharedAcrossFiles) {
    installWords({});
    std::vector<P_Diagnostic*> seen;
    // The lambda must convert to a plain function pointer and so cannot capture; it reaches seen
    // through this static.
    static std::vector<P_Diagnostic*>* sink = nullptr;
    sink = &seen;
    P_registerDiagnosticCallback2(
        [](P_Diagnostic* diagnostic, bool, bool) { sink->push_back(diagnostic); });
    ErrorFileDiagnostic first = at(5, 9, {"p"});
    ErrorFileDiagnostic flagged = first;
    flagged.flags = 2;  // hidden by user: the same diagnostic for the order
    ErrorFileWriter writer;
    writer.diagnostic(first).diagnostic(flagged);
    save(writer);
    read();
    ASSERT_EQ(1u, seen.size());
    // The flagged copy counts as the same diagnostic, and the first one written is the one kept.
    EXPECT_FALSE(seen[0]->diagnostic->isHiddenByUser());
    read();
    ASSERT_EQ(2u, seen.size());
    // The second reading hands over the same P_Diagnostic object, not a fresh one.
    EXPECT_EQ(seen[0], seen[1]);
}

TEST_F(ErrorFileReaderTest, DiagnosticTextRendersAndInterns) {
    installWords({});
    P_Diagnostic* diagnostic = P_createDiagnostic(42, m_source.c_str(), 7, 3);
    const char* text = P_getDiagnosticText(diagnostic, "%l:%n");
    EXPECT_STREQ("7:42", text);
    // The rendered text is interned, so rendering again with the same format gives the same
    // pointer.
    EXPECT_EQ(text, P_getDiagnosticText(diagnostic, "%l:%n"));
    // P_createDiagnostic leaves the object to the caller, who deletes it.
    delete diagnostic;
}

TEST_F(ErrorFileReaderTest, DiagnosticTextChecksTheFormatFirst) {
    // A null format fails the format assertion before the diagnostic is looked at.
    EXPECT_DEATH(P_getDiagnosticText(nullptr, nullptr),
                 "ErrorFileReader:390: Assertion '0 != format && \"Dont dereference 0 in string "
                 "pointer.\"' failed.");
    // A valid format with a null diagnostic dies at the assertion after the format check.
    EXPECT_DEATH(P_getDiagnosticText(nullptr, "%n"), "ErrorFileReader:391");
}

}  // namespace
