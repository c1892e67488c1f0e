/*
 * Checks how languageName and languageCode derive a language name and its encoding code from the
 * product's ini file in its BIN folder and from LANG, how the product name picks that file, what a
 * missing BIN variable does, and helpFileName. The tests use the bin and root folders and
 * setVariable of CmdArgsTestEnvironment, and rely on each lookup seeing the current state. Without
 * NO_LANG_CACHE the language is kept for the whole process, so the test of that runs in a child.
 */
#include "app/QL_Language.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "CmdArgsTestEnvironment.h"
#include "app/C_CmdArgs.h"
#include "app/C_ConfigurationException.h"

namespace {

using QL_LanguageTest = CmdArgsTestEnvironment;

}  // namespace

TEST_F(QL_LanguageTest, NameAndCodeFromIniFileAndLang) {
    struct Case {
        const char* iniName;  // null: no ini file
        std::string iniText;
        std::optional<std::string> lang;
        std::string name;
        EncodingCode code;
    };
    const std::string japanese = "[Japanese]\nKEL_LANG=";
    // KEL_LANG under [Japanese] in the ini file wins over LANG unless it is blank; with neither
    // the name is "default". Only the listed spellings give a Japanese code, and case matters, so
    // JA gives the default code while Ja_JP gives Shift-JIS. The file name matches in any case,
    // and a long value is cut to 99 characters.
    const Case cases[] = {
        {nullptr, "", std::nullopt, "default", kEncodingDefault},
        {nullptr, "", "ja_JP.eucJP", "ja_JP.eucJP", kEncodingEuc},
        {nullptr, "", "ja", "ja", kEncodingEuc},
        {nullptr, "", "japanese.euc", "japanese.euc", kEncodingEuc},
        {nullptr, "", "ja_JP.SJIS", "ja_JP.SJIS", kEncodingSjis},
        {nullptr, "", "Ja_JP", "Ja_JP", kEncodingSjis},
        {nullptr, "", "japanese", "japanese", kEncodingSjis},
        {nullptr, "", "JA", "JA", kEncodingDefault},
        {nullptr, "", "ja_JP.UTF-8", "ja_JP.UTF-8", kEncodingDefault},
        {nullptr, "", "", "", kEncodingDefault},
        {"ZEC.ini", japanese + "ja_JP.SJIS\n", "ja", "ja_JP.SJIS", kEncodingSjis},
        {"zec.INI", japanese + "ja\n", std::nullopt, "ja", kEncodingEuc},
        {"ZEC.ini", japanese + "  \n", "ja_JP.SJIS", "ja_JP.SJIS", kEncodingSjis},
        {"ZEC.ini", "[Other]\nKEL_LANG=ja\n", std::nullopt, "default", kEncodingDefault},
        {"ZEC.ini", japanese + std::string(120, 'x') + "\n", std::nullopt, std::string(99, 'x'),
         kEncodingDefault},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.iniName ? c.iniName : "(no ini)") +
                     " LANG=" + (c.lang ? *c.lang : "(unset)"));
        // Both spellings are removed before each case so that no ini file of an earlier case is
        // read.
        std::filesystem::remove(bin + "/ZEC.ini");
        std::filesystem::remove(bin + "/zec.INI");
        if (c.iniName != nullptr) {
            root.writeFile(std::string("bin/") + c.iniName, c.iniText);
        }
        setVariable("LANG", c.lang);
        C_CmdArgs args("zec");
        EXPECT_EQ(languageName(args), c.name);
        EXPECT_EQ(languageCode(args), c.code);
    }
}

// The ini file is named after the product: zec++ reads ZECPP.ini from the folder named by
// ZECPPBIN, and zec does not read it even though ZECPPBIN names the same folder.
TEST_F(QL_LanguageTest, ProductNameGivesTheIniFile) {
    setVariable("ZECPPBIN", bin);
    root.writeFile("bin/ZECPP.ini", "[Japanese]\nKEL_LANG=ja\n");
    C_CmdArgs zec("zec");
    EXPECT_EQ(languageName(zec), "default");
    C_CmdArgs zecpp("zec++");
    EXPECT_EQ(languageName(zecpp), "ja");
}

// Without ZECBIN the lookup throws a configuration exception whose text begins and ends with a
// line end; the failure leaves no result behind, so once the variable is back the next call finds
// LANG.
TEST_F(QL_LanguageTest, MissingBinVariableThrowsTheBinError) {
    C_CmdArgs args("zec");
    setVariable("ZECBIN", std::nullopt);
    try {
        languageName(args);
        FAIL() << "no exception";
    } catch (const C_ConfigurationException& error) {
        EXPECT_STREQ(error.what(), "\nERROR: ZECBIN environment variable not found\n");
    }
    // Nothing was kept: the next call looks again.
    setVariable("ZECBIN", bin);
    setVariable("LANG", "ja");
    EXPECT_EQ(languageName(args), "ja");
}

// In the child, LANG and the ini file are changed after C_CmdArgs is constructed, yet the name
// stays ja_JP.SJIS and the code 8, so the language was fixed before those changes; _Exit ends the
// child with no further cleanup.
TEST_F(QL_LanguageTest, WithoutNoLangCacheTheLanguageIsLookedUpOnce) {
    // The caches live for the process: run in a child so that they do not
    // reach other tests.
    EXPECT_EXIT(
        {
            setVariable("NO_LANG_CACHE", std::nullopt);
            setVariable("LANG", "ja_JP.SJIS");
            C_CmdArgs args("zec");
            setVariable("LANG", "ja");
            root.writeFile("bin/ZEC.ini", "[Japanese]\nKEL_LANG=ja_JP.eucJP\n");
            const bool kept =
                languageName(args) == "ja_JP.SJIS" && languageCode(args) == kEncodingSjis;
            std::cerr << "name " << languageName(args) << " code " << languageCode(args);
            std::_Exit(kept ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "name ja_JP.SJIS code 8");
}

// With NO_LANG_CACHE set, a LANG changed after the first call changes both name and code, even for
// args constructed before it.
TEST_F(QL_LanguageTest, WithNoLangCacheTheNextCallSeesTheChange) {
    setVariable("LANG", "ja_JP.SJIS");
    C_CmdArgs args("zec");
    EXPECT_EQ(languageCode(args), kEncodingSjis);
    setVariable("LANG", "ja");
    EXPECT_EQ(languageName(args), "ja");
    EXPECT_EQ(languageCode(args), kEncodingEuc);
}

TEST(QL_LanguageHelpTest, HelpFileNames) {
    struct Case {
        EncodingCode code;
        const char* name;
    };
    // Only EUC, Shift-JIS and the JIS codes 16, 32 and 64 have help files; every other code, code
    // 128 included, gives an empty name.
    const Case cases[] = {
        {kEncodingEuc, "help_jp_euc"},
        {kEncodingSjis, "help_jp_sj"},
        {kEncodingOldJis, "help_jp_oldj"},
        {kEncodingNewJis, "help_jp_newj"},
        {kEncodingNecJis, "help_jp_necj"},
        {kEncodingDefault, ""},
        {kEncodingJis0213, ""},
        {kEncodingUtf16, ""},
        {kEncodingNone, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(helpFileName(c.code), c.name) << c.code;
    }
}
