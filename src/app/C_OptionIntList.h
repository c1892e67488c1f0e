#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/C_OptionBase.h"

// A list of numbers and number ranges ("1-3,7"). Occurrences accumulate in
// their order; duplicates stay; nothing is sorted. A range spanning more than
// 20000 numbers is cut to its first 20000, with a WARNING on standard error.
class C_OptionIntList : public C_OptionBase {
public:
    using const_iterator = std::vector<std::int32_t>::const_iterator;

    // Empty.
    explicit C_OptionIntList(std::string name);
    // A copy starts without the terminated array.
    C_OptionIntList(const C_OptionIntList& other);
    C_OptionIntList& operator=(const C_OptionIntList& other);

    const std::vector<std::int32_t>& values() const { return m_values; }
    const_iterator begin() const { return m_values.begin(); }
    const_iterator end() const { return m_values.end(); }
    bool isEmpty() const { return m_values.empty(); }

    // Clears the list, then appends each number before the terminating 0; a
    // null pointer leaves the list empty.
    void setValues(const std::int32_t* numbers);
    // Replaces the list.
    void setValues(const std::vector<std::int32_t>& numbers);

    // Null for an empty list; otherwise the values followed by -1 (no second
    // -1 when the last value already is -1). The list itself is not changed:
    // the array is a cache, valid until the list next changes.
    const std::int32_t* terminatedArray() const;

    // Maximal runs of consecutive increasing values, "a-b" for a run of two
    // or more, separated by one blank: 1 2 3 5 7 8 gives "1-3 5 7-8".
    std::string valueText() const override;
    // Empties the list.
    void resetToDefault() override;
    // Appends the numbers of the value text. Throws C_ValueExpectedException
    // when in has nothing left.
    bool parse(std::istream& in, const bool& inlineValue) override;

private:
    void changed() { m_terminated.clear(); }

    std::vector<std::int32_t> m_values;
    mutable std::vector<std::int32_t> m_terminated;
};
