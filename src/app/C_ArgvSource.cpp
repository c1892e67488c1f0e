/*
 * Hands out a word list one word per call from a cursor that only moves forward, so each word is
 * returned once.
 */
#include "app/C_ArgvSource.h"

#include <utility>

C_ArgvSource::C_ArgvSource(std::vector<std::string> words) : m_words(std::move(words)) {}

C_ArgvSource::C_ArgvSource(int count, const char* const* words) {
    for (int i = 0; i < count; ++i) {
        m_words.emplace_back(words[i]);
    }
}

bool C_ArgvSource::next(bool /*expandVariables*/, std::string& word) {
    if (m_cursor >= m_words.size()) {
        return false;
    }
    word = m_words[m_cursor++];
    return true;
}
