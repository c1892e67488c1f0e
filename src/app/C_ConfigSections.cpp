/*
 * Defines the process-wide value slots with their defaults and the four constant section tables
 * that the configuration reader walks. Small builder functions make entries that set only the
 * fields of their kind. The ZECPP and ZEJ tables come from one macro applied to two separate slot
 * objects, so they have the same layout but values of their own. Each of the four tables starts
 * with the help section over the shared help-line array and ends with the options header and an
 * End entry, so reading stops at "options".
 */
#include "app/C_ConfigSections.h"

// The single help-line array: the help section of each table is a 1024-element text list over it,
// so a later configuration file overwrites the help lines it reaches. Lines it does not reach keep
// the earlier file's text, and the first unset line ends printHelpText's listing.
ConfigTextSlot configHelpLines[configHelpLineCount];

namespace {

// The value slots of ZECPP and ZEJ: each of the two products has its own.
struct CppSlots {
    // Text slots without an initializer start unset. Number and message slots start with the
    // defaults shown, and value lines replace them in table order.
    ConfigTextSlot characters;
    std::int32_t internal[1] = {29};
    ConfigTextSlot messages[3] = {"++ ERROR ++", "++ WARNING ++", ": <=%s=(%04d) "};
    // The levels section is filled by one list entry, one line per slot, until all 500 slots are
    // used. A 501st line then meets the next header entry, which holds no slot, and is reported as
    // unexpected configuration data.
    ConfigTextSlot levels[500];
    std::int32_t development[4] = {6000, 80, 100, 20000};
    std::int32_t cyclomatic[5] = {10, 30, 100, 50, 200};
    std::int32_t paths[3] = {200, 1000, 32000};
    ConfigTextSlot debugging;
    std::int32_t general[5] = {50, 200, 50, 200, 20};
    std::int32_t comments[2] = {10, 80};
    std::int32_t bathtub[2] = {50, 200};
};

// The value slots of ZEC.
struct CSlots {
    ConfigTextSlot messages[3] = {"++ ERROR ++", "++ WARNING ++", ": <=%s=(%04d) "};
    ConfigTextSlot levels[500];
    std::int32_t development[4] = {6000, 80, 100, 20000};
    // These defaults differ from the C++ slots in the last two values: 8 and 32 rather than 50 and
    // 200.
    std::int32_t cyclomatic[5] = {10, 30, 100, 8, 32};
    std::int32_t paths[3] = {200, 1000, 32000};
    // Eight numbers, one for each of the eight number entries of ZEC's general section.
    std::int32_t general[8] = {50, 200, 50, 200, 5, 10, 20, 50};
    std::int32_t comments[2] = {10, 80};
    // Each of the two slots sits under its own one-element list entry in ZEC's table, so the first
    // format line fills format[0] and the second fills format[1].
    ConfigTextSlot format[2];
};

// Separate objects of one type: a ZEJ configuration file never changes ZECPP values.
CppSlots zecppSlots;
CppSlots zejSlots;
CSlots zecSlots;

// Each builder sets only the fields its kind uses and leaves the others null or 0, as
// ConfigSectionEntry requires.
constexpr ConfigSectionEntry section(const char* name) {
    return {ConfigEntryKind::Section, name, nullptr, nullptr, 0};
}
// The name is lower case because findConfigSection folds only A-Z in the header word, so
// "#OPTIONS" matches it.
constexpr ConfigSectionEntry options() {
    return {ConfigEntryKind::OptionsSection, "options", nullptr, nullptr, 0};
}
// The closing entry, with no name and no slot. No section lookup matches it, and a value line that
// reaches it is reported as unexpected data.
constexpr ConfigSectionEntry end() {
    return {ConfigEntryKind::End, nullptr, nullptr, nullptr, 0};
}
constexpr ConfigSectionEntry text(ConfigTextSlot& slot) {
    return {ConfigEntryKind::Text, nullptr, &slot, nullptr, 0};
}
constexpr ConfigSectionEntry number(std::int32_t& slot) {
    return {ConfigEntryKind::Number, nullptr, nullptr, &slot, 0};
}
// count consecutive slots starting at first. storeConfigValue keeps this entry current until count
// lines have been stored.
constexpr ConfigSectionEntry textList(ConfigTextSlot* first, std::uint64_t count) {
    return {ConfigEntryKind::TextList, nullptr, first, nullptr, count};
}

}  // namespace

