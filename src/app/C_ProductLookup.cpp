/*
 * Maps command-line words to product rows and to option objects. findProduct scans the product
 * table in order. findOptionEntry narrows a sorted option-name table to the run of names sharing
 * the word's first character and picks the longest name matching a prefix of the word. findOption
 * turns that entry into the option object inside args' options through the entry's accessor.
 */
#include "app/C_ProductLookup.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "app/C_CmdArgs.h"
#include "app/C_OptionAccessors.h"
#include "app/C_OptionNameTables.h"
#include "app/C_Options.h"
#include "app/C_ProductTable.h"
#include "util/U_Characters.h"
#include "util/U_Path.h"

namespace {

// Longest word a product name is compared with.
constexpr std::size_t productWordLength = 9;

// The first character of a name as the table is sorted: a signed char.
int firstCharacter(const char* name) {
    // The table is sorted by signed char, so both bound searches must compare the same way; a byte
    // above 127 sorts before every ASCII letter.
    return static_cast<signed char>(name[0]);
}

}  // namespace

int findProduct(const char* word) {
    if (word == nullptr) {
        return -1;
    }
    // strnlen stops after 9 characters, so a longer word is compared by its first 9 only. After
    // the replacement, ZEC++ becomes ZECPP.
    std::string name(word, strnlen(word, productWordLength));
    std::replace(name.begin(), name.end(), '+', 'P');
    for (int index = 0; index < productCount; ++index) {
        if (U_Path::equalNoCase(name, productTable[index].name)) {
            return index;
        }
    }
    return -1;
}

int findOptionEntry(const char* word, int& matchedLength, const C_OptionNameEntry* table,
                    int count) {
    matchedLength = 0;
    if (word == nullptr || table == nullptr || count <= 0) {
        return -1;
    }
    // Only the word's first character is lowered before the search, so a name whose first
    // character is upper case can never be found.
    const int first = static_cast<signed char>(U_lowerCaseByte(word[0]));
    const C_OptionNameEntry* begin = table;
    const C_OptionNameEntry* end = table + count;
    const C_OptionNameEntry* runBegin =
        std::lower_bound(begin, end, first, [](const C_OptionNameEntry& entry, int character) {
            return firstCharacter(entry.name) < character;
        });
    const C_OptionNameEntry* runEnd =
        std::upper_bound(runBegin, end, first, [](int character, const C_OptionNameEntry& entry) {
            return character < firstCharacter(entry.name);
        });
    int found = -1;
    for (const C_OptionNameEntry* entry = runBegin; entry != runEnd; ++entry) {
        const std::size_t length = std::strlen(entry->name);
        // Skipping names no longer than the best so far means a later match of equal length never
        // replaces an earlier one.
        if (static_cast<int>(length) <= matchedLength) {
            continue;
        }
        std::size_t position = 0;
        while (position < length && word[position] != '\0' &&
               U_equalNoCaseByte(word[position], entry->name[position])) {
            ++position;
        }
        // position reaches length only if every character of the name matched. A word shorter than
        // the name stops early at its terminator.
        if (position == length) {
            found = static_cast<int>(entry - table);
            matchedLength = static_cast<int>(length);
        }
    }
    return found;
}

C_OptionBase* findOption(C_CmdArgs& args, const char* word, int& matchedLength,
                         const C_OptionNameEntry* table, int count) {
    U_RefPtr<C_Options> options = args.options();
    int index = findOptionEntry(word, matchedLength, table, count);
    // matchedLength is reset here because findOptionEntry may have set it even when args has no
    // options.
    if (index < 0 || !options.isSet()) {
        matchedLength = 0;
        return nullptr;
    }
    return &applyOptionAccessor(*options, table[index]);
}
