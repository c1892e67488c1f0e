#pragma once

#include <string>
#include <vector>

#include "app/C_ArgvCache.h"
#include "app/C_OptionBase.h"

// A list of words held exactly as read. Each occurrence appends its whole
// value text as one word (nothing is split at commas or blanks); occurrences
// accumulate in their order.
class C_OptionStringList : public C_OptionBase {
public:
    using const_iterator = std::vector<std::string>::const_iterator;

    // Empty.
    explicit C_OptionStringList(std::string name);
    C_OptionStringList(const C_OptionStringList&) = default;
    C_OptionStringList& operator=(const C_OptionStringList&) = default;

    const std::vector<std::string>& values() const { return m_values; }
    const_iterator begin() const { return m_values.begin(); }
    const_iterator end() const { return m_values.end(); }
    bool isEmpty() const { return m_values.empty(); }

    // The words as an argv-style array (copies, null pointer at the end); null
    // for an empty list. Owned by the option; valid until the list changes.
    char** argv();
    // Clears the list, then appends each word of the null-terminated array; a
    // null pointer leaves the list empty.
    void setValues(const char* const* words);
    // Replaces the list.
    void setValues(const std::vector<std::string>& words);
    // Replaces the word at position (an iterator of this list).
    void replace(const_iterator position, const std::string& word);

    // Every word followed by ", ", the last one included; "" when empty.
    std::string valueText() const override;
    // Empties the list.
    void resetToDefault() override;
    // Throws C_ValueExpectedException when in has nothing left.
    bool parse(std::istream& in, const bool& inlineValue) override;

private:
    std::vector<std::string> m_values;
    C_ArgvCache m_argv;
};
