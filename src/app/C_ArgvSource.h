#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "app/C_ArgsSource.h"

// The command-line words as an argument source: each word once, in order,
// empty words included.
class C_ArgvSource : public C_ArgsSource {
public:
    // Copies the words.
    explicit C_ArgvSource(std::vector<std::string> words);
    // Copies count C strings in order.
    C_ArgvSource(int count, const char* const* words);

    // The word at the cursor (the flag is not used); false after the last.
    bool next(bool expandVariables, std::string& word) override;

private:
    std::vector<std::string> m_words;
    std::size_t m_cursor = 0;
};
