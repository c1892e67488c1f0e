/*
 * Checks the layout of each product's section table by flattening it with shapeOf into one list
 * per header: the section name followed by what each value entry currently holds. zecpp and zej
 * share one layout but own separate value slots, and their help entries all point at the shared
 * configHelpLines. zec has its own set of sections, and zey has only help and options.
 */
#include "app/C_ConfigSections.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// A section as its entries describe it: its name, then per value entry "t"
// (text, its default or "-" when unset), a number, or "list:<count>".
using Shape = std::vector<std::string>;

// Each header entry starts a new Shape, and the options header is marked "(ends)". A Text entry
// adds its first slot, or "-" when unset, and a Number entry adds its first value. A list adds
// only its count. Values are read from the live slots, so anything stored into them beforehand
// changes the result.
std::vector<Shape> shapeOf(const ConfigSectionEntry* table) {
    std::vector<Shape> sections;
    for (const ConfigSectionEntry* entry = table; entry->kind != ConfigEntryKind::End; ++entry) {
        switch (entry->kind) {
            case ConfigEntryKind::Section:
                sections.push_back({entry->sectionName});
                break;
            case ConfigEntryKind::OptionsSection:
                sections.push_back({std::string(entry->sectionName) + " (ends)"});
                break;
            case ConfigEntryKind::Text:
                sections.back().push_back(entry->texts[0].value_or("-"));
                break;
            case ConfigEntryKind::Number:
                sections.back().push_back(std::to_string(entry->numbers[0]));
                break;
            case ConfigEntryKind::TextList:
            case ConfigEntryKind::NumberList:
                sections.back().push_back("list:" + std::to_string(entry->count));
                break;
            // The loop stops at End before reaching the switch, so any other kind is a table
            // error.
            default:
                ADD_FAILURE() << "unexpected kind";
        }
    }
    return sections;
}

const std::vector<Shape> cppShape = {
    {"help", "list:1024"},
    {"characters", "-"},
    {"internal", "29"},
    {"messages", "++ ERROR ++", "++ WARNING ++", ": <=%s=(%04d) "},
    {"levels", "list:500"},
    {"development", "6000", "80", "100", "20000"},
    {"cyclomatic", "10", "30", "100", "50", "200"},
    {"paths", "200", "1000", "32000"},
    {"debugging", "-"},
    {"general", "50", "200", "50", "200", "20"},
    {"comments", "10", "80"},
    {"bathtub", "50", "200"},
    {"options (ends)"},
};

TEST(ConfigSectionsTest, ZecppAndZejHaveTheCppSections) {
    EXPECT_EQ(shapeOf(zecppConfigSectionTable), cppShape);
    EXPECT_EQ(shapeOf(zejConfigSectionTable), cppShape);
    // Value slots of their own, help lines shared.
    EXPECT_NE(zecppConfigSectionTable[3].texts, zejConfigSectionTable[3].texts);
    // Entry 1, the list after the help header, is the same configHelpLines array in every table.
    EXPECT_EQ(zecppConfigSectionTable[1].texts, configHelpLines);
    EXPECT_EQ(zejConfigSectionTable[1].texts, configHelpLines);
}

TEST(ConfigSectionsTest, ZecHasItsOwnSections) {
    const std::vector<Shape> expected = {
        {"help", "list:1024"},
        {"messages", "++ ERROR ++", "++ WARNING ++", ": <=%s=(%04d) "},
        {"levels", "list:500"},
        {"development", "6000", "80", "100", "20000"},
        {"cyclomatic", "10", "30", "100", "8", "32"},
        {"paths", "200", "1000", "32000"},
        {"general", "50", "200", "50", "200", "5", "10", "20", "50"},
        {"comments", "10", "80"},
        {"format", "list:1", "list:1"},
        {"options (ends)"},
    };
    EXPECT_EQ(shapeOf(zecConfigSectionTable), expected);
    EXPECT_EQ(zecConfigSectionTable[1].texts, configHelpLines);
}

TEST(ConfigSectionsTest, ZeyHasHelpAndOptionsOnly) {
    const std::vector<Shape> expected = {{"help", "list:1024"}, {"options (ends)"}};
    EXPECT_EQ(shapeOf(zeyConfigSectionTable), expected);
}

}  // namespace
