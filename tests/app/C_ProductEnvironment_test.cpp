/*
 * Tests how the product environment derives locations from variables, options, the current
 * encoding and the file system. It covers the binary, output and temporary directories, the rc
 * file search, system and user message files, help directories and the implicit header location.
 * Each product has its own variables and file names, chosen by the name given to C_CmdArgs. The
 * current* functions read the arguments registered with setCurrentArgs and must match the
 * functions that take them directly.
 */
#include "app/C_ProductEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

#include "CmdArgsTestEnvironment.h"
#include "app/C_CmdArgs.h"
#include "app/C_ConfigurationException.h"
#include "app/C_CurrentArgs.h"
#include "app/C_Options.h"
#include "util/U_Exception.h"
#include "util/U_Path.h"

namespace {

class C_ProductEnvironmentTest : public CmdArgsTestEnvironment {
protected:
    // Gives an option a value as the command line would (marking it given).
    static void give(C_OptionBase& option, const std::string& value) {
        std::istringstream in(value);
        option.set(in, true);
    }

    // The text of the exception tempDirectory throws; nothing when it does not.
    std::optional<std::string> tempDirectoryError(const C_CmdArgs& args) {
        // Only U_UserException is caught, so any other exception type fails the test.
        try {
            tempDirectory(args);
        } catch (const U_UserException& error) {
            return std::string(error.what());
        }
        return std::nullopt;
    }
};

// Runs in a working directory of its own, put back afterwards.
class WorkingDirectory {
public:
    // The old directory is saved before changing, and the destructor puts it back even when an
    // assertion ends the test early.
    explicit WorkingDirectory(const std::string& path) : m_saved(std::filesystem::current_path()) {
        std::filesystem::current_path(path);
    }
    ~WorkingDirectory() { std::filesystem::current_path(m_saved); }

private:
    std::filesystem::path m_saved;
};

}  // namespace

TEST_F(C_ProductEnvironmentTest, BinDirectoryTakesSlashesAndIsRequired) {
    C_CmdArgs args("zec");
    setVariable("ZECBIN", "C:\\zec\\bin");
    // Backslashes from the variable are returned as forward slashes.
    EXPECT_EQ(binDirectory(args), "C:/zec/bin");
    EXPECT_EQ(binDirectoryOf(args), "C:/zec/bin");
    setVariable("ZECBIN", std::nullopt);
    try {
        binDirectory(args);
        FAIL() << "no exception";
    } catch (const C_ConfigurationException& error) {
        EXPECT_STREQ(error.what(), "\nERROR: ZECBIN environment variable not found\n");
        // The configuration error carries no exit code of its own.
        EXPECT_FALSE(error.hasExitCode());
    }
    setVariable("ZECPPBIN", "/opt/zecpp");
    // The zec++ product reads ZECPPBIN instead of ZECBIN.
    C_CmdArgs zecpp("zec++");
    EXPECT_EQ(binDirectory(zecpp), "/opt/zecpp");
}

TEST_F(C_ProductEnvironmentTest, OutputDirectoryFromOptionThenVariableThenDot) {
    C_CmdArgs args("zec");
    EXPECT_EQ(outputDirectory(args), ".");
    setVariable("ZECOUTPATH", "out\\dir");
    EXPECT_EQ(outputDirectory(args), "out/dir");
    give(args.options()->outputpath(), "opt/dir");
    // Once given, the option wins over the variable, which in turn wins over the default dot.
    EXPECT_EQ(outputDirectory(args), "opt/dir");
    setCurrentArgs(args);
    EXPECT_EQ(currentOutputDirectory(), "opt/dir");
}

