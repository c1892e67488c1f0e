/*
 * Tests the list-file options list and via: the words of the named file are spliced into the
 * argument stream where the option stood, options inside the file take effect, and nested files
 * are read in place. A missing file or a directory raises C_InvalidViaException. During a
 * command-line parse the failure is printed to standard error and skipped, unless -eicv comes
 * first, in which case the exception escapes.
 */
#include "app/C_OptionVia.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "OptionsTestSupport.h"
#include "app/C_OptionErrors.h"
#include "app/C_Options.h"

namespace {

class OptionViaTest : public ProductArgsTest {};

TEST_F(OptionViaTest, ListFileWordsComeNextWhetherItsNameIsInlineOrTheNextWord) {
    // The line starting with an asterisk is dropped and -tabstop 3 is consumed as an option,
    // leaving only one and two as words.
    const std::string opts = work.writeFile("opts.txt", "one -tabstop 3\n* comment\ntwo\n");
    // The file name may follow as its own word, be glued to the option name, or follow an equals
    // sign; all five spellings give the same result.
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{"before", "-list", opts, "after"},
          std::vector<std::string>{"before", "-list" + opts, "after"},
          std::vector<std::string>{"before", "-list=" + opts, "after"},
          std::vector<std::string>{"before", "-via", opts, "after"},
          std::vector<std::string>{"before", "-via" + opts, "after"}}) {
        SCOPED_TRACE(words[1]);
        C_CmdArgs args("zec");
        EXPECT_EQ(parseWords(args, words, work.path()),
                  (std::vector<std::string>{"before", "one", "two", "after"}));
        EXPECT_EQ(args.options()->tabstop().value(), 3);
    }
}

TEST_F(OptionViaTest, NestedFilesAreReadWhereTheyAreNamed) {
    const std::string inner = work.writeFile("inner.txt", "i1 i2\n");
    const std::string outer = work.writeFile("outer.txt", "o1 -via " + inner + " o2\n");
    C_CmdArgs args("zecpp");
    EXPECT_EQ(parseWords(args, {"a", "-list", outer, "b"}, work.path()),
              (std::vector<std::string>{"a", "o1", "i1", "i2", "o2", "b"}));
}

TEST_F(OptionViaTest, AMissingFileOrADirectoryCannotBeOpened) {
    const std::string directory = work.makeDirectory("dir");
    struct Case {
        std::string name;
        std::string message;
    };
    // In the last row's message the backslash is turned into a forward slash.
    const Case cases[] = {
        {"missing.txt", "\nERROR: Unable to open missing.txt\n\n"},
        {directory, "\nERROR: Unable to open " + directory + "\n\n"},
        {"sub\\missing.txt", "\nERROR: Unable to open sub/missing.txt\n\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        C_OptionVia option("via");
        std::istringstream arguments(c.name + "\n");
        try {
            option.set(arguments, false);
            ADD_FAILURE() << "no exception";
        } catch (const C_InvalidArgValueException& error) {
            EXPECT_NE(dynamic_cast<const C_InvalidViaException*>(&error), nullptr);
            EXPECT_EQ(error.what(), c.message);
        }
        // The option counts as given even when its file cannot be opened.
        EXPECT_TRUE(option.isSet());
    }
}

TEST_F(OptionViaTest, UnreadableFilesAreReportedUnderTheValuePolicy) {
    C_CmdArgs args("zec");
    testing::internal::CaptureStderr();
    // Both failures are printed and parsing goes on, leaving only x.
    EXPECT_EQ(parseWords(args, {"-via", "nope.txt", "-listnope2.txt", "x"}, work.path()),
              (std::vector<std::string>{"x"}));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "\nERROR: Unable to open nope.txt\n\n\nERROR: Unable to open nope2.txt\n\n");

    C_CmdArgs strict("zec");
    testing::internal::CaptureStderr();
    EXPECT_THROW(parseWords(strict, {"-eicv", "-list", "nope.txt", "x"}, work.path()),
                 C_InvalidViaException);
    // In the strict run the exception escapes before anything is printed.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// The inner -via naming the file already being read is reported once as unopenable and its words
// are not repeated, so the self reference does not loop.
TEST_F(OptionViaTest, AFileThatIsBeingReadIsNotPushedAgain) {
    const std::string self = work.path() + "/self.txt";
    work.writeFile("self.txt", "s1 -via " + self + " s2\n");
    C_CmdArgs args("zec");
    testing::internal::CaptureStderr();
    EXPECT_EQ(parseWords(args, {"-via", self, "end"}, work.path()),
              (std::vector<std::string>{"s1", "s2", "end"}));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "\nERROR: Unable to open " + self + "\n\n");
}

TEST_F(OptionViaTest, ValueTextIsEmpty) {
    EXPECT_EQ(C_OptionVia("list").valueText(), "");
}

}  // namespace
