#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "messages/M_Level.h"

// The process-wide level tables that the message files fill.
//
// M_LevelTable maps a level key to its number and description; an entry made
// by one setter alone starts with number 0 and an empty description.
// M_LevelNameTable maps a level number to its display name. Both are
// function-local statics, built on first use and kept until the process ends;
// only clearLevelTable (the reload of the catalogue) empties the first. Not
// locked: one thread only.

using M_LevelTable = std::map<M_Level, std::pair<std::int32_t, std::string>>;
using M_LevelNameTable = std::map<std::int32_t, std::string>;

// The one table of each kind.
M_LevelTable& levelTable();
M_LevelNameTable& levelNameTable();

// The number of the key's entry; 99 when the key has none (no entry is made).
std::int32_t levelNumber(const M_Level& level);
// The entry's description when the key has an entry with a description that
// is not empty; otherwise the key's own name.
std::string levelDescription(const M_Level& level);
// The display name of a level number. A number without entry receives an
// entry with an empty name, and the result is then empty.
std::string levelName(std::int32_t number);
// levelName(levelNumber(level)).
std::string levelName(const M_Level& level);

// Set that field of the key's entry, making the entry when it is missing.
void setLevelNumber(const M_Level& level, std::int32_t number);
void setLevelDescription(const M_Level& level, const std::string& description);
// Maps number to its display name, replacing an earlier one.
void setLevelName(std::int32_t number, const std::string& name);

// Empties M_LevelTable (M_LevelNameTable is kept).
void clearLevelTable();
