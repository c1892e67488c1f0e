#include "messages/M_ReportFilter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MessageFilesTest.h"
#include "app/C_ProductEnvironment.h"

// The filters read most options once per process, and every test runs in a
// process of its own: each test installs one set of options.

namespace {

class M_ReportFilterTest : public MessageFilesTest {
protected:
    M_ReportFilterTest() {
        // Message 10 has level 3 through "warn", and 12 has level 1 through "fatal". Message 11
        // names an undefined level, which the tests treat as 99.
        writeBinFile("zec.msg",
                     "#define fatal 1\n#define warn 3\n"
                     "10 warn level three\n11 undefined level 99\n12 fatal level one\n");
    }

    U_Location mainFile = at(fileNamed("/proj/main.c"), 3, 1);
    U_Location header = includedAt(mainFile, fileNamed("/proj/inc/h.h"), 5, 2);
    // A header whose path the tests list quiet in some cases and not in others.
    U_Location quietHeader = includedAt(mainFile, fileNamed("/usr/include/stdio.h"), 5, 2);
};

struct FilterCase {
    const char* what;
    std::uint32_t number;
    U_Location location;
    bool hiddenByPragma;
    bool alwaysReported;
    bool expected;
};

void expectAnswers(const std::vector<FilterCase>& cases) {
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.what);
        U_RefPtr<M_Diagnostic> diagnostic(new M_Diagnostic(c.number, c.location));
        diagnostic->setHiddenByPragma(c.hiddenByPragma);
        diagnostic->setReportedAlways(c.alwaysReported);
        EXPECT_EQ(isReported(diagnostic), c.expected);
        // A reference kept by the filter would raise the count above the local one.
        EXPECT_EQ(diagnostic->referenceCount(), 1u) << "the filter keeps no reference";
    }
}

}  // namespace

TEST_F(M_ReportFilterTest, WithoutOptionsEverythingIsReported) {
    installOptions({});
    expectAnswers({
        {"main file", 10, mainFile, false, false, true},
        {"header", 11, header, false, false, true},
        {"no location", 77, U_Location(), false, false, true},
        {"hidden by a pragma", 10, mainFile, true, false, false},
    });
}

TEST_F(M_ReportFilterTest, AlwaysReportedPassesEveryTest) {
    // Every filter would reject message 10 in a quiet header, but the always-reported flag
    // overrides them all.
    installOptions({"-nomsg", "10", "-suppresslvl", "3", "-hdrsuppress", "-quiet", "/usr"});
    expectAnswers({
        {"excluded, suppressed level, quiet header", 10, quietHeader, true, true, true},
        {"the same without the flag", 10, quietHeader, true, false, false},
    });
}

TEST_F(M_ReportFilterTest, OnlyAndNomsgSelectNumbers) {
    // A number must pass -only and must not be listed by -nomsg; the exclusion wins for 11.
    installOptions({"-only", "10-12", "-nomsg", "11"});
    expectAnswers({
        {"selected", 10, mainFile, false, false, true},
        {"selected and excluded", 11, mainFile, false, false, false},
        {"not selected", 13, mainFile, false, false, false},
    });
    U_RefPtr<M_Diagnostic> diagnostic(new M_Diagnostic(12));
    // messageNumberFilter alone passes 12, which lies inside 10-12 and is not excluded.
    EXPECT_TRUE(messageNumberFilter(diagnostic));
    EXPECT_EQ(diagnostic->referenceCount(), 1u);
}

TEST_F(M_ReportFilterTest, SuppressedLevelsByTheirNumbers) {
    installOptions({"-suppresslvl", "99"});
    testing::internal::CaptureStderr();
    expectAnswers({
        {"level without #define counts as 99", 11, mainFile, false, false, false},
        {"defined level", 10, mainFile, false, false, true},
        {"unknown message is judged as fatal", 77, mainFile, false, false, true},
    });
    // Reading levels from a catalogue with an undefined name writes nothing to stderr.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(M_ReportFilterTest, UnknownMessagesTakeTheLevelOfFatal) {
    // Unknown 77 takes fatal's level 1 and is suppressed, while 10 at level 3 passes.
    installOptions({"-suppresslvl", "1"});
    expectAnswers({
        {"unknown number", 77, mainFile, false, false, false},
        {"fatal message", 12, mainFile, false, false, false},
        {"warn message", 10, mainFile, false, false, true},
    });
}

