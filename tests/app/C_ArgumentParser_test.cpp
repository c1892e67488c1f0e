/*
 * Tests parseArguments, which reads words from an istream whose C_CmdArgStreamBuffer draws on a
 * C_ArgsSourceStack. It sets options in C_CmdArgs and hands other words to an orphan handler. -via
 * and -list files are read in at the point where they are named. An error policy decides whether
 * an error is only written to standard error or thrown as an exception. The fixture's parse runs
 * one argv source through this path and keeps what reached standard error in m_errors.
 */
#include "app/C_ArgumentParser.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <istream>
#include <string>
#include <vector>

#include "app/C_ArgsSourceStack.h"
#include "app/C_ArgvSource.h"
#include "app/C_CmdArgStreamBuffer.h"
#include "app/C_CmdArgs.h"
#include "app/C_OptionErrors.h"
#include "app/C_Options.h"
#include "app/C_OrphanHandler.h"
#include "support/TempDir.h"

namespace {

using Words = std::vector<std::string>;

// Records the words that are not options.
class OrphanCollector : public C_OrphanHandler {
public:
    void handle(C_CmdArgs& /*args*/, const std::string& word) override { words.push_back(word); }
    bool isEmpty() const override { return words.empty(); }

    Words words;
};

class ArgumentParserTest : public ::testing::Test {
protected:
    // Points ZECBIN at the temporary directory, clears LANG and NO_LANG_CACHE, and makes fresh
    // C_CmdArgs. Tests with several parses call SetUp again to start from new options, and clear
    // m_orphans themselves.
    void SetUp() override {
        ::setenv("ZECBIN", m_directory.path().c_str(), 1);
        ::unsetenv("LANG");
        ::unsetenv("NO_LANG_CACHE");
        m_args = new C_CmdArgs("zec");
    }

    // Parses words as the command line of m_args; what the loop writes to
    // standard error lands in m_errors. Exceptions pass.
    void parse(const Words& words) {
        C_ArgsSourceStack stack(true);
        stack.push(new C_ArgvSource(words));
        C_CmdArgStreamBuffer buffer(&stack, kEncodingDefault, m_directory.path());
        std::istream in(&buffer);
        ::testing::internal::CaptureStderr();
        // Standard error is collected before rethrowing, so the capture always ends and the text
        // is still kept.
        try {
            parseArguments(*m_args, in, &m_orphans);
        } catch (...) {
            m_errors = ::testing::internal::GetCapturedStderr();
            throw;
        }
        m_errors = ::testing::internal::GetCapturedStderr();
    }

    C_Options& options() { return *m_args->options(); }
    std::string file(const std::string& name, const std::string& contents) {
        return m_directory.writeFile(name, contents);
    }

