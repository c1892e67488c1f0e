#include "anlsrslt/StandaloneEntries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ErrorFileWriter.h"
#include "ReadDriverFixture.h"
#include "anlsrslt/CrossModuleAnalysisFile.h"
#include "anlsrslt/DiagnosticCallbacks.h"
#include "anlsrslt/ErrorFileReader.h"
#include "anlsrslt/P_Diagnostic.h"
#include "anlsrslt/P_Source.h"
#include "anlsrslt/PostAnalysisFunctions.h"
#include "anlsrslt/PragmaSuppressHandler.h"
#include "anlsrslt/RecordHandlerRegistry.h"
#include "anlsrslt/RecordSink.h"
#include "anlsrslt/SourceFileReader.h"
#include "app/U_FilenameConversions.h"
#include "messages/M_Output.h"

namespace {

// What the callbacks, the record sink and the output channel saw, in order.
std::vector<std::string>& events() {
    static std::vector<std::string> list;
    return list;
}

void recordSource(P_Source* source) {
    events().push_back("source " + std::to_string(source->index()) + "/" +
                       std::to_string(source->total()) + " " + P_getSourceName(source));
}

void recordLine(const std::string& line) {
    events().push_back("record " + line);
}

void recordEnd() {
    events().push_back("end");
}

class LastFileSink : public RecordSink {
public:
    // Every entry of this sink does nothing except op2. The expected logs show op2 called just
    // before the last file's records when there are several inputs, and not at all for a single
    // input.
    void op0() override {}
    void op1() override {}
    void op2() override { events().push_back("before last file"); }
    void op3() override {}
    void op4(void*, const U_Filename&, const std::string&, float) override {}
    void op5(void*, const U_Filename&, const std::string&, int) override {}
    void op6(void*, const RecordSinkLocated&, int) override {}
    void op7(void*, const U_Filename&, double) override {}
    void op8(void*, const U_Filename&, int) override {}
    void op9(void*, void*, int) override {}
    void op10(void*, int, void*, void*, int) override {}
    void op11(const U_Location&, int, void*, const std::string&) override {}
    void op12(const RecordSinkLocated&, int) override {}
    void op13(const RecordSinkLocated&, int) override {}
    void op14(const RecordSinkLocated&, int) override {}
    void op15(const RecordSinkLocated&, int) override {}
    void op16(const RecordSinkLocated&, int) override {}
    void op17(const RecordSinkLocated&, int) override {}
    void op18(const RecordSinkLocated&, int) override {}
    void op19(const U_Location&, void*, int) override {}
    void op20(const U_Location&, void*, int) override {}
    void op21(const U_Location&, void*, int) override {}
    void op22(void*) override {}
    void op23(int, int) override {}
    void op24(void*) override {}
    void op25(void*, int, void*) override {}
    void op26(void*, void*) override {}
    void op27(void*, void*) override {}
    void op28(void*, void*, void*) override {}
    void op29(void*, void*) override {}
    void op30(void*, void*) override {}
    void op31(void*, void*) override {}
    void op32(void*, void*, void*) override {}
    void op33(void*, void*) override {}
    void op34(void*, void*) override {}
};

class ChannelSink : public M_OutputSink {
public:
    void close() override {}
    // Logs the message number, plus " suppressed" when the channel is told the diagnostic is
    // suppressed; alwaysDiagnostic is logged separately.
    void diagnostic(const U_RefPtr<M_Diagnostic>& diagnostic, bool suppressed) override {
        events().push_back("sent " + std::to_string(diagnostic->messageNumber()) +
                           (suppressed ? " suppressed" : ""));
    }
    void alwaysDiagnostic(const U_RefPtr<M_Diagnostic>& diagnostic, bool) override {
        events().push_back("sent always " + std::to_string(diagnostic->messageNumber()));
    }
    void suppressionRecord(const U_RefPtr<M_SuppressionRecord>&) override {}
};

class StandaloneEntriesTest : public ReadDriverFixture {
protected:
    void SetUp() override {
        // Every test starts from these registrations. The sink is a fixture member, so TearDown
        // uninstalls it before the fixture and its sink are destroyed.
        registerSourceCallback(recordSource);
        registerRecordHandler("T", recordLine);
        P_registerPostAnalysisFunction(recordEnd);
        RecordSink_install(&m_sink);
    }
    void TearDown() override { RecordSink_install(nullptr); }

    // An option file of words, one a line; returns its path.
    std::string optionFile(const std::vector<std::string>& words) {
        std::string lines;
        for (const std::string& word : words)
            lines += word + "\n";
        // The file is written into the fixture's temporary root, and its path is what P_initialise
        // takes as its second argument.
        return root.writeFile("options.via", lines);
    }

    std::string source(const std::string& name) const { return src + "/" + name; }