TEST_F(M_ReportFilterTest, HiddenWarningsLetsPragmaHiddenDiagnosticsThrough) {
    installOptions({"-hiddenwarnings", "-hdrsuppress"});
    expectAnswers({
        {"hidden, main file", 10, mainFile, true, false, true},
        {"hidden, header", 10, header, true, false, false},
    });
}

TEST_F(M_ReportFilterTest, HeaderSuppression) {
    // -hdrsuppress drops every header diagnostic, listed quiet or not. The main file stays
    // reported though /proj is listed, and so does a diagnostic with no location.
    installOptions({"-hdrsuppress", "-quiet", "/proj"});
    expectAnswers({
        {"main file listed quiet", 10, mainFile, false, false, true},
        {"no location", 10, U_Location(), false, false, true},
        {"header", 10, header, false, false, false},
        {"header not quiet", 10, quietHeader, false, false, false},
    });
}

TEST_F(M_ReportFilterTest, QuietHeadersWithoutHeaderSuppression) {
    // Without -hdrsuppress only quiet headers are dropped, and the listed name matches regardless
    // of case. The implicit header in bin is not listed, so it is reported.
    installOptions({"-quiet", "/USR/INCLUDE"});
    const U_Location implicit = currentImplicitHeaderLocation(0);
    expectAnswers({
        {"quiet header", 10, quietHeader, false, false, false},
        {"other header", 10, header, false, false, true},
        {"main file", 10, mainFile, false, false, true},
        {"implicit header is a header", 10, implicit, false, false, true},
    });
}

TEST_F(M_ReportFilterTest, HeaderSuppressionIsReadAtEveryCallTheRestOnce) {
    installOptions({"-nomsg", "11"});
    expectAnswers({
        {"header", 10, header, false, false, true},
        {"excluded", 11, mainFile, false, false, false},
    });
    // -hdrsuppress is read again and now applies. -nomsg 10 is ignored because the number options
    // were read at the first call.
    installOptions({"-hdrsuppress", "-nomsg", "10"});
    expectAnswers({
        {"header now suppressed", 10, header, false, false, false},
        {"main file, nomsg kept from the first call", 10, mainFile, false, false, true},
        {"still excluded", 11, mainFile, false, false, false},
    });
}

TEST_F(M_ReportFilterTest, TheCatalogueIsBuiltOnlyForSuppressedLevels) {
    // Building the catalogue would warn about the missing user file.
    installOptions({"-usrfile", "absent"});
    testing::internal::CaptureStderr();
    expectAnswers({{"no level suppressed", 11, header, false, false, true}});
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    // -suppresslvl 7 comes too late: levels were read as none at the first call, so the catalogue
    // is still not built.
    installOptions({"-usrfile", "absent", "-suppresslvl", "7"});
    testing::internal::CaptureStderr();
    expectAnswers({{"suppressed levels read at the first call", 11, header, false, false, true}});
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(M_ReportFilterTest, SuppressedLevelsBuildTheCatalogueOnce) {
    installOptions({"-usrfile", "absent", "-suppresslvl", "7"});
    testing::internal::CaptureStderr();
    expectAnswers({
        {"first diagnostic", 11, header, false, false, true},
        {"second diagnostic", 12, header, false, false, true},
    });
    // Set from the process's first call, -suppresslvl 7 builds the catalogue. It warns once for
    // two diagnostics, and neither level 99 nor level 1 is suppressed.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Warning - Can't open user defined message file " + bin + "/zec.usr.absent\n");
}
