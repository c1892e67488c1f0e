/*
 * Lines are stored as spans over one byte buffer: insert appends the bytes and marks the sorted
 * views stale, and sortedLines rebuilds, sorts and deduplicates those views only when it is read.
 */
#include "driver/TrellanLineSet.h"

#include <algorithm>

#include "driver/Utf16TextOrder.h"

void TrellanLineSet::insert(std::string_view line) {
    m_spans.push_back(Span{m_bytes.size(), line.size()});
    m_bytes.append(line);
    m_sortedIsCurrent = false;
}

void TrellanLineSet::clear() {
    m_bytes.clear();
    m_spans.clear();
    m_sorted.clear();
    // The cleared m_sorted already matches the empty set, so nothing needs rebuilding.
    m_sortedIsCurrent = true;
}

const std::vector<std::string_view>& TrellanLineSet::sortedLines() {
    if (!m_sortedIsCurrent) {
        // The views are made only now: m_bytes may have moved while it grew.
        m_sorted.clear();
        for (const Span& span : m_spans) {
            m_sorted.emplace_back(m_bytes.data() + span.offset, span.size);
        }
        std::sort(m_sorted.begin(), m_sorted.end(), Utf16TextLess());
        // std::unique drops only adjacent repeats, which the sort has just grouped: b, a, b sorts
        // to a, b, b and leaves a, b.
        m_sorted.erase(std::unique(m_sorted.begin(), m_sorted.end()), m_sorted.end());
        m_sortedIsCurrent = true;
    }
    return m_sorted;
}
