#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <utility>

#include "messages/M_SuppressionRecord.h"

// A message-number interval (first, last); it holds the numbers n with
// first <= n <= last, none when first is greater than last.
using M_MessageInterval = std::pair<std::int32_t, std::int32_t>;

// What the message range of a suppression record whose first number is 0
// stands for; the consumers of records differ here.
enum class M_ZeroFirstNumber {
    Skipped,  // no interval
    Kept,     // the interval (0, last)
};

// The interval of a suppression record's message range texts (first,
// last), each read as the runtime's atoi reads it (platform::atoi: leading
// blanks, a sign, digits; 0 when there is no digit; clamped to the int
// range). A last number of 0 with a first that is not 0 stands for the
// first, so the interval holds that one number. A first number of 0 gives
// what zeroFirst says.
std::optional<M_MessageInterval> M_messageIntervalOf(const M_SuppressionRecord::MessageRange& range,
                                                     M_ZeroFirstNumber zeroFirst);

// The order of intervals: by first, then by last.
struct M_IsMessageIntervalLess {
    bool operator()(const M_MessageInterval& a, const M_MessageInterval& b) const { return a < b; }
};

// The message-number intervals of a suppression record's message ranges, in
// the order of M_IsMessageIntervalLess. Equal intervals are stored once;
// intervals are never merged or split, so overlapping ones stay side by side.
class M_MessageRangeSet {
public:
    using Intervals = std::set<M_MessageInterval, M_IsMessageIntervalLess>;
    using const_iterator = Intervals::const_iterator;

    M_MessageRangeSet() = default;

    // Adds the interval of each (first text, last text) pair, in order, as
    // M_messageIntervalOf reads it; a pair whose first number is 0 is
    // skipped.
    void addRecordRanges(const M_SuppressionRecord::MessageRanges& ranges);

    // Adds (number, number), respectively (first, last); returns the stored
    // interval, the one already there when it was present.
    const M_MessageInterval& add(std::int32_t number);
    const M_MessageInterval& add(std::int32_t first, std::int32_t last);

    // Removes (number, number), respectively (first, last); returns how many
    // intervals were removed (0 or 1).
    std::size_t remove(std::int32_t number);
    std::size_t remove(std::int32_t first, std::int32_t last);

    // Whether some interval holds number.
    bool contains(std::int32_t number) const;

    const_iterator begin() const { return m_intervals.begin(); }
    const_iterator end() const { return m_intervals.end(); }
    std::size_t size() const { return m_intervals.size(); }
    bool empty() const { return m_intervals.empty(); }
    void clear() { m_intervals.clear(); }

private:
    Intervals m_intervals;
};
