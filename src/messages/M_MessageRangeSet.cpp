/*
 * Reads the message ranges of suppression records into intervals and keeps them in an ordered set;
 * contains walks that set in order of first numbers and stops as soon as it can.
 */
#include "messages/M_MessageRangeSet.h"

#include "platform/Strings.h"

std::optional<M_MessageInterval> M_messageIntervalOf(const M_SuppressionRecord::MessageRange& range,
                                                     M_ZeroFirstNumber zeroFirst) {
    const std::int32_t first = platform::atoi(range.first.c_str());
    if (first == 0 && zeroFirst == M_ZeroFirstNumber::Skipped) {
        return std::nullopt;
    }
    const std::int32_t last = platform::atoi(range.second.c_str());
    // Worked cases: ("5","") gives (5,5) and ("5","9") gives (5,9). With Kept, ("0","9") gives
    // (0,9) and ("0","") gives (0,0).
    return M_MessageInterval(first, first != 0 && last == 0 ? first : last);
}

void M_MessageRangeSet::addRecordRanges(const M_SuppressionRecord::MessageRanges& ranges) {
    for (const M_SuppressionRecord::MessageRange& range : ranges) {
        if (const auto interval = M_messageIntervalOf(range, M_ZeroFirstNumber::Skipped)) {
            add(interval->first, interval->second);
        }
    }
}

const M_MessageInterval& M_MessageRangeSet::add(std::int32_t number) {
    return add(number, number);
}

const M_MessageInterval& M_MessageRangeSet::add(std::int32_t first, std::int32_t last) {
    // emplace leaves an equal interval in place, and the returned iterator points at the stored
    // interval either way.
    return *m_intervals.emplace(first, last).first;
}

std::size_t M_MessageRangeSet::remove(std::int32_t number) {
    return remove(number, number);
}

std::size_t M_MessageRangeSet::remove(std::int32_t first, std::int32_t last) {
    return m_intervals.erase(M_MessageInterval(first, last));
}

bool M_MessageRangeSet::contains(std::int32_t number) const {
    for (const M_MessageInterval& interval : m_intervals) {
        // Intervals are sorted by first, so once a first exceeds number no later interval can hold
        // it. Every overlapping interval before that point is checked by its last; for example, in
        // {(1,10),(3,4)}, 7 is found in (1,10).
        if (interval.first > number) {
            return false;
        }
        if (number <= interval.second) {
            return true;
        }
    }
    return false;
}