TEST_F(C_ProductEnvironmentTest, TemporaryDirectorySearch) {
    const std::string file = root.writeFile("afile", "x");
    const std::string missing = root.path() + "/missing";
    const std::string head = "Error finding temporary directory:\n";
    struct Case {
        std::optional<std::string> tempFiles;
        std::optional<std::string> tmp;
        std::string directory;  // when no error
        std::string error;      // when an error
    };
    // A usable ZECTEMPFILES wins whatever TMP holds. Without it, a usable TMP is taken, and a
    // missing or non-directory TMP falls back to /tmp. A ZECTEMPFILES that is set but unusable,
    // even when empty, is an error naming it, with no fallback to TMP.
    const Case cases[] = {
        {tmp, std::nullopt, tmp, ""},
        {tmp, missing, tmp, ""},
        {std::nullopt, tmp, tmp, ""},
        {std::nullopt, std::nullopt, "/tmp", ""},
        {std::nullopt, file, "/tmp", ""},
        {file, tmp, "",
         head + "\tTried directory from environment variable ZECTEMPFILES: " + file + "\n"},
        {missing, tmp, "",
         head + "\tTried directory from environment variable ZECTEMPFILES: " + missing + "\n"},
        {"", tmp, "", head + "\tTried directory from environment variable ZECTEMPFILES: \n"},
    };
    C_CmdArgs args("zec");
    for (const Case& c : cases) {
        SCOPED_TRACE("ZECTEMPFILES=" + c.tempFiles.value_or("(unset)") +
                     " TMP=" + c.tmp.value_or("(unset)"));
        setVariable("ZECTEMPFILES", c.tempFiles);
        setVariable("TMP", c.tmp);
        if (c.error.empty()) {
            EXPECT_EQ(tempDirectory(args), c.directory);
        } else {
            EXPECT_EQ(tempDirectoryError(args), c.error);
        }
    }
}

TEST_F(C_ProductEnvironmentTest, UsableTemporaryDirectories) {
    EXPECT_TRUE(isUsableTempDirectory(tmp));
    EXPECT_FALSE(isUsableTempDirectory(root.writeFile("afile", "x")));
    EXPECT_FALSE(isUsableTempDirectory(root.path() + "/missing"));
    // The checks must leave no file behind in the directory they probe.
    EXPECT_TRUE(std::filesystem::is_empty(tmp));
}

TEST_F(C_ProductEnvironmentTest, RcFileSearchOrder) {
    const std::string work = root.makeDirectory("work");
    const std::string listed1 = root.makeDirectory("listed1");
    const std::string listed2 = root.makeDirectory("listed2");
    WorkingDirectory inWork(work);
    C_CmdArgs args("zec");
    // With no rc file anywhere the search gives an empty string.
    EXPECT_EQ(findRcFile(args), "");

    root.writeFile("home/.zecrc", "");
    EXPECT_EQ(findRcFile(args), home + "/.zecrc");

    // A directory of that name is passed over.
    root.makeDirectory("work/.zecrc");
    EXPECT_EQ(findRcFile(args), home + "/.zecrc");
    std::filesystem::remove(work + "/.zecrc");
    root.writeFile("work/.zecrc", "");
    EXPECT_EQ(findRcFile(args), work + "/.zecrc");

    // ZECRCPATH lists directories separated by semicolons; while none of them holds a .zecrc, the
    // working directory's file still wins.
    setVariable("ZECRCPATH", listed1 + ";" + listed2);
    EXPECT_EQ(findRcFile(args), work + "/.zecrc");
    root.writeFile("listed2/.zecrc", "");
    EXPECT_EQ(findRcFile(args), listed2 + "/.zecrc");
    // listed1 comes first in the list, so its file now wins over the one in listed2.
    root.writeFile("listed1/.zecrc", "");
    EXPECT_EQ(findRcFile(args), listed1 + "/.zecrc");

    // Other products have rc files and variables of their own.
    setVariable("ZECPPBIN", bin);
    C_CmdArgs zecpp("zec++");
    // The zec++ product ignores the .zecrc files and looks for .zecpprc under ZECPPRCPATH.
    EXPECT_EQ(findRcFile(zecpp), "");
    setVariable("ZECPPRCPATH", listed2);
    root.writeFile("listed2/.zecpprc", "");
    EXPECT_EQ(findRcFile(zecpp), listed2 + "/.zecpprc");
}