// ZECPP and ZEJ have the same sections over value slots of their own.
// clang-format off
#define CPP_SECTION_TABLE(slots)                                                          \
    {                                                                                     \
        section("help"), textList(configHelpLines, configHelpLineCount),                  \
        section("characters"), text(slots.characters),                                    \
        section("internal"), number(slots.internal[0]),                                   \
        section("messages"), text(slots.messages[0]), text(slots.messages[1]),            \
            text(slots.messages[2]),                                                      \
        section("levels"), textList(slots.levels, 500),                                   \
        section("development"), number(slots.development[0]),                             \
            number(slots.development[1]), number(slots.development[2]),                   \
            number(slots.development[3]),                                                 \
        section("cyclomatic"), number(slots.cyclomatic[0]), number(slots.cyclomatic[1]),  \
            number(slots.cyclomatic[2]), number(slots.cyclomatic[3]),                     \
            number(slots.cyclomatic[4]),                                                  \
        section("paths"), number(slots.paths[0]), number(slots.paths[1]),                 \
            number(slots.paths[2]),                                                       \
        section("debugging"), text(slots.debugging),                                      \
        section("general"), number(slots.general[0]), number(slots.general[1]),           \
            number(slots.general[2]), number(slots.general[3]), number(slots.general[4]), \
        section("comments"), number(slots.comments[0]), number(slots.comments[1]),        \
        section("bathtub"), number(slots.bathtub[0]), number(slots.bathtub[1]),           \
        options(), end()                                                                  \
    }
// clang-format on

const ConfigSectionEntry zecppConfigSectionTable[] = CPP_SECTION_TABLE(zecppSlots);
// The same macro over zejSlots: the same section order with values kept apart from ZECPP.
const ConfigSectionEntry zejConfigSectionTable[] = CPP_SECTION_TABLE(zejSlots);

#undef CPP_SECTION_TABLE

// ZEC has no characters, internal, debugging or bathtub section. A third line under format meets
// the options header, which holds no slot, and is reported as unexpected data.
const ConfigSectionEntry zecConfigSectionTable[] = {
    section("help"),
    textList(configHelpLines, configHelpLineCount),
    section("messages"),
    text(zecSlots.messages[0]),
    text(zecSlots.messages[1]),
    text(zecSlots.messages[2]),
    section("levels"),
    textList(zecSlots.levels, 500),
    section("development"),
    number(zecSlots.development[0]),
    number(zecSlots.development[1]),
    number(zecSlots.development[2]),
    number(zecSlots.development[3]),
    section("cyclomatic"),
    number(zecSlots.cyclomatic[0]),
    number(zecSlots.cyclomatic[1]),
    number(zecSlots.cyclomatic[2]),
    number(zecSlots.cyclomatic[3]),
    number(zecSlots.cyclomatic[4]),
    section("paths"),
    number(zecSlots.paths[0]),
    number(zecSlots.paths[1]),
    number(zecSlots.paths[2]),
    section("general"),
    number(zecSlots.general[0]),
    number(zecSlots.general[1]),
    number(zecSlots.general[2]),
    number(zecSlots.general[3]),
    number(zecSlots.general[4]),
    number(zecSlots.general[5]),
    number(zecSlots.general[6]),
    number(zecSlots.general[7]),
    section("comments"),
    number(zecSlots.comments[0]),
    number(zecSlots.comments[1]),
    section("format"),
    textList(&zecSlots.format[0], 1),
    textList(&zecSlots.format[1], 1),
    options(),
    end(),
};

// ZEY has only help and options, so any other header word is reported as an unknown section.
const ConfigSectionEntry zeyConfigSectionTable[] = {
    section("help"),
    textList(configHelpLines, configHelpLineCount),
    options(),
    end(),
};
