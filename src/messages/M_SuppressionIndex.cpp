/*
 * Indexes suppression records of kinds 1 and 2 by message-number interval and by file range, and
 * answers which records cover a diagnostic. addSuppressionRecordToIndex fills three structures
 * together: the set of distinct intervals, the set of files that begin a range, and a map from
 * (interval, range) to the records split by kind. Queries walk the diagnostic's include chain. At
 * each level, forEachEntry skips files that begin no range and rebuilds a sorted interval array
 * with per-node maxima when an add has brought a new interval. It then searches that array for
 * intervals holding the number and scans the map entries of each such interval and file, where
 * coversPosition and isPositionInRange decide the position by kind.
 */
#include "messages/M_SuppressionIndex.h"

#include <algorithm>
#include <climits>
#include <tuple>

namespace {

// The kinds that the index takes, and the slot of each in EntryRecords.
constexpr std::uint32_t kWholeRange = 1;
constexpr std::uint32_t kRangeBegin = 2;

// Any kind other than 1 maps to slot 1; only 1 and 2 reach it, because addSuppressionRecordToIndex
// drops other kinds and the queries pass the two constants.
std::size_t kindSlot(std::uint32_t kind) {
    return kind == kWholeRange ? 0 : 1;
}

}  // namespace

// Orders by interval, then file, then the four coordinates, so all entries of one interval and
// file sit next to each other sorted by position; forEachEntry reaches them with one lower_bound
// from INT_MIN coordinates.
bool M_SuppressionIndex::EntryLess::operator()(const Entry& a, const Entry& b) const {
    if (a.interval != b.interval) {
        return a.interval < b.interval;
    }
    if (!(a.range.file == b.range.file)) {
        return a.range.file < b.range.file;
    }
    return std::tie(a.range.startLine, a.range.startColumn, a.range.endLine, a.range.endColumn) <
           std::tie(b.range.startLine, b.range.startColumn, b.range.endLine, b.range.endColumn);
}

M_SuppressionIndex::M_SuppressionIndex() = default;

M_SuppressionIndex::~M_SuppressionIndex() = default;

void M_SuppressionIndex::clear() {
    m_intervals.clear();
    m_files.clear();
    m_entries.clear();
    m_intervalTree.clear();
    m_greatestLast.clear();
    // An empty interval set matches an empty array, so no rebuild is pending.
    m_treeCurrent = true;
}

void M_SuppressionIndex::buildIntervalTree() const {
    // The array keeps the set's order, which the pruning in forEachInterval depends on.
    m_intervalTree.assign(m_intervals.begin(), m_intervals.end());
    // INT_MIN is only an initial fill: each index is the middle of exactly one build call and is
    // overwritten there.
    m_greatestLast.assign(m_intervalTree.size(), INT_MIN);
    // Bottom-up over the implicit tree whose node for [low, high) is its
    // middle element: a node's value is the greatest last of its range.
    struct Builder {
        const std::vector<M_MessageInterval>& intervals;
        std::vector<std::int32_t>& greatest;
        std::int32_t build(std::size_t low, std::size_t high) {
            if (low >= high) {
                // An empty subrange gives INT_MIN, so it never raises a parent's maximum.
                return INT_MIN;
            }
            // Example: with [1,5], [3,4], [7,9] the root is index 1; index 0 gets 5, index 2 gets
            // 9, and the root gets max(4, 5, 9) = 9.
            const std::size_t middle = low + (high - low) / 2;
            const std::int32_t left = build(low, middle);
            const std::int32_t right = build(middle + 1, high);
            greatest[middle] = std::max({intervals[middle].second, left, right});
            return greatest[middle];
        }
    } builder{m_intervalTree, m_greatestLast};
    builder.build(0, m_intervalTree.size());
    m_treeCurrent = true;
}

template <class Visit>
void M_SuppressionIndex::forEachInterval(std::size_t low, std::size_t high, std::int32_t number,
                                         Visit& visit) const {
    // The depth is the logarithm of the number of intervals.
    if (low >= high) {
        return;
    }
    const std::size_t middle = low + (high - low) / 2;
    // No interval under this node ends at or after number, so none can hold it; with the example
    // above, number 6 prunes index 0, whose maximum is 5.
    if (m_greatestLast[middle] < number) {
        return;
    }
    // The left half is searched first, so intervals are visited in array order.
    forEachInterval(low, middle, number, visit);
    const M_MessageInterval& interval = m_intervalTree[middle];
    // The right half follows this interval in array order and is skipped with it; for number 6,
    // [3,4] is passed over and [7,9] stops here, so nothing is visited.
    if (interval.first > number) {
        return;
    }
    if (number <= interval.second) {
        visit(interval);
    }
    forEachInterval(middle + 1, high, number, visit);
}

