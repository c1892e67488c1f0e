/*
 * Checks the layout of productTable and the accessors over it. Each product row holds a one-bit
 * id, fixed variable names and stems, its config section table and pointers to its parse and list
 * name arrays. An all-zero row follows the last one, and productRow answers only positions 0 to
 * productCount - 1. The name accessors read the row chosen by a C_CmdArgs. Their current twins
 * read the arguments installed by setCurrentArgs and stop the process when none were installed.
 */
#include "app/C_ProductTable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/C_CmdArgs.h"
#include "app/C_ConfigSections.h"
#include "app/C_CurrentArgs.h"
#include "app/C_OptionNameTables.h"
#include "support/TempDir.h"

namespace {

TEST(ProductTableTest, RowsHoldTheProductsFieldsInOrder) {
    struct Row {
        std::uint32_t id;
        std::string name, bin, helpFiles, stem, outputPath, tempFiles;
        const ConfigSectionEntry* sections;
    };
    // Rows run ZECPP, ZEC, ZEY, ZEJ, so a row's position does not follow its id.
    const Row expected[productCount] = {
        {2, "ZECPP", "ZECPPBIN", "ZECPPHELPFILES", "zecpp", "ZECPPOUTPATH", "ZECPPTEMPFILES",
         zecppConfigSectionTable},
        {1, "ZEC", "ZECBIN", "ZECHELPFILES", "zec", "ZECOUTPATH", "ZECTEMPFILES",
         zecConfigSectionTable},
        {16, "ZEY", "ZEYBIN", "ZEYHELPFILES", "zey", "ZEYOUTPATH", "ZEYTEMPFILES",
         zeyConfigSectionTable},
        {4, "ZEJ", "ZEJBIN", "ZEJHELPFILES", "zej", "ZEJOUTPATH", "ZEJTEMPFILES",
         zejConfigSectionTable},
    };
    const C_OptionNameEntry* parseNames[productCount] = {
        zecppParseNames.data(), zecParseNames.data(), zeyParseNames.data(), zejParseNames.data()};
    const C_OptionNameEntry* listNames[productCount] = {zecppListNames.data(), zecListNames.data(),
                                                        zeyListNames.data(), zejListNames.data()};
    std::uint32_t ids = 0;
    for (int i = 0; i < productCount; ++i) {
        const C_ProductEntry& row = productTable[i];
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(row.id, expected[i].id);
        // x & (x - 1) clears the lowest set bit, so zero means at most one bit is set: 16 & 15 is
        // 0, while 6 & 5 would be 4.
        EXPECT_EQ(row.id & (row.id - 1), 0u) << "a single bit";
        // ids gathers the bits seen so far. After ZECPP and ZEC it is 3, and ZEY's 16 shares none
        // of those bits.
        EXPECT_EQ(ids & row.id, 0u) << "distinct";
        ids |= row.id;
        EXPECT_EQ(row.name, expected[i].name);
        EXPECT_EQ(row.binVariable, expected[i].bin);
        EXPECT_EQ(row.helpFilesVariable, expected[i].helpFiles);
        EXPECT_EQ(row.fileStem, expected[i].stem);
        // Every row uses its file stem for the rc and spare stems as well.
        EXPECT_EQ(row.rcStem, expected[i].stem);
        EXPECT_EQ(row.spareStem, expected[i].stem);
        EXPECT_EQ(row.sections, expected[i].sections);
        EXPECT_EQ(row.outputPathVariable, expected[i].outputPath);
        EXPECT_EQ(row.tempFilesVariable, expected[i].tempFiles);
        // Pointers are compared, so each row refers to the name arrays themselves.
        EXPECT_EQ(row.parseNames, parseNames[i]);
        EXPECT_EQ(row.listNames, listNames[i]);
        EXPECT_EQ(productRow(i), &row);
    }
}

TEST(ProductTableTest, EndsWithARowOfZerosAndAnswersNoRowOutsideZeroToThree) {
    // The table holds productCount + 1 rows, and the last one is an all-zero end marker.
    const C_ProductEntry& end = productTable[productCount];
    EXPECT_EQ(end.id, 0u);
    EXPECT_EQ(end.name, nullptr);
    EXPECT_EQ(end.binVariable, nullptr);
    EXPECT_EQ(end.helpFilesVariable, nullptr);
    EXPECT_EQ(end.fileStem, nullptr);
    EXPECT_EQ(end.sections, nullptr);
    EXPECT_EQ(end.rcStem, nullptr);
    EXPECT_EQ(end.outputPathVariable, nullptr);
    EXPECT_EQ(end.spareStem, nullptr);
    EXPECT_EQ(end.tempFilesVariable, nullptr);
    EXPECT_EQ(end.parseNames, nullptr);
    EXPECT_EQ(end.parseNameCount, 0);
    EXPECT_EQ(end.listNames, nullptr);
    EXPECT_EQ(end.listNameCount, 0);
    // productRow refuses the end marker's position just as it refuses a negative one.
    EXPECT_EQ(productRow(-1), nullptr);
    EXPECT_EQ(productRow(productCount), nullptr);
}

// A command-line state of a known product needs its BIN directory (the
// language setting reads the product's ini file there).
class ProductFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("ZEJBIN", bin.path().c_str(), 1);
        ::setenv("ZECBIN", bin.path().c_str(), 1);
        ::unsetenv("LANG");
        ::unsetenv("NO_LANG_CACHE");
    }

    TempDir bin;
};

TEST_F(ProductFieldTest, FieldAccessorsReadTheRowOfTheArguments) {
    const C_CmdArgs zej("zej");
    EXPECT_EQ(productName(zej), "ZEJ");
    EXPECT_EQ(binVariableName(zej), "ZEJBIN");
    EXPECT_EQ(lowerProductName(zej), "zej");
    EXPECT_EQ(helpFilesVariableName(zej), "ZEJHELPFILES");

    // An unknown product gives empty strings rather than null.
    const C_CmdArgs unknown("zecx");
    EXPECT_EQ(productName(unknown), "");
    EXPECT_EQ(binVariableName(unknown), "");
}

TEST_F(ProductFieldTest, CurrentTwinsReadTheCurrentArguments) {
    // "Zec" in mixed case still selects the ZEC row.
    setCurrentArgs(C_CmdArgs("Zec"));
    EXPECT_EQ(currentProductName(), "ZEC");
    EXPECT_EQ(currentBinVariableName(), "ZECBIN");
    EXPECT_EQ(currentLowerProductName(), "zec");
    EXPECT_EQ(currentHelpFilesVariableName(), "ZECHELPFILES");
}

TEST(ProductTableDeathTest, CurrentTwinsBeforeTheCurrentArgumentsAreAnInternalFault) {
    // Test suites whose names end in DeathTest run before the others, so no arguments have been
    // installed yet.
    EXPECT_DEATH(currentProductName(), "current arguments are read before they were installed");
}

}  // namespace