    TempDir m_directory;
    U_RefPtr<C_CmdArgs> m_args;
    OrphanCollector m_orphans;
    std::string m_errors;
};

TEST_F(ArgumentParserTest, SetsOptionsAndHandsOnOtherWords) {
    // "-identx" is accepted, but the later "-IDENT y" sets the final value. "-il" followed by the
    // word "=7" sets indentlevel to 7. "-metrics-" sets metrics to false, yet it counts as given.
    parse({"a.c", "-tabstop4", "-identx", "-IDENT", "y", "b.c", "-il", "=7", "-metrics-"});
    EXPECT_EQ(m_errors, "");
    EXPECT_EQ(m_orphans.words, (Words{"a.c", "b.c"}));
    EXPECT_EQ(options().tabstop().value(), 4);
    EXPECT_EQ(options().ident().value(), "y");
    EXPECT_EQ(options().indentlevel().value(), 7);
    EXPECT_FALSE(options().metrics().value());
    EXPECT_TRUE(options().metrics().isSet());
    EXPECT_FALSE(options().version().isSet());
}

TEST_F(ArgumentParserTest, EmptyWordIsAValueOrSkipped) {
    // Empty words on their own are skipped. Right after -ident, the first empty word is its value
    // and the second is skipped.
    parse({"", "a.c", "-ident", "", "", "b.c", ""});
    EXPECT_EQ(m_errors, "");
    EXPECT_EQ(m_orphans.words, (Words{"a.c", "b.c"}));
    EXPECT_TRUE(options().ident().isSet());
    EXPECT_EQ(options().ident().value(), "");

    // In an option file an empty quoted part is an empty word: it does not
    // end the file.
    std::string path = file("empty.txt", "-comment \"\" '' c.c\n-ident x\n");
    // m_orphans is not cleared, so the earlier a.c and b.c stay in front.
    parse({"-via", path, "d.c"});
    EXPECT_EQ(m_errors, "");
    EXPECT_EQ(m_orphans.words, (Words{"a.c", "b.c", "c.c", "d.c"}));
    EXPECT_TRUE(options().comment().isSet());
    EXPECT_EQ(options().comment().value(), "");
    EXPECT_EQ(options().ident().value(), "x");
}

// The error policy: which errors end the parse and which are only written.
TEST_F(ArgumentParserTest, AppliesTheErrorPolicyFromWhereItIsSet) {
    const std::string unknown = "\nERROR: Unknown argument: -bogus\n\n";
    const std::string noValue = "\nERROR: Argument expected after tabstop\n\n";
    const std::string badValue = "\nERROR: x is not a valid argument for option: metrics\n\n";
    struct Case {
        Words words;
        bool throws;
        std::string errors;  // on standard error, or the what() text thrown
        Words orphans;
    };
    // -errorinvalidcfgarg makes unknown arguments throw, but only when it comes before them;
    // "-eica-" switches it off again. -errorinvalidcfgvalue makes missing or bad values and
    // unopenable -via files throw. A thrown case ends the parse, so "f" is never handed on. In
    // "-via=missing.txt" the '=' stays part of the file name.
    const Case cases[] = {
        {{"-bogus", "f"}, false, unknown, {"f"}},
        {{"-errorinvalidcfgarg", "-bogus", "f"}, true, unknown, {}},
        {{"-bogus", "-errorinvalidcfgarg", "f"}, false, unknown, {"f"}},
        {{"-eica", "-eica-", "-bogus", "f"}, false, unknown, {"f"}},
        {{"-errorinvalidcfgvalue", "-bogus", "f"}, false, unknown, {"f"}},
        {{"-", "f"}, false, "\nERROR: Unknown argument: -\n\n", {"f"}},
        {{"-tabstop"}, false, noValue, {}},
        {{"-errorinvalidcfgvalue", "-tabstop"}, true, noValue, {}},
        {{"-errorinvalidcfgarg", "-tabstop"}, false, noValue, {}},
        {{"-metricsx", "f"}, false, badValue, {"f"}},
        {{"-errorinvalidcfgvalue", "-metricsx", "f"}, true, badValue, {}},
        {{"-errorinvalidcfgarg", "-metricsx", "f"}, false, badValue, {"f"}},
        {{"-verbose", "f"},
         false,
         "\nERROR: b is not a valid argument for option: version\n\n",
         {"f"}},
        {{"-via", "missing.txt", "f"}, false, "\nERROR: Unable to open missing.txt\n\n", {"f"}},
        {{"-eicv", "-via=missing.txt"}, true, "\nERROR: Unable to open =missing.txt\n\n", {}},
        {{"-forgetall", "bogus", "f"},
         false,
         "\nERROR: bogus is not a valid argument for option: forgetall\n\n",
         {"f"}},
    };
    for (const Case& c : cases) {
        // New arguments per case, so an error policy set by one case does not carry into the next.
        SetUp();
        m_orphans.words.clear();
        std::string thrown;
        try {
            parse(c.words);
        } catch (const C_ConfigurationException& error) {
            thrown = error.what();
        }
        std::string context = ::testing::PrintToString(c.words);
        if (c.throws) {
            EXPECT_EQ(thrown, c.errors) << context;
            EXPECT_EQ(m_errors, "") << context;
        } else {
            EXPECT_EQ(thrown, "") << context;
            EXPECT_EQ(m_errors, c.errors) << context;
        }
        EXPECT_EQ(m_orphans.words, c.orphans) << context;
    }
}

TEST_F(ArgumentParserTest, OptionStaysGivenAfterAFailedValue) {
    parse({"-metricsx", "-tabstop"});
    // A failed value leaves the option given: metrics is true, and tabstop, missing its value, is
    // given with 8.
    EXPECT_TRUE(options().metrics().isSet());
    EXPECT_TRUE(options().metrics().value());
    EXPECT_TRUE(options().tabstop().isSet());
    EXPECT_EQ(options().tabstop().value(), 8);
}

TEST_F(ArgumentParserTest, OtherExceptionsPassThrough) {
    // An option file in an encoding without a valid code cannot be opened.
    std::string path = file("opts.txt", "x\n");
    C_ArgsSourceStack stack(true);
    stack.push(new C_ArgvSource(Words{"-via", path}));
    // With kEncodingNone the -via file cannot be opened. The C_ConfigurationException that results
    // is not caught by parseArguments.
    C_CmdArgStreamBuffer buffer(&stack, kEncodingNone, m_directory.path());
    std::istream in(&buffer);
    EXPECT_THROW(parseArguments(*m_args, in, &m_orphans), C_ConfigurationException);
}

TEST_F(ArgumentParserTest, ReadsNestedOptionFilesWhereTheyAreNamed) {
    std::string inner = file("inner.txt", "i1 -tabstop\n");
    std::string outer = file("outer.txt", "o1\n-via " + inner + "\n12 o2\n");
    // The outer file's words come in place of its -via. Inner's trailing -tabstop takes 12 from
    // the outer file's next line, and on the second read it takes 3 from argv, so 3 is the final
    // value.
    parse({"a", "-via", outer, "b", "-via" + inner, "3", "c"});
    EXPECT_EQ(m_errors, "");
    EXPECT_EQ(m_orphans.words, (Words{"a", "o1", "i1", "o2", "b", "i1", "c"}));
    EXPECT_EQ(options().tabstop().value(), 3);
}

TEST_F(ArgumentParserTest, InlineListIsReadNext) {
    std::string list = file("list.txt", "l1 l2\n");
    // -list works with the name attached, as the next word, or after '='. The argument stream is
    // gone once parsing ends.
    parse({"a", "-list" + list, "b", "-list", list, "c", "-list=" + list});
    EXPECT_EQ(m_errors, "");
    EXPECT_EQ(m_orphans.words, (Words{"a", "l1", "l2", "b", "l1", "l2", "c", "l1", "l2"}));
    EXPECT_EQ(currentArgumentStream(), nullptr);
}

TEST_F(ArgumentParserTest, RefusesAnOptionFileThatNamesItself) {
    std::string self = m_directory.path() + "/self.txt";
    file("self.txt", "x -via " + self + " y\n");
    // The file is refused while it is itself being read. The error is written and reading
    // continues with y, and then z.
    parse({"-via", self, "z"});
    EXPECT_EQ(m_errors, "\nERROR: Unable to open " + self + "\n\n");
    EXPECT_EQ(m_orphans.words, (Words{"x", "y", "z"}));

    SetUp();
    m_orphans.words.clear();
    std::string thrown;
    try {
        // Under -errorinvalidcfgvalue the same refusal throws C_InvalidViaException, after only x
        // was handed on.
        parse({"-errorinvalidcfgvalue", "-via", self, "z"});
    } catch (const C_InvalidViaException& error) {
        thrown = error.what();
    }
    EXPECT_EQ(thrown, "\nERROR: Unable to open " + self + "\n\n");
    EXPECT_EQ(m_orphans.words, (Words{"x"}));
}

TEST_F(ArgumentParserTest, FileMayBeReadAgainOnceItsSourceIsPopped) {
    std::string path = file("again.txt", "x\n");
    // Once the first source is popped, the same file may be opened again.
    parse({"-via", path, "-via", path});
    EXPECT_EQ(m_errors, "");
    EXPECT_EQ(m_orphans.words, (Words{"x", "x"}));
}

TEST_F(ArgumentParserTest, LastWordOfAnOptionFileTakesItsValueFromTheNextSource) {
    std::string path = file("tail.txt", "-ident\n");
    parse({"-via", path, "value", "f"});
    EXPECT_EQ(m_errors, "");
    EXPECT_EQ(options().ident().value(), "value");
    EXPECT_EQ(m_orphans.words, (Words{"f"}));
}

TEST_F(ArgumentParserTest, EchoWritesAtItsPlaceInTheWords) {
    ::testing::internal::CaptureStdout();
    // -echo writes its value to standard output when it is reached. In "-e=again" the '=' is
    // dropped.
    parse({"-echo", "hello", "f", "-e=again"});
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "hello\nagain\n");
    EXPECT_EQ(m_orphans.words, (Words{"f"}));
}

TEST_F(ArgumentParserTest, ForgetallUsesTheSameLookup) {
    // "tab99" resolves to tabstop the way an option word with its value attached would, so tabstop
    // returns to unset with its value of 8.
    parse({"-tabstop", "4", "-forgetall", "tab99"});
    EXPECT_EQ(m_errors, "");
    EXPECT_EQ(options().tabstop().value(), 8);
    EXPECT_FALSE(options().tabstop().isSet());
}

}  // namespace
