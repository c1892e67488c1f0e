/*
 * Tests C_OptionFilenameList, which appends one file per occurrence and keeps both a canonical
 * path and the name as given, with backslashes turned to '/'. valueText reads the current
 * arguments to choose between the two spellings, which is why it dies before setCurrentArgs. argv
 * exposes the given names as a null-terminated array that the setters shown keep in step.
 */
#include "app/C_OptionFilenameList.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "OptionsTestSupport.h"
#include "app/C_CurrentArgs.h"
#include "app/C_FilePaths.h"
#include "app/C_OptionErrors.h"
#include "app/C_Options.h"

namespace {

class OptionFilenameListTest : public ProductArgsTest {
protected:
    void SetUp() override {
        ProductArgsTest::SetUp();
        // Name conversion reads the current encoding, so each test starts from the default one.
        setCurrentEncoding(QL_Encoding(kEncodingDefault));
    }

    static void parseInline(C_OptionBase& option, const std::string& text) {
        std::istringstream in(text);
        option.set(in, true);
    }
};

TEST_F(OptionFilenameListTest, HoldsTheCanonicalPathAndTheGivenNameOfEveryOccurrence) {
    const std::string header = work.writeFile("inc/a.h", "");
    const std::string backslashed = work.path() + "\\inc\\.\\a.h";
    C_OptionFilenameList option("i");
    parseInline(option, header);
    // Each of the two sets below consumes one line: first the '=' word, then bare.h.
    std::istringstream arguments("=" + backslashed + "\nbare.h\n");
    option.set(arguments, false);
    option.set(arguments, false);
    ASSERT_EQ(option.value().size(), 3u);
    EXPECT_EQ(option.value()[0].toString(), header);
    EXPECT_EQ(option.value()[0].givenName(), header);
    EXPECT_EQ(option.value()[1], option.value()[0]) << "the same file, held twice";
    // The given name keeps "./" but has its backslashes turned to '/'.
    EXPECT_EQ(option.value()[1].givenName(), work.path() + "/inc/./a.h");
    // A bare name is taken against the current directory at parsing time.
    EXPECT_EQ(option.value()[2].toString(), std::string(currentDirectory()) + "/bare.h");
    EXPECT_EQ(option.value()[2].givenName(), "bare.h");
}

TEST_F(OptionFilenameListTest, ValueTextShowsFullOrGivenNamesUnderTheArgumentsOption) {
    const std::string header = work.writeFile("inc/a.h", "");
    C_CmdArgs args("zec");
    C_OptionFilenameList option("quiet");
    // An empty list shows as an empty string.
    EXPECT_EQ(option.valueTextFor(args), "");
    parseInline(option, work.path() + "/inc/../inc/a.h");
    parseInline(option, "bare.h");
    const std::string cwd = currentDirectory();
    // expandfilenames starts on, so canonical paths are shown, each followed by ", ". After -ef-
    // the given names are shown.
    EXPECT_EQ(option.valueTextFor(args), header + ", " + cwd + "/bare.h, ");
    parseWords(args, {"-ef-"}, work.path());
    EXPECT_EQ(option.valueTextFor(args), work.path() + "/inc/../inc/a.h, bare.h, ");

    setCurrentArgs(args);
    EXPECT_EQ(option.valueText(), work.path() + "/inc/../inc/a.h, bare.h, ");
}

TEST_F(OptionFilenameListTest, ArgvHandsOutTheGivenNamesAndFollowsEveryChange) {
    C_OptionFilenameList option("forceinclude");
    // An empty list has no array at all, not an empty one.
    EXPECT_EQ(option.argv(), nullptr);
    parseInline(option, "x\\y.h");
    char** first = option.argv();
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first[0], "x/y.h");
    EXPECT_EQ(first[1], nullptr);
    // Repeated calls return the same array while the list is unchanged.
    EXPECT_EQ(option.argv(), first);

    // replace changes the given name too, and the array follows.
    option.replace(option.begin(), "z.h");
    EXPECT_STREQ(option.argv()[0], "z.h");
    EXPECT_EQ(option.value()[0].givenName(), "z.h");
    const char* const names[] = {"p.h", "q\\r.h", nullptr};
    // A null-terminated C array replaces the whole list.
    option.setValues(names);
    ASSERT_EQ(option.value().size(), 2u);
    EXPECT_STREQ(option.argv()[1], "q/r.h");
    EXPECT_EQ(option.argv()[2], nullptr);
    const C_OptionFilenameList copy(option);
    option.setValues(std::vector<U_Filename>{copy.value()[1]});
    EXPECT_STREQ(option.argv()[0], "q/r.h");
    EXPECT_EQ(option.argv()[1], nullptr);
    // A null array empties the list, and argv returns null again.
    option.setValues(static_cast<const char* const*>(nullptr));
    EXPECT_EQ(option.argv(), nullptr);
    option.reset();
    EXPECT_TRUE(option.isEmpty());
}

TEST_F(OptionFilenameListTest, NoWordLeftThrowsValueExpected) {
    C_OptionFilenameList option("patchfile");
    std::istringstream arguments("");
    EXPECT_THROW(option.set(arguments, false), C_ValueExpectedException);
    EXPECT_TRUE(option.isEmpty());
    // The option is marked set before the missing value is found, and the list stays empty.
    EXPECT_TRUE(option.isSet());
}

TEST(OptionFilenameListDeathTest, ValueTextBeforeTheCurrentArgumentsIsAnInternalFault) {
    C_OptionFilenameList option("i");
    EXPECT_DEATH(option.valueText(), "current arguments are read before they were installed");
}

}  // namespace