    std::string src = root.makeDirectory("src");
    std::string out = root.makeDirectory("out");
    LastFileSink m_sink;
};

TEST_F(StandaloneEntriesTest, UnknownProductReadsNothing) {
    root.writeFile("out/a.c.met", "<T> a\n");
    // An unknown product name makes P_initialise read nothing: no source callback, no record line
    // and not even the post-analysis function.
    P_initialise("NOSUCH", optionFile({"-outputpath", out, source("a.c")}).c_str());
    EXPECT_TRUE(events().empty());
}

TEST_F(StandaloneEntriesTest, ReadsEveryInputAndTheCrossModuleFileThenEnds) {
    const std::string cmafDirectory = root.makeDirectory("cmaf");
    root.writeFile("cmaf/all.cmaf.met", "<T> cross module\n");
    root.writeFile("out/a.c.met", "<T> a\n");
    root.writeFile("out/c.c.met", "<T> c\n");
    const std::string options =
        optionFile({"-outputpath", out, source("a.c"), source("b.c"), source("c.c"),
                    "-crossmoduleanalysisfile", cmafDirectory + "/all.cmaf"});
    testing::internal::CaptureStderr();
    P_initialise("ZEC", options.c_str());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "a missing record file is swallowed";
    EXPECT_EQ(events(), (std::vector<std::string>{
                            "source 1/4 " + source("a.c"),
                            "record <T> a",
                            "source 2/4 " + source("b.c"),
                            "source 3/4 " + source("c.c"),
                            "record <T> c",
                            "source 4/4 " + cmafDirectory + "/all.cmaf",
                            "before last file",
                            "record <T> cross module",
                            "end",
                        }));
    EXPECT_EQ(crossModuleAnalysisDirectory(), cmafDirectory);
    EXPECT_EQ(crossModuleAnalysisFile().toString(), "") << "only the directory is recorded";
}

TEST_F(StandaloneEntriesTest, OneInputTellsTheSinkNothing) {
    root.writeFile("out/a.c.met", "<T> a\n");
    // With only one input, op2 of the sink is never called, so no "before last file" appears.
    P_initialise("ZEC", optionFile({"-outputpath", out, source("a.c")}).c_str());
    EXPECT_EQ(events(),
              (std::vector<std::string>{"source 1/1 " + source("a.c"), "record <T> a", "end"}));
}

TEST_F(StandaloneEntriesTest, PostedDiagnosticIsSentUnlessAPragmaSwitchesItOff) {
    installWords({});
    PragmaRecord off;
    off.file = FilenameProxy::get(fromInternalPath("/src/a.c"));
    off.line = 10;
    off.m_tokens = {"off", "7"};
    pragmaMessagesOff(off);
    M_Output::install(new ChannelSink);

    U_RefPtr<M_Diagnostic> kept;
    // kept holds a second reference to each diagnostic. After posting it is the only reference
    // left, so P_postDiagnostic released its own whether or not the diagnostic was sent. Only one
    // of the two message-7 lines reaches the channel, and the other is not passed even as
    // suppressed.
    for (const std::uint32_t line : {5U, 12U}) {
        P_Diagnostic* diagnostic = P_createDiagnostic(7, "/src/a.c", line);
        kept = diagnostic->diagnostic;
        P_postDiagnostic(diagnostic);
        EXPECT_EQ(kept->referenceCount(), 1U) << "the handle is destroyed, line " << line;
    }
    P_Diagnostic* other = P_createDiagnostic(8, "/src/a.c", 12);
    P_postDiagnostic(other);
    EXPECT_EQ(events(), (std::vector<std::string>{"sent 7", "sent 8"}));
    M_Output::close();
}

// Without an output object the channel throws its int 17; the handle is
// destroyed all the same.
TEST_F(StandaloneEntriesTest, PostedDiagnosticIsDestroyedWhenTheChannelThrows) {
    installWords({});
    P_Diagnostic* diagnostic = P_createDiagnostic(3, "/src/a.c", 1);
    const U_RefPtr<M_Diagnostic> kept = diagnostic->diagnostic;
    testing::internal::CaptureStderr();
    int thrown = 0;
    try {
        P_postDiagnostic(diagnostic);
    } catch (int value) {
        thrown = value;
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "M_Output:81: Cannot send information before open().\n");
    EXPECT_EQ(thrown, 17);
    EXPECT_EQ(kept->referenceCount(), 1U);
}

// A client that forwards every diagnostic of the error files to the output
// channel, as it was given.
std::vector<P_Diagnostic*>& forwarded() {
    static std::vector<P_Diagnostic*> handles;
    return handles;
}

// The third flag is ignored. Each diagnostic is logged with its duplicate flag, kept in
// forwarded() and posted straight to the output channel.
void forward(P_Diagnostic* diagnostic, bool duplicate, bool) {
    events().push_back("heard " + std::to_string(P_getDiagnosticMessageNumber(diagnostic)) +
                       (duplicate ? " duplicate" : ""));
    forwarded().push_back(diagnostic);
    P_postDiagnostic(diagnostic);
}

TEST_F(StandaloneEntriesTest, ForwardedErrorFileDiagnosticStaysWithThePostedSet) {
    installWords({});
    const std::string source = root.writeFile("out/a.c", "");
    ErrorFileWriter writer;
    ErrorFileDiagnostic diagnostic;
    diagnostic.location = errorFileLocation(ErrorFileName{source, "a.c"}, 4, 1);
    diagnostic.message = 9;
    ASSERT_TRUE(writer.diagnostic(diagnostic).save(out + "/a.c.err"));
    P_registerDiagnosticCallback2(forward);
    M_Output::install(new ChannelSink);

    // The same error file is read twice. The second read reports the diagnostic as a duplicate,
    // yet it is still forwarded and sent.
    for (int read = 0; read < 2; ++read) {
        EXPECT_EQ(readErrorFile(fromInternalPath(out), fromInternalPath(source)), 0);
    }
    ASSERT_EQ(forwarded().size(), 2U);
    EXPECT_EQ(forwarded()[0], forwarded()[1]) << "the posted set hands out its own handle";
    EXPECT_EQ(forwarded()[1]->referenceCount(), 1U) << "held by the posted set alone";
    EXPECT_EQ(P_getDiagnosticLine(forwarded()[1]), 4U);
    EXPECT_EQ(events(),
              (std::vector<std::string>{"heard 9", "sent 9", "heard 9 duplicate", "sent 9"}));
    M_Output::close();
}

}  // namespace
