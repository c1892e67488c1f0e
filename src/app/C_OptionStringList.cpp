/*
 * Keeps a list of words together with an argv-style array held in m_argv. Every member that
 * changes m_values clears m_argv, so argv() never hands out an array built from older words.
 */
#include "app/C_OptionStringList.h"

#include <utility>

C_OptionStringList::C_OptionStringList(std::string name) : C_OptionBase(std::move(name)) {}

char** C_OptionStringList::argv() {
    return m_argv.array(m_values);
}

void C_OptionStringList::setValues(const char* const* words) {
    m_argv.clear();
    m_values.clear();
    if (words == nullptr) {
        return;
    }
    for (; *words != nullptr; ++words) {
        // Each C string is copied into its own std::string, so the caller's array may go away
        // afterwards.
        m_values.emplace_back(*words);
    }
}

void C_OptionStringList::setValues(const std::vector<std::string>& words) {
    m_argv.clear();
    m_values = words;
}

void C_OptionStringList::replace(const_iterator position, const std::string& word) {
    m_argv.clear();
    // The const_iterator is turned into an index so that the element can be written. position must
    // point into this list and must not be end().
    m_values[static_cast<std::size_t>(position - m_values.cbegin())] = word;
}

std::string C_OptionStringList::valueText() const {
    std::string text;
    for (const std::string& word : m_values) {
        text += word;
        text += ", ";
    }
    return text;
}

void C_OptionStringList::resetToDefault() {
    m_argv.clear();
    m_values.clear();
}

bool C_OptionStringList::parse(std::istream& in, const bool& /*inlineValue*/) {
    // The word is read before the cache is cleared, so if readOptionValue throws, both the cache
    // and the list are left unchanged.
    std::string word = readOptionValue(in);
    m_argv.clear();
    m_values.push_back(std::move(word));
    return true;
}
