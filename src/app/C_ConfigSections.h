#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// The sections of a product's configuration file and the value slots their
// lines fill. A section table is constant data: a header entry names a
// section, the value entries after it are filled in order by the section's
// lines, and the entry of kind End closes the table. Every product's table
// ends with the "options" section (kind OptionsSection), whose header line
// ends the configuration part of the file: the lines after it are option
// words.
//
// The value slots are process-wide variables that start with their defaults,
// live for the whole run and are never reset. Of all of them only the help
// lines are read again (printHelpText); the four products share one array of
// help lines, so the help shown is that of the last configuration file read.

enum class ConfigEntryKind : std::int32_t {
    End = -1,            // end of the table
    Section = 0,         // a section header: sectionName
    Text = 1,            // one text value: texts[0]
    Number = 2,          // one number: numbers[0]
    TextList = 3,        // count text values: texts[0 .. count-1]
    NumberList = 4,      // count numbers: numbers[0 .. count-1]
    OptionsSection = 5,  // the section whose header ends reading: sectionName
};

// A text value slot: unset until a line of the configuration file sets it.
using ConfigTextSlot = std::optional<std::string>;

// One entry of a configuration section table. Exactly the fields that belong
// to the entry's kind are set; the others are null or 0.
struct ConfigSectionEntry {
    ConfigEntryKind kind;
    const char* sectionName;  // Section and OptionsSection: the name, lower case
    ConfigTextSlot* texts;    // Text, TextList: the first slot
    std::int32_t* numbers;    // Number, NumberList: the first slot
    std::uint64_t count;      // TextList, NumberList: number of slots; else 0
};

// Number of help lines a configuration file can give.
inline constexpr std::size_t configHelpLineCount = 1024;

// The help lines (section "help"), shared by the four products' tables.
extern ConfigTextSlot configHelpLines[configHelpLineCount];

// The section tables of the four products, each ended by an End entry:
// ZECPP and ZEJ: help, characters, internal, messages, levels, development,
//   cyclomatic, paths, debugging, general, comments, bathtub, options;
// ZEC: help, messages, levels, development, cyclomatic, paths, general,
//   comments, format, options;
// ZEY: help, options.
// Each product has value slots of its own except the help lines.
extern const ConfigSectionEntry zecppConfigSectionTable[];
extern const ConfigSectionEntry zecConfigSectionTable[];
extern const ConfigSectionEntry zeyConfigSectionTable[];
extern const ConfigSectionEntry zejConfigSectionTable[];