template <class Visit>
void M_SuppressionIndex::forEachEntry(std::int32_t number, const U_Filename& file,
                                      Visit visit) const {
    // A file that begins no range has no entry; returning here also avoids a rebuild for it.
    if (m_files.find(file) == m_files.end()) {
        return;
    }
    // The array and maxima are mutable so that this const query can rebuild them after an add
    // brought a new interval.
    if (!m_treeCurrent) {
        buildIntervalTree();
    }
    auto visitInterval = [&](const M_MessageInterval& interval) {
        // INT_MIN coordinates sort at or before every real range of this interval and file, so
        // lower_bound lands on the first of them; the loop ends at the first entry of another
        // interval or file.
        const Entry first{interval, FileRange{file, INT_MIN, INT_MIN, INT_MIN, INT_MIN}};
        for (auto entry = m_entries.lower_bound(first);
             entry != m_entries.end() && entry->first.interval == interval &&
             entry->first.range.file == file;
             ++entry) {
            visit(entry->first, entry->second);
        }
    };
    forEachInterval(0, m_intervalTree.size(), number, visitInterval);
}

namespace {

// The position rule of a kind: any position of the range for kind 1, the
// range's begin alone for kind 2.
bool coversPosition(std::uint32_t kind, std::int32_t line, std::int32_t column,
                    std::int32_t startLine, std::int32_t startColumn, std::int32_t endLine,
                    std::int32_t endColumn) {
    if (!isPositionInRange(line, column, startLine, startColumn, endLine, endColumn)) {
        return false;
    }
    // A kind-2 begin must also pass isPositionInRange, so a begin that falls outside its own
    // computed range matches nothing.
    return kind == kWholeRange || (line == startLine && column == startColumn);
}

}  // namespace

bool M_SuppressionIndex::searchKindEntries(int kind, std::int32_t number,
                                           const U_Location& location) const {
    // Any kind other than 1 or 2 turns both flags off, so the answer is false.
    return searchEntries(kind == kWholeRange, kind == kRangeBegin, number, location);
}

bool M_SuppressionIndex::searchEntries(bool withKind1, bool withKind2, std::int32_t number,
                                       const U_Location& location) const {
    // An index with no added record, or a diagnostic without position, matches nothing.
    if (m_files.empty() || !location.isSet()) {
        return false;
    }
    const auto covers = [](std::uint32_t kind, const EntryRecords& records, std::int32_t line,
                           std::int32_t column, const FileRange& range) {
        // An entry may hold records of one kind only; its empty slot must not produce a match.
        return !records.byKind[kindSlot(kind)].empty() &&
               coversPosition(kind, line, column, range.startLine, range.startColumn,
                              range.endLine, range.endColumn);
    };
    bool found = false;
    // Each level of the include chain is tried with its own file, line and column; the walk stops
    // after the first level that matches.
    for (const U_Location* current = &location; current != nullptr && !found;
         current = current->inclLocIfAny()) {
        const std::int32_t line = current->line();
        const std::int32_t column = current->column();
        forEachEntry(number, current->file(), [&](const Entry& entry, const EntryRecords& records) {
            // Once found is true, the rest of this level's entries are still visited but no longer
            // tested.
            found = found || (withKind1 && covers(kWholeRange, records, line, column, entry.range)) ||
                    (withKind2 && covers(kRangeBegin, records, line, column, entry.range));
        });
    }
    return found;
}

