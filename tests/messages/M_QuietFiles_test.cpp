#include "messages/M_QuietFiles.h"

#include <gtest/gtest.h>

#include <string>

#include "MessagesTestSupport.h"
#include "app/C_OptionAccessors.h"
#include "app/C_ProductEnvironment.h"

namespace {

class M_QuietFilesTest : public MessagesTest {
protected:
    const U_Filename m_main = U_Filename::fromPath("/proj/src/main.c");
    const U_Location m_includeSite = at(m_main, 3, 1);

    U_Location header(const std::string& path) {
        return includedAt(m_includeSite, U_Filename::fromPath(path), 1, 1);
    }
};

TEST_F(M_QuietFilesTest, NothingIsQuietWithoutAQuietList) {
    installOptions({});
    EXPECT_FALSE(isQuietLocation(header("/usr/include/stdio.h")));
    EXPECT_FALSE(isQuietFile(U_Filename::fromPath("/usr/include/stdio.h")));
    EXPECT_FALSE(isListedQuiet(U_Filename::fromPath("/usr/include/stdio.h")));
}

TEST_F(M_QuietFilesTest, AListedPathIsATextPrefixComparedWithoutCase) {
    installOptions({"-quiet", "/usr/inc", "-quiet", "/opt/Vendor/"});
    // "/usr/inc" matches "/usr/include/..." because the comparison is on text, not on path
    // components. "/usr/in/x.h" fails because the listed text is longer than the match.
    struct Case {
        const char* path;
        bool quiet;
    } cases[] = {
        {"/usr/include/stdio.h", true},
        {"/USR/INCLUDE/stdio.h", true},
        {"/usr/inc", true},
        {"/usr/in/x.h", false},
        {"/opt/vendor/lib/map.hpp", true},
        // The listed name loses its final '/' as a canonical path does.
        {"/opt/vendorx/map.hpp", true},
        {"/opt/vendo/map.hpp", false},
        {"/proj/usr/include/a.h", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isQuietLocation(header(c.path)), c.quiet) << c.path;
        EXPECT_EQ(isQuietFile(U_Filename::fromPath(c.path)), c.quiet) << c.path;
        EXPECT_EQ(isListedQuiet(U_Filename::fromPath(c.path)), c.quiet) << c.path;
    }
}

TEST_F(M_QuietFilesTest, FindQuietEntryGivesTheFirstMatchInListOrder) {
    installOptions({"-quiet", "/a/b/c", "-quiet", "/a/b", "-quiet", "/a"});
    // "/a/b/c" fails, and "/a/b" is the first listed entry that matches, so the answer is not the
    // longest match or "/a".
    auto entry = findQuietEntry(U_Filename::fromPath("/a/b/x.h"));
    ASSERT_NE(entry, option_quiet().end());
    EXPECT_EQ(entry->toString(), "/a/b");
    EXPECT_EQ(findQuietEntry(U_Filename::fromPath("/b/x.h")), option_quiet().end());
}

TEST_F(M_QuietFilesTest, MainSourcesAreNeverQuiet) {
    installOptions({"-quiet", "/proj"});
    EXPECT_TRUE(isMainFileLocation(at(m_main, 9, 9)));
    EXPECT_FALSE(isQuietLocation(at(m_main, 9, 9)));
    // isQuietFile looks only at the list, so the main file itself still counts as listed.
    EXPECT_TRUE(isQuietFile(m_main));
    EXPECT_FALSE(isMainFileLocation(U_Location()));
    // A default location is neither a main source nor quiet.
    EXPECT_FALSE(isQuietLocation(U_Location()));
}

TEST_F(M_QuietFilesTest, AMainSourceIsStillQuietWhereItIsReachedThroughAnInclude) {
    installOptions({"-quiet", "/proj"});
    EXPECT_FALSE(isQuietLocation(at(m_main, 1, 1)));
    const U_Location other = at(U_Filename::fromPath("/proj/src/other.c"), 5, 1);
    // main.c reached through an include from other.c is quiet there. Later plain locations in
    // main.c are unaffected.
    EXPECT_TRUE(isQuietLocation(includedAt(other, m_main, 1, 1)));
    EXPECT_FALSE(isQuietLocation(at(m_main, 2, 1)));
}

// Each case runs in a process of its own, as the caches ask for
// "always-first" once.
class M_QuietFilesAlwaysFirstTest : public M_QuietFilesTest,
                                    public testing::WithParamInterface<bool> {
protected:
    // The quiet list (one directory or none) with "always-first" when the
    // parameter says so.
    void installQuiet(const std::string& dir) {
        // An empty directory installs no quiet list; the parameter decides whether always-first is
        // added.
        if (dir.empty()) {
            GetParam() ? installOptions({"-debug", "always-first"}) : installOptions({});
        } else if (GetParam()) {
            installOptions({"-quiet", dir.c_str(), "-debug", "always-first"});
        } else {
            installOptions({"-quiet", dir.c_str()});
        }
    }
};

TEST_P(M_QuietFilesAlwaysFirstTest, TheImplicitHeaderIsNoMainSource) {
    // Lists the bin directory, which holds the implicit header.
    installQuiet(bin);
    const U_Location implicit = currentImplicitHeaderLocation(0);
    ASSERT_EQ(implicit.file().toString(), bin + "/implicit.h");
    EXPECT_FALSE(isMainFileLocation(implicit));
    // The implicit header is quiet on any of its lines, since bin is listed.
    EXPECT_TRUE(isQuietLocation(at(implicit.file(), 11, 0)));
    EXPECT_TRUE(isQuietLocation(at(implicit.file(), 12, 0)));
}

TEST_P(M_QuietFilesAlwaysFirstTest, AnswersAreKeptUnlessAlwaysFirstIsGiven) {
    // The quiet list never changes in a run; changing it here shows whether
    // an answer was computed again.
    const U_Filename file = U_Filename::fromPath("/kept/x.h");
    installQuiet("/kept");
    EXPECT_TRUE(isQuietLocation(header(file.toString())));
    EXPECT_TRUE(isQuietFile(file));
    // Without always-first, the cached answers from the first list survive. With it, the answers
    // are recomputed to false.
    installQuiet("");
    EXPECT_EQ(isQuietLocation(header(file.toString())), !GetParam());
    EXPECT_EQ(isQuietFile(file), !GetParam());
}

// Runs each test once with always-first and once without.
INSTANTIATE_TEST_SUITE_P(WithAndWithoutAlwaysFirst, M_QuietFilesAlwaysFirstTest, testing::Bool());

}  // namespace
