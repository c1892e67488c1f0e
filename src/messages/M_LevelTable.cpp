/*
 * Keeps the two level tables as function-local statics and answers lookups from them; the setters
 * make missing entries through operator[], while the number and description lookups fall back to
 * 99 or to the key's own name.
 */
#include "messages/M_LevelTable.h"

namespace {

// A level that the message files do not define.
constexpr std::int32_t kUndefinedLevelNumber = 99;

}  // namespace

M_LevelTable& levelTable() {
    static M_LevelTable table;
    return table;
}

M_LevelNameTable& levelNameTable() {
    static M_LevelNameTable table;
    return table;
}

std::int32_t levelNumber(const M_Level& level) {
    const M_LevelTable& table = levelTable();
    const auto entry = table.find(level);
    // find, not operator[], so asking about an unknown level leaves the table as it was.
    return entry != table.end() ? entry->second.first : kUndefinedLevelNumber;
}

std::string levelDescription(const M_Level& level) {
    const M_LevelTable& table = levelTable();
    const auto entry = table.find(level);
    if (entry != table.end() && !entry->second.second.empty()) {
        return entry->second.second;
    }
    // An entry whose description is empty, such as one made by setLevelNumber alone, also falls
    // back to the key's name here.
    return level.text();
}

std::string levelName(std::int32_t number) {
    return levelNameTable()[number];
}

std::string levelName(const M_Level& level) {
    return levelName(levelNumber(level));
}

void setLevelNumber(const M_Level& level, std::int32_t number) {
    levelTable()[level].first = number;
}

void setLevelDescription(const M_Level& level, const std::string& description) {
    levelTable()[level].second = description;
}

void setLevelName(std::int32_t number, const std::string& name) {
    levelNameTable()[number] = name;
}

void clearLevelTable() {
    levelTable().clear();
}
