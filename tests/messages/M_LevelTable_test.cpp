/*
 * Tests the level table: free functions that map M_Level keys to numbers and descriptions, and map
 * numbers to level names. Reading a level that was never set returns the number 99 and the level's
 * own name without creating an entry, while any setter creates one. levelName(int) records an
 * entry even for an unknown number. M_Level keys compare names byte for byte and order by first
 * interning, not alphabetically.
 */
#include "messages/M_LevelTable.h"

#include <gtest/gtest.h>

#include <sstream>

TEST(M_LevelTableTest, UndefinedLevelsAnswerWithoutMakingEntries) {
    const M_Level level("never");
    // An undefined level reads as 99 with its name as its description, and levelTable stays empty.
    EXPECT_EQ(levelNumber(level), 99);
    EXPECT_EQ(levelDescription(level), "never");
    EXPECT_TRUE(levelTable().empty());
}

TEST(M_LevelTableTest, ASetterAloneStartsTheEntryAtZeroAndEmpty) {
    const M_Level described("described");
    setLevelDescription(described, "Text");
    EXPECT_EQ(levelNumber(described), 0);
    EXPECT_EQ(levelDescription(described), "Text");

    const M_Level numbered("numbered");
    // Setting only the number leaves the description empty, and an empty description reads back as
    // the level's name.
    setLevelNumber(numbered, 4);
    EXPECT_EQ(levelDescription(numbered), "numbered") << "an empty description shows the name";
}

TEST(M_LevelTableTest, LevelNamesOfUnknownNumbersAreEmptyAndRecorded) {
    setLevelName(2, "Warning");
    EXPECT_EQ(levelName(2), "Warning");
    EXPECT_EQ(levelName(7), "");
    // Looking up name 7 returned an empty string, yet the lookup inserted an entry for 7.
    EXPECT_EQ(levelNameTable().count(7), 1u);
    EXPECT_EQ(levelName(M_Level("unset")), "") << "number 99 has no name";
}

TEST(M_LevelTableTest, LevelKeysCompareNamesByteForByte) {
    EXPECT_EQ(M_Level("fatal"), M_Level(std::string("fatal")));
    EXPECT_NE(M_Level("fatal"), M_Level("Fatal"));
    EXPECT_FALSE(M_Level().isSet());
    // A default-constructed level is unset, but a level built from an empty string counts as set.
    EXPECT_TRUE(M_Level("").isSet());
    EXPECT_EQ(M_Level().text(), "");
    std::ostringstream stream;
    stream << M_Level("warn");
    EXPECT_EQ(stream.str(), "warn");
    const M_Level first("first");
    const M_Level later("a-later-name");
    // "first" orders before "a-later-name" only because it was interned first.
    EXPECT_TRUE(first < later) << "order of first interning, not of the names";
}
