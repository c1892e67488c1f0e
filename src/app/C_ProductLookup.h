#pragma once

class C_CmdArgs;
class C_OptionBase;
struct C_OptionNameEntry;

// The product row that word names: at most its first 9 characters are
// compared, '+' read as 'P' (ZEC++ names ZECPP), whole and with A-Z case
// ignored, against the product names in table order. Returns the row index,
// or -1 when no row matches (also for a null word).
int findProduct(const char* word);

// The entry of an option-name table (count entries, sorted by their names'
// bytes) whose name is the longest prefix of word, A-Z case ignored, among
// the names that begin with word's first character made lower case; an entry
// no longer than an earlier candidate does not replace it. Returns its index
// and sets matchedLength to the name's length, or returns -1 with
// matchedLength 0. The rest of the word after the name is the option's inline
// value.
int findOptionEntry(const char* word, int& matchedLength, const C_OptionNameEntry* table,
                    int count);

// The option object of args' options that the entry found by findOptionEntry
// leads to, or null (matchedLength 0) when none matches or args has no
// options.
C_OptionBase* findOption(C_CmdArgs& args, const char* word, int& matchedLength,
                         const C_OptionNameEntry* table, int count);