TEST_F(C_ProductEnvironmentTest, UnreadableRcFileIsPassedOver) {
    const std::string work = root.makeDirectory("work");
    std::string rc = root.writeFile("work/.zecrc", "");
    // Removing all permissions should make the file unreadable; the readability check below skips
    // the test where it does not.
    std::filesystem::permissions(rc, std::filesystem::perms::none);
    if (U_Path::isReadable(rc)) {
        GTEST_SKIP() << "the test runs with rights to read every file";
    }
    root.writeFile("home/.zecrc", "");
    WorkingDirectory inWork(work);
    C_CmdArgs args("zec");
    // The unreadable file in the working directory is passed over for the one in home.
    EXPECT_EQ(findRcFile(args), home + "/.zecrc");
}

TEST_F(C_ProductEnvironmentTest, EncodingSuffixes) {
    struct Case {
        EncodingCode code;
        const char* suffix;
    };
    // Five encodings map to a suffix; the other four give an empty one.
    const Case cases[] = {
        {kEncodingEuc, ".jp.euc"},     {kEncodingSjis, ".jp.sj"},     {kEncodingOldJis, ".jp.oldj"},
        {kEncodingNewJis, ".jp.newj"}, {kEncodingNecJis, ".jp.necj"}, {kEncodingDefault, ""},
        {kEncodingJis0213, ""},        {kEncodingUtf16, ""},          {kEncodingNone, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(encodingSuffix(c.code), c.suffix) << c.code;
    }
}

TEST_F(C_ProductEnvironmentTest, SystemMessageFile) {
    C_CmdArgs args("zec");
    setCurrentEncoding(QL_Encoding(kEncodingDefault));
    root.writeFile("bin/zec.jp.euc.msg", "");
    // Under the default encoding the suffixed file is ignored, so the plain name is returned.
    EXPECT_EQ(messageFileName(args), bin + "/zec.msg");
    setCurrentEncoding(QL_Encoding(kEncodingEuc));
    EXPECT_EQ(messageFileName(args), bin + "/zec.jp.euc.msg");
    setCurrentEncoding(QL_Encoding(kEncodingSjis));
    // For Sjis no suffixed file exists, so the plain name is the fallback.
    EXPECT_EQ(messageFileName(args), bin + "/zec.msg");
    setCurrentArgs(args);
    EXPECT_EQ(currentSystemMessageFile(), bin + "/zec.msg");
}

TEST_F(C_ProductEnvironmentTest, UserMessageFile) {
    const std::string user = root.makeDirectory("user");
    C_CmdArgs args("zec");
    give(args.options()->usrfile(), "mymsgs");
    setCurrentEncoding(QL_Encoding(kEncodingSjis));
    // The plain name is returned while no encoded variant exists; once zec.usr.jp.sj.mymsgs is
    // written, it is preferred.
    EXPECT_EQ(userMessageFile(args), bin + "/zec.usr.mymsgs");
    root.writeFile("bin/zec.usr.jp.sj.mymsgs", "");
    EXPECT_EQ(userMessageFile(args), bin + "/zec.usr.jp.sj.mymsgs");

    // Missing in the usrpath directory: looked up in BIN under the same rule.
    give(args.options()->usrpath(), user);
    // A usrpath directory without the file leaves the lookup in the BIN directory.
    EXPECT_EQ(userMessageFile(args), bin + "/zec.usr.jp.sj.mymsgs");
    root.writeFile("user/zec.usr.mymsgs", "");
    EXPECT_EQ(userMessageFile(args), user + "/zec.usr.mymsgs");
    root.writeFile("user/zec.usr.jp.sj.mymsgs", "");
    // In usrpath too, an encoded variant beats the plain one.
    EXPECT_EQ(userMessageFile(args), user + "/zec.usr.jp.sj.mymsgs");

    // The name is built even for a directory that does not exist.
    EXPECT_EQ(userMessageFileInDirectory(args, root.path() + "/none", "x"),
              root.path() + "/none/zec.usr.x");
    // A file missing from the given directory is looked up in BIN, which gives the plain BIN name.
    EXPECT_EQ(findUserMessageFile(args, "other", user), bin + "/zec.usr.other");
    setCurrentArgs(args);
    EXPECT_EQ(currentUserMessageFile(), user + "/zec.usr.jp.sj.mymsgs");
    EXPECT_EQ(currentUserMessageFileIn("mymsgs", user), user + "/zec.usr.jp.sj.mymsgs");
}

TEST_F(C_ProductEnvironmentTest, HelpDirectories) {
    C_CmdArgs args("zec");
    setCurrentEncoding(QL_Encoding(kEncodingEuc));
    // Without ZECHELPFILES both directories are empty.
    EXPECT_EQ(helpFilesDirectory(args), "");
    EXPECT_EQ(userHelpDirectory(args), "");
    const std::string help = root.makeDirectory("help");
    setVariable("ZECHELPFILES", help);
    EXPECT_EQ(helpFilesDirectory(args), help);
    root.makeDirectory("help/help_jp_euc");
    // The encoding's subdirectory is used once it exists; under the default encoding the base
    // directory is used again.
    EXPECT_EQ(helpFilesDirectory(args), help + "/help_jp_euc");
    setCurrentEncoding(QL_Encoding(kEncodingDefault));
    EXPECT_EQ(helpFilesDirectory(args), help);
    give(args.options()->usrpath(), help);
    EXPECT_EQ(userHelpDirectory(args), help);
    // Backslashes become slashes, and a base without the encoding's subdirectory is returned as it
    // is.
    EXPECT_EQ(localisedHelpDirectory("a\\b", kEncodingSjis), "a/b");
    EXPECT_EQ(localisedHelpDirectory(help, kEncodingEuc), help + "/help_jp_euc");
}

TEST_F(C_ProductEnvironmentTest, ImplicitHeaderLocationIsBuiltOnce) {
    C_CmdArgs args("zec");
    // The location's line depends on the index passed; the checks in both tests fix the values for
    // indices 0 to 6.
    U_Location first = implicitHeaderLocation(args, 3);
    ASSERT_TRUE(first.isSet());
    EXPECT_EQ(first.line(), 35);
    EXPECT_EQ(first.column(), 0);
    EXPECT_EQ(first.file().toString(), bin + "/implicit.h");
    // Kept even when the BIN directory changes.
    setVariable("ZECBIN", root.path());
    // Once built, the location is kept, so pointing ZECBIN elsewhere does not change it.
    EXPECT_TRUE(implicitHeaderLocation(args, 3) == first);
    setCurrentArgs(args);
    EXPECT_TRUE(currentImplicitHeaderLocation(3) == first);
    EXPECT_EQ(implicitHeaderLocation(args, 0).line(), 1);
    EXPECT_EQ(implicitHeaderLocation(args, 1).line(), 11);
    EXPECT_EQ(implicitHeaderLocation(args, 2).line(), 21);
    EXPECT_EQ(implicitHeaderLocation(args, 4).line(), 45);
}

TEST_F(C_ProductEnvironmentTest, ImplicitHeaderLocationIsBuiltAfreshWithAlwaysFirst) {
    C_CmdArgs args("zec");
    // Giving debug the word always-first makes each call build a new location: both locations name
    // the same file but compare unequal.
    give(args.options()->debug(), "always-first");
    U_Location first = implicitHeaderLocation(args, 5);
    U_Location second = implicitHeaderLocation(args, 5);
    EXPECT_FALSE(first == second);
    EXPECT_TRUE(first.sameFile(second));
    EXPECT_EQ(second.line(), 54);
    EXPECT_EQ(implicitHeaderLocation(args, 6).line(), 65);
}
