#include "app/C_ArgvCache.h"

#include <cstring>

// Builds an argv-style array once from a word list and hands out that same array until clear frees
// it.
char** C_ArgvCache::array(const std::vector<std::string>& words) {
    if (words.empty()) {
        return nullptr;
    }
    // Built only while empty: later calls ignore words until clear.
    if (m_array.empty()) {
        m_strings.reserve(words.size());
        m_array.reserve(words.size() + 1);
        for (const std::string& word : words) {
            std::unique_ptr<char[]> copy(new char[word.size() + 1]);
            std::memcpy(copy.get(), word.c_str(), word.size() + 1);
            m_array.push_back(copy.get());
            m_strings.push_back(std::move(copy));
        }
        m_array.push_back(nullptr);
    }
    return m_array.data();
}

void C_ArgvCache::clear() {
    m_array.clear();
    m_strings.clear();
}
