/*
 * Tests the message catalogue, built from the system file zec.msg in the bin directory and an
 * optional user file zec.usr.<name>. The user file is named by -usrfile and looked for in -usrpath
 * before bin. The MessageFilesTest fixture writes the files, installs options, sets variables and
 * counts temporary entries. Tables are cached per value of the standard flag. A reload clears
 * level numbers but keeps level names. With a Japanese LANG, files carry an encoding suffix, and
 * texts come back in EUC-JP for both encodings tested.
 */
#include "messages/M_MessageCatalogue.h"

#include <gtest/gtest.h>

#include <string>

#include "MessageFilesTest.h"
#include "messages/M_LevelTable.h"

namespace {

class M_MessageCatalogueTest : public MessageFilesTest {
protected:
    // "text|text2|level" of the current catalogue's definition of number.
    static std::string definition(std::int32_t number) {
        const M_MessageDef& found = messageDefinition(number);
        return found.text() + "|" + found.text2() + "|" + found.levelText();
    }
};

}  // namespace

TEST_F(M_MessageCatalogueTest, SystemFileAloneWithoutUserFile) {
    writeBinFile("zec.msg", "#define fatal 1 Fatal\n1 fatal from system\n");
    // No -usrfile option is given, so this user file must not be read, and nothing is reported.
    writeBinFile("zec.usr.x", "1 fatal from user\n");
    installOptions("");
    testing::internal::CaptureStderr();
    EXPECT_EQ(definition(1), "from system||fatal");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(messageTable()->systemPath(), bin + "/zec.msg");
    EXPECT_EQ(messageTable()->userPath(), "");
}

TEST_F(M_MessageCatalogueTest, UserFileReplacesSystemDefinitionsWhateverTheLevel) {
    writeBinFile("zec.msg",
                 "#define fatal 1\n#define note 9 A note\n#levelname 9 Note\n"
                 "1 fatal system one\n2 fatal system two\n");
    // The user file defines note after using it on its first line, yet message 1 later reports
    // level 8.
    writeBinFile("zec.usr.mine", "1 note user one@@more\n#define note 8\n3 note user three\n");
    installOptions("-usrfile\nmine\n");
    EXPECT_EQ(definition(1), "user one|more|note");
    EXPECT_EQ(definition(2), "system two||fatal");
    EXPECT_EQ(definition(3), "user three||note");
    EXPECT_EQ(messageDefinition(1).levelNumber(), 8) << "the user file's level replaces";
    EXPECT_EQ(messageDefinition(1).levelDescription(), "note")
        << "the redefinition's empty description replaces the system file's";
    EXPECT_EQ(levelName(9), "Note");
    // The highest number spans both files: 3 comes from the user file.
    EXPECT_EQ(highestMessageNumber(), 3);
    EXPECT_EQ(messageTable()->userPath(), bin + "/zec.usr.mine");
}

TEST_F(M_MessageCatalogueTest, UserFileIsFoundInUsrpathFirst) {
    const std::string own = root.makeDirectory("own");
    root.writeFile("own/zec.usr.mine", "1 warn from usrpath\n");
    writeBinFile("zec.usr.mine", "1 warn from bin\n");
    // Both files exist, and the one in the -usrpath directory wins over bin.
    installOptions("-usrfile\nmine\n-usrpath\n" + own + "\n");
    EXPECT_EQ(definition(1), "from usrpath||warn");
}

