/*
 * Keeps a number list plus a lazily built copy of it ending in -1. Every member that changes
 * m_values calls changed() to empty that copy, so terminatedArray rebuilds it from the current
 * list on its next call.
 */
#include "app/C_OptionIntList.h"

#include <utility>

#include "util/U_NumberRanges.h"
#include "util/U_StringUtils.h"

C_OptionIntList::C_OptionIntList(std::string name) : C_OptionBase(std::move(name)) {}

C_OptionIntList::C_OptionIntList(const C_OptionIntList& other)
    : C_OptionBase(other), m_values(other.m_values) {}

C_OptionIntList& C_OptionIntList::operator=(const C_OptionIntList& other) {
    C_OptionBase::operator=(other);
    m_values = other.m_values;
    // The cache still holds the old list, so it has to be dropped here.
    changed();
    return *this;
}

void C_OptionIntList::setValues(const std::int32_t* numbers) {
    m_values.clear();
    changed();
    if (numbers == nullptr) {
        return;
    }
    // A 0 ends the input, so this overload can never store a 0.
    for (; *numbers != 0; ++numbers) {
        m_values.push_back(*numbers);
    }
}

void C_OptionIntList::setValues(const std::vector<std::int32_t>& numbers) {
    m_values = numbers;
    changed();
}

const std::int32_t* C_OptionIntList::terminatedArray() const {
    if (m_values.empty()) {
        return nullptr;
    }
    // A built cache is never empty, because m_values is non-empty here. An empty cache therefore
    // always means the list changed.
    if (m_terminated.empty()) {
        m_terminated.reserve(m_values.size() + 1);
        m_terminated = m_values;
        // For example, 4 5 gives 4 5 -1, but 4 -1 stays 4 -1.
        if (m_terminated.back() != -1) {
            m_terminated.push_back(-1);
        }
    }
    return m_terminated.data();
}

std::string C_OptionIntList::valueText() const {
    std::string text;
    std::size_t first = 0;
    while (first < m_values.size()) {
        std::size_t last = first;
        // Widening to 64 bits keeps INT32_MAX + 1 from overflowing. Duplicates break runs: 7 8 8 9
        // gives "7-8 8-9".
        while (last + 1 < m_values.size() && static_cast<std::int64_t>(m_values[last + 1]) ==
                                                 static_cast<std::int64_t>(m_values[last]) + 1) {
            ++last;
        }
        if (!text.empty()) {
            text += ' ';
        }
        text += U_intToString(m_values[first]);
        if (last > first) {
            text += '-';
            text += U_intToString(m_values[last]);
        }
        first = last + 1;
    }
    return text;
}

void C_OptionIntList::resetToDefault() {
    m_values.clear();
    changed();
}

bool C_OptionIntList::parse(std::istream& in, const bool& /*inlineValue*/) {
    // The text is read first, so if readOptionValue throws, the list and cache stay unchanged.
    const std::string text = readOptionValue(in);
    changed();
    U_parseNumberRanges(text, m_values);
    return true;
}
