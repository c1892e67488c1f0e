/*
 * Tests C_CmdArgStreamBuffer, which turns the words of a C_ArgsSourceStack into an input stream
 * with one word per line. Each test pushes sources onto the fixture's stack and reads through a
 * std::istream built on the buffer. The tests check the order in which words come out when
 * pushFile adds a file partway through reading. They also cover refusing a file that is still
 * being read, including the configuration file, accepting it again once its source is popped, and
 * ignoring a missing file.
 */
#include "app/C_CmdArgStreamBuffer.h"

#include <gtest/gtest.h>

#include <istream>
#include <string>
#include <vector>

#include "app/C_ArgsSourceStack.h"
#include "app/C_ArgvSource.h"
#include "app/C_ConfigFile.h"
#include "app/C_ConfigSections.h"
#include "app/C_FileSource.h"
#include "app/C_OptionErrors.h"
#include "support/TempDir.h"

namespace {

using Words = std::vector<std::string>;

class CmdArgStreamBufferTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so the temporary directory exists before the buffer
    // is given its path, and m_in is built last because it reads through m_buffer.
    CmdArgStreamBufferTest()
        : m_stack(true),
          m_buffer(&m_stack, kEncodingDefault, m_directory.path()),
          m_in(&m_buffer) {}

    // Reads until getline fails, so the stream is left with its eof and fail flags set; a test
    // that reads again afterwards must call m_in.clear() first.
    Words restOfStream() {
        Words lines;
        std::string line;
        while (std::getline(m_in, line)) {
            lines.push_back(line);
        }
        return lines;
    }

    TempDir m_directory;
    C_ArgsSourceStack m_stack;
    C_CmdArgStreamBuffer m_buffer;
    std::istream m_in;
};

TEST_F(CmdArgStreamBufferTest, GivesOneWordPerLine) {
    // The empty word and the word containing a space each come out as their own line, so the
    // buffer neither splits nor drops words.
    m_stack.push(new C_ArgvSource(Words{"-tabstop4", "", "a b", "file.c"}));
    EXPECT_EQ(restOfStream(), (Words{"-tabstop4", "", "a b", "file.c"}));
    // getline fails only at the end of the input, so eof must be set, not just fail.
    EXPECT_TRUE(m_in.eof());
}

TEST_F(CmdArgStreamBufferTest, EmptyStackIsAnEmptyStream) {
    std::string line;
    EXPECT_FALSE(std::getline(m_in, line));
}

TEST_F(CmdArgStreamBufferTest, FilePushedWhileAWordIsReadComesRightAfterIt) {
    std::string path = m_directory.writeFile("opts.txt", "f1 f2\n");
    m_stack.push(new C_ArgvSource(Words{"-list", "after"}));
    // Read part of the first word, push, then the rest of that word still
    // comes first.
    EXPECT_EQ(m_in.get(), '-');
    EXPECT_EQ(m_in.get(), 'l');
    // Two characters of "-list" have been consumed, yet the test expects "ist" next, ahead of the
    // file's words: the rest of that word is already in the buffer, and the pushed file only comes
    // before "after".
    m_buffer.pushFile(path);
    std::string line;
    ASSERT_TRUE(std::getline(m_in, line));
    EXPECT_EQ(line, "ist");
    EXPECT_EQ(restOfStream(), (Words{"f1", "f2", "after"}));
}

TEST_F(CmdArgStreamBufferTest, FilePushedAfterAWordComesBeforeTheNextWord) {
    std::string outer = m_directory.writeFile("outer.txt", "o1 o2\n");
    std::string inner = m_directory.writeFile("inner.txt", "i1\n");
    m_stack.push(new C_ArgvSource(Words{"-via", "next"}));
    std::string line;
    ASSERT_TRUE(std::getline(m_in, line));
    // Pushed after "-via" has been read in full, so the file's words come before "next".
    m_buffer.pushFile(outer);
    ASSERT_TRUE(std::getline(m_in, line));
    EXPECT_EQ(line, "o1");
    // Pushed after reading "o1", so inner's words are nested before "o2", and "next" comes last:
    // i1, o2, next.
    m_buffer.pushFile(inner);
    EXPECT_EQ(restOfStream(), (Words{"i1", "o2", "next"}));
}

TEST_F(CmdArgStreamBufferTest, RefusesAFileThatIsBeingRead) {
    std::string path = m_directory.writeFile("self.txt", "a b\n");
    m_stack.push(new C_ArgvSource(Words{"w"}));
    m_buffer.pushFile(path);
    std::string line;
    ASSERT_TRUE(std::getline(m_in, line));
    EXPECT_EQ(line, "a");
    try {
        // The path differs in text from path because of "/./", so the refusal cannot rest on
        // string equality; the error message repeats the path exactly as it was given.
        m_buffer.pushFile(m_directory.path() + "/./self.txt");
        FAIL() << "pushed a file that is being read";
    } catch (const C_InvalidViaException& error) {
        EXPECT_STREQ(error.what(),
                     ("\nERROR: Unable to open " + m_directory.path() + "/./self.txt\n\n").c_str());
    }
    // The refused push leaves the stack unchanged: the rest of self.txt comes next, then "w".
    EXPECT_EQ(restOfStream(), (Words{"b", "w"}));
    // Once its source has been popped, the file may be pushed again.
    m_in.clear();
    // The clear() above resets the flags left by restOfStream; without it every later read would
    // fail at once.
    m_buffer.pushFile(path);
    EXPECT_EQ(restOfStream(), (Words{"a", "b"}));
}

TEST_F(CmdArgStreamBufferTest, RefusesTheConfigurationFileWhileItsOptionsAreRead) {
    // Only the words of the options section come out of the FileSource; the help line "h" is never
    // read as a word.
    std::string config = m_directory.writeFile("bin/zec.cfg", "#help\nh\n#options\n-a -b\n");
    U_CountedPtr<C_ConfigFileReader> file =
        readConfigFile(kEncodingDefault, m_directory.path(), m_directory.path() + "/bin", "zec",
                       zecConfigSectionTable);
    ASSERT_TRUE(file.isSet());
    m_stack.push(new C_FileSource(file));
    std::string line;
    ASSERT_TRUE(std::getline(m_in, line));
    EXPECT_EQ(line, "-a");
    // Refused by its plain path, even though the file was opened through readConfigFile and not
    // through pushFile.
    EXPECT_THROW(m_buffer.pushFile(config), C_InvalidViaException);
    EXPECT_EQ(restOfStream(), (Words{"-b"}));
}

TEST_F(CmdArgStreamBufferTest, MissingFilePushesNoWords) {
    m_stack.push(new C_ArgvSource(Words{"w"}));
    // A file that does not exist throws nothing and adds no words, whereas an open file throws
    // C_InvalidViaException.
    m_buffer.pushFile(m_directory.path() + "/missing.txt");
    EXPECT_EQ(restOfStream(), (Words{"w"}));
}

}  // namespace