TEST_F(M_MessageCatalogueTest, MissingUserFileIsReportedAndTheSystemFileStays) {
    writeBinFile("zec.msg", "1 fatal system\n");
    installOptions("-usrfile\nabsent\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(definition(1), "system||fatal");
    // The warning names the path under bin, and the system definition is kept.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Warning - Can't open user defined message file " + bin + "/zec.usr.absent\n");
}

TEST_F(M_MessageCatalogueTest, UnknownNumbersGetTheDefaultDefinition) {
    installOptions("");
    // Without any file, every number gets "Unknown error" at level fatal, and that level's number
    // stays 99 until a file defines fatal.
    EXPECT_EQ(definition(77), "Unknown error||fatal");
    EXPECT_EQ(messageDefinition(77).levelNumber(), 99) << "no file defines fatal";
    EXPECT_EQ(highestMessageNumber(), 0);

    writeBinFile("zec.msg", "#define fatal 0\n");
    reloadMessageTable(false);
    // After a reload with fatal defined as 0, the default definition reports 0.
    EXPECT_EQ(messageDefinition(77).levelNumber(), 0);
}

TEST_F(M_MessageCatalogueTest, TableIsKeptUntilTheStandardFlagChanges) {
    // Message 5 is defined at levels a (1) and b (2). Without standard the lower one, "low", is
    // kept, and with standard the higher one, "high".
    writeBinFile("zec.msg", "#define a 1\n#define b 2\n5 a low\n5 b high\n");
    installOptions("");
    U_CountedPtr<M_MessageTable> first = messageTable();
    // Asking again for the same flag returns the cached table, not a new one.
    EXPECT_EQ(messageTableFor(false).pointer(), first.pointer());
    EXPECT_EQ(definition(5), "low||a");

    EXPECT_EQ(messageTableFor(true)->find(5)->text(), "high");
    EXPECT_NE(messageTableFor(true).pointer(), first.pointer());
    // The -standard option switches which cached table messageTable returns.
    installOptions("-standard\n");
    EXPECT_EQ(definition(5), "high||b") << "the option standard selects the table";
}

TEST_F(M_MessageCatalogueTest, ReloadEmptiesTheLevelsButKeepsTheLevelNames) {
    writeBinFile("zec.msg", "#define fatal 1\n#levelname 1 One\n1 fatal x\n");
    installOptions("");
    EXPECT_EQ(messageDefinition(1).levelNumber(), 1);
    writeBinFile("zec.msg", "1 fatal y\n");
    setLevelNumber(M_Level("extra"), 4);
    // The level "extra" was set only in code, and fatal was defined only in the old file, so both
    // read 99 after the reload. The name for level 1 survives.
    reloadMessageTable(false);
    EXPECT_EQ(definition(1), "y||fatal");
    EXPECT_EQ(levelNumber(M_Level("fatal")), 99);
    EXPECT_EQ(levelNumber(M_Level("extra")), 99);
    EXPECT_EQ(levelName(1), "One");
}

TEST_F(M_MessageCatalogueTest, ReloadWithAUserFileOfItsOwn) {
    const std::string own = root.makeDirectory("own");
    root.writeFile("own/zec.usr.other", "1 warn other\n");
    writeBinFile("zec.msg", "1 fatal system\n");
    installOptions("");
    // The reload's own user file name and path are used in place of the installed options.
    reloadMessageTable(false, "other", own);
    EXPECT_EQ(definition(1), "other||warn");
}

TEST_F(M_MessageCatalogueTest, BuiltinMessagesDefineTheDebugLevel) {
    installOptions("");
    M_MessageTable table;
    addBuiltinMessages(table);
    // Builtin messages add number 11111 with the same text in both slots and level number 99.
    const M_MessageDef* debug = table.find(11111);
    ASSERT_NE(debug, nullptr);
    EXPECT_EQ(debug->text(), "Debug - %1s\n");
    EXPECT_EQ(debug->text2(), "Debug - %1s\n");
    EXPECT_EQ(debug->levelNumber(), 99);
    EXPECT_EQ(debug->levelDescription(),
              "This level is used for internal diagnostic information and message prototyping");
}

TEST_F(M_MessageCatalogueTest, JapaneseFilesByTheirEncodingSuffix) {
    struct Case {
        const char* lang;
        const char* suffix;
        std::string warnDescription;  // in the file's encoding
        std::string userText;
    };
    // "keikoku" (warning) and "chimeiteki" (fatal) in each encoding.
    const Case cases[] = {
        {"ja_JP.eucJP", ".jp.euc", "\xb7\xd9\xb9\xf0", "\xc3\xd7\xcc\xbf\xc5\xaa"},
        {"ja_JP.SJIS", ".jp.sj", "\x8c\x78\x8d\x90", "\x92\x76\x96\xbd\x93\x49"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        // LANG selects the suffixed files, so each case writes both a system file and a user file
        // with its encoding's suffix.
        setVariable("LANG", c.lang);
        writeBinFile(std::string("zec") + c.suffix + ".msg",
                     "#define warn 3 " + c.warnDescription + "\r\n#levelname 3 " +
                         c.warnDescription + "\r\n1 warn system\r\n");
        writeBinFile(std::string("zec.usr") + c.suffix + ".mine", "2 warn " + c.userText);
        installOptions("-usrfile\nmine\n");
        reloadMessageTable(false);
        EXPECT_EQ(definition(1), "system||warn");
        // Both encodings must yield the same EUC-JP bytes, which are the first case's own bytes.
        EXPECT_EQ(definition(2), "\xc3\xd7\xcc\xbf\xc5\xaa||warn");
        EXPECT_EQ(messageDefinition(2).levelDescription(), "\xb7\xd9\xb9\xf0");
        EXPECT_EQ(levelName(3), "\xb7\xd9\xb9\xf0");
        // No temporary files may be left after the reload.
        EXPECT_EQ(tmpEntries(), 0u);
    }
}