void addSuppressionRecordToIndex(M_SuppressionIndex& index,
                                 const U_RefPtr<M_SuppressionRecord>& record) {
    const std::uint32_t kind = record->kind();
    const U_Location& begin = record->rangeBegin();
    // A record of another kind or without a begin is not indexed and is never reported by any
    // query.
    if ((kind != kWholeRange && kind != kRangeBegin) || !begin.isSet()) {
        return;
    }
    const U_Location& end = record->rangeEnd();
    // Without an end location the range collapses to the begin position.
    const M_SuppressionIndex::FileRange range{begin.file(), begin.line(), begin.column(),
                                              end.isSet() ? end.line() : begin.line(),
                                              end.isSet() ? end.column() : begin.column()};
    index.m_files.insert(range.file);
    // The record's texts become intervals through M_MessageRangeSet; a record that gives none adds
    // its file but no entry.
    M_MessageRangeSet intervals;
    intervals.addRecordRanges(record->messageRanges());
    for (const M_MessageInterval& interval : intervals) {
        // Only a new distinct interval makes the array stale; a repeated one is already in it.
        if (index.m_intervals.insert(interval).second) {
            index.m_treeCurrent = false;
        }
        // Records with the same interval and range share one map value; adding one record twice
        // puts it twice in its slot.
        index.m_entries[M_SuppressionIndex::Entry{interval, range}]
            .byKind[kindSlot(kind)]
            .push_back(record);
    }
}

bool isSuppressedByKind1(const M_SuppressionIndex& index,
                         const U_RefPtr<M_Diagnostic>& diagnostic) {
    return index.searchKindEntries(kWholeRange,
                                   static_cast<std::int32_t>(diagnostic->messageNumber()),
                                   diagnostic->location());
}

bool isSuppressedByKind2(const M_SuppressionIndex& index,
                         const U_RefPtr<M_Diagnostic>& diagnostic) {
    return index.searchKindEntries(kRangeBegin,
                                   static_cast<std::int32_t>(diagnostic->messageNumber()),
                                   diagnostic->location());
}

bool isSuppressedByAnyKind(const M_SuppressionIndex& index,
                           const U_RefPtr<M_Diagnostic>& diagnostic) {
    // Both kinds are tested in a single walk of the include chain.
    return index.searchEntries(true, true, static_cast<std::int32_t>(diagnostic->messageNumber()),
                               diagnostic->location());
}

M_SuppressionRecordSet isSuppressedByIndex(const M_SuppressionIndex& index,
                                           const U_RefPtr<M_Diagnostic>& diagnostic,
                                           bool withKind2) {
    M_SuppressionRecordSet result;
    const std::int32_t number = static_cast<std::int32_t>(diagnostic->messageNumber());
    const U_Location& location = diagnostic->location();
    // Unlike searchEntries, every level is searched and every covering record gathered; the set
    // keeps one copy of a record found at several levels or intervals.
    for (const U_Location* current = location.isSet() ? &location : nullptr; current != nullptr;
         current = current->inclLocIfAny()) {
        const std::int32_t line = current->line();
        const std::int32_t column = current->column();
        index.forEachEntry(
            number, current->file(),
            [&](const M_SuppressionIndex::Entry& entry,
                const M_SuppressionIndex::EntryRecords& records) {
                const M_SuppressionIndex::FileRange& range = entry.range;
                for (std::uint32_t kind : {kWholeRange, kRangeBegin}) {
                    // Kind-1 records are always taken, kind-2 records only with withKind2.
                    if (kind == kRangeBegin && !withKind2) {
                        continue;
                    }
                    const auto& kindRecords = records.byKind[kindSlot(kind)];
                    if (!kindRecords.empty() &&
                        coversPosition(kind, line, column, range.startLine, range.startColumn,
                                       range.endLine, range.endColumn)) {
                        result.insert(kindRecords.begin(), kindRecords.end());
                    }
                }
            });
    }
    return result;
}

bool isPositionInRange(std::int32_t line, std::int32_t column, std::int32_t startLine,
                       std::int32_t startColumn, std::int32_t endLine, std::int32_t endColumn) {
    // Widened, so that the line before an end line of INT_MIN exists.
    std::int64_t effectiveEndLine = endLine;
    bool openEnd = false;
    // Example: start (3, 5), end (6, 0) gives effectiveEndLine 5 with an open end, so (5, 99) is
    // inside and (6, 0) is not; a one-line range never takes this branch, even with end column 0.
    if (startLine != endLine && endColumn == 0) {
        effectiveEndLine = static_cast<std::int64_t>(endLine) - 1;
        openEnd = true;
    }
    if (line < startLine || line > effectiveEndLine) {
        return false;
    }
    if (line == startLine && column >= startColumn) {
        return true;
    }
    // Reached by a middle line, or by the start line before its start column when that line is not
    // the last; either way the position is inside.
    if (line != effectiveEndLine) {
        return true;
    }
    // On the last line an open end takes the whole line; otherwise the limit is endColumn, e.g.
    // start (4, 10), end (4, 20): (4, 3) reaches here and is inside since 3 <= 20.
    return openEnd || column <= endColumn;
}
