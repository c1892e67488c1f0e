/*
 * Tests the progress log. openLog reads the current arguments, readSource writes one line "File:
 * i/n Name: path" for each source while logging is on, and closeLog ends the run. Logging needs
 * both "-debug log" and "-debug log-file=path", spelled in lower case, and a path that opens as a
 * file. The first log-file word is the one used, and an existing log is truncated. Each test
 * installs its words before it runs the log.
 */
#include "anlsrslt/ProgressLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ReadDriverFixture.h"
#include "anlsrslt/SourceFileReader.h"
#include "app/U_FilenameConversions.h"
#include "support/TempDir.h"
#include "util/U_Filename.h"

namespace {

class ProgressLogTest : public ReadDriverFixture {
protected:
    // One log run over three sources.
    void logThreeSources() {
        // Open, one readSource per source with its index and the total, then close: the same order
        // every test relies on.
        openLog();
        for (unsigned index = 1; index <= 3; ++index) {
            readSource(index, 3, fromInternalPath(source(index)));
        }
        closeLog();
    }

    std::string source(unsigned index) const {
        // These sources are never created, and the log lines still name them.
        return root.path() + "/src/s" + std::to_string(index) + ".c";
    }

    std::string logPath = root.path() + "/progress.log";
};

TEST_F(ProgressLogTest, LogsOneLineForEachSource) {
    installWords({"-debug", "log", "-debug", "log-file=" + logPath});
    logThreeSources();
    // Each line has the form "File: index/total Name: path" and ends with a newline, and nothing
    // is written besides these lines.
    EXPECT_EQ(readWholeFile(logPath), "File: 1/3 Name: " + source(1) + "\n" + "File: 2/3 Name: " +
                                          source(2) + "\n" + "File: 3/3 Name: " + source(3) + "\n");
}

TEST_F(ProgressLogTest, AnExistingLogIsTruncated) {
    root.writeFile("progress.log",
                   "old contents that are longer than the new ones\n"
                   "and span lines\nand more lines\nand more\nand more\n");
    installWords({"-debug", "log-file=" + logPath, "-debug", "log"});
    logThreeSources();
    // rfind with start position 0 tests only for a prefix, so the new text must begin at the very
    // start of the file.
    EXPECT_EQ(readWholeFile(logPath).rfind("File: 1/3 Name: ", 0), 0u);
    EXPECT_EQ(readWholeFile(logPath).find("old"), std::string::npos);
}

TEST_F(ProgressLogTest, TheFirstLogFileWordWins) {
    const std::string second = root.path() + "/second.log";
    installWords(
        {"-debug", "log", "-debug", "log-file=" + logPath, "-debug", "log-file=" + second});
    logThreeSources();
    EXPECT_TRUE(std::filesystem::exists(logPath));
    // The second log-file word is ignored, so its file is never created.
    EXPECT_FALSE(std::filesystem::exists(second));
}

TEST_F(ProgressLogTest, NeedsBothWordsAndAFileThatOpens) {
    struct Case {
        const char* what;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"log alone", {"-debug", "log"}},
        {"log-file= alone", {"-debug", "log-file=" + logPath}},
        {"log spelled in capitals", {"-debug", "LOG", "-debug", "log-file=" + logPath}},
        {"LOG-FILE= in capitals", {"-debug", "log", "-debug", "LOG-FILE=" + logPath}},
    };
    // Every case runs a full open-read-close cycle, so a failed case leaves neither logging
    // switched on nor a file behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        installWords(c.words);
        logThreeSources();
        EXPECT_FALSE(isLogOn());
        EXPECT_FALSE(std::filesystem::exists(logPath));
    }

    // A directory cannot be opened as the log: logging is off, silently.
    installWords({"-debug", "log", "-debug", "log-file=" + root.path()});
    testing::internal::CaptureStderr();
    logThreeSources();
    // Failing to open the directory prints nothing to standard error.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(isLogOn());
}

TEST_F(ProgressLogTest, WithoutArgumentsTheLogIsOff) {
    // No words are installed here, so openLog sees whatever state the environment left as the
    // current arguments.
    openLog();
    EXPECT_FALSE(isLogOn());
    closeLog();
}

}  // namespace
