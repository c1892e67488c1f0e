#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <unordered_set>
#include <vector>

#include "messages/M_Diagnostic.h"
#include "messages/M_MessageRangeSet.h"
#include "messages/M_SuppressionRecord.h"
#include "util/U_Filename.h"
#include "util/U_Location.h"
#include "util/U_Ref.h"

// The records that a set of suppressions covers, in the order of U_RefPtr's
// less-than: the order in which the records were created (the system kept
// them in address order), so the same in every run. No record twice.
using M_SuppressionRecordSet = std::set<U_RefPtr<M_SuppressionRecord>>;

// The suppression records of one error file, indexed so that the records
// covering a diagnostic are found quickly. A record covers a diagnostic when
// one of its message-number intervals (M_MessageRangeSet) holds the
// diagnostic's number and its line and column range holds the position of the
// diagnostic's location or of one of the locations that include it (their own
// file, line and column; an HL location is not consulted). Only kinds 1 and 2
// are indexed: a kind-1 record covers every position of its range, a kind-2
// record only the position where its range begins.
//
// Each distinct interval is stored once, however many numbers it holds and
// however many records share it; the intervals holding a number are found by
// a search over the intervals, not by one element per number. The index holds
// a counted reference to each record it takes. Filled once, then queried;
// not copyable.
class M_SuppressionIndex {
public:
    M_SuppressionIndex();
    M_SuppressionIndex(const M_SuppressionIndex&) = delete;
    M_SuppressionIndex& operator=(const M_SuppressionIndex&) = delete;
    ~M_SuppressionIndex();

    // Empties the index, releasing its records.
    void clear();

private:
    // One distinct line range of one file.
    struct FileRange {
        U_Filename file;
        std::int32_t startLine, startColumn, endLine, endColumn;
    };
    // One interval of a record's set together with the record's range.
    struct Entry {
        M_MessageInterval interval;
        FileRange range;
    };
    struct EntryLess {
        bool operator()(const Entry& a, const Entry& b) const;
    };
    // The records of one entry, apart by kind (index 0 kind 1, index 1 kind 2).
    struct EntryRecords {
        std::vector<U_RefPtr<M_SuppressionRecord>> byKind[2];
    };
    using Entries = std::map<Entry, EntryRecords, EntryLess>;

    // Calls visit(entry, records) for every entry of file and of an interval
    // holding number.
    template <class Visit>
    void forEachEntry(std::int32_t number, const U_Filename& file, Visit visit) const;
    // Makes m_intervalTree reflect m_intervals.
    void buildIntervalTree() const;
    template <class Visit>
    void forEachInterval(std::size_t low, std::size_t high, std::int32_t number,
                         Visit& visit) const;
    // Whether an entry of kind (1 or 2) covers number at location or one of
    // the locations that include it.
    bool searchKindEntries(int kind, std::int32_t number, const U_Location& location) const;
    // The same for either kind (withKind1, withKind2) in one walk of the
    // include chain.
    bool searchEntries(bool withKind1, bool withKind2, std::int32_t number,
                       const U_Location& location) const;

    friend void addSuppressionRecordToIndex(M_SuppressionIndex& index,
                                            const U_RefPtr<M_SuppressionRecord>& record);
    friend bool isSuppressedByKind1(const M_SuppressionIndex& index,
                                    const U_RefPtr<M_Diagnostic>& diagnostic);
    friend bool isSuppressedByKind2(const M_SuppressionIndex& index,
                                    const U_RefPtr<M_Diagnostic>& diagnostic);
    friend bool isSuppressedByAnyKind(const M_SuppressionIndex& index,
                                      const U_RefPtr<M_Diagnostic>& diagnostic);
    friend M_SuppressionRecordSet isSuppressedByIndex(const M_SuppressionIndex& index,
                                                      const U_RefPtr<M_Diagnostic>& diagnostic,
                                                      bool withKind2);

    // Every distinct interval of every record added.
    std::set<M_MessageInterval, M_IsMessageIntervalLess> m_intervals;
    struct FileHash {
        std::size_t operator()(const U_Filename& file) const {
            return static_cast<std::size_t>(file.fullPathHandle().hashValue());
        }
    };

    // The files that begin a record's range; asked for every level of every
    // diagnostic's include chain.
    std::unordered_set<U_Filename, FileHash> m_files;
    Entries m_entries;
    // m_intervals as a sorted array with, for each node of the implicit
    // balanced tree over it, the greatest last number below that node.
    mutable std::vector<M_MessageInterval> m_intervalTree;
    mutable std::vector<std::int32_t> m_greatestLast;
    mutable bool m_treeCurrent = true;
};

// Adds record when its kind is 1 or 2 (any other kind, and a record whose
// range begin is unset, is skipped). Its range runs from its begin location
// to its end location, or covers the begin position alone when it has no
// end. Records with equal ranges share them; a record whose message ranges
// give no interval can never match.
void addSuppressionRecordToIndex(M_SuppressionIndex& index,
                                 const U_RefPtr<M_SuppressionRecord>& record);

// Whether a kind-1 record covers the diagnostic.
bool isSuppressedByKind1(const M_SuppressionIndex& index, const U_RefPtr<M_Diagnostic>& diagnostic);
// Whether a kind-2 record covers the diagnostic: the position is exactly the
// record's range begin.
bool isSuppressedByKind2(const M_SuppressionIndex& index, const U_RefPtr<M_Diagnostic>& diagnostic);
// isSuppressedByKind1, else isSuppressedByKind2.
bool isSuppressedByAnyKind(const M_SuppressionIndex& index,
                           const U_RefPtr<M_Diagnostic>& diagnostic);

// Every record that covers the diagnostic (kind-2 records only when withKind2
// is true); empty for a diagnostic without location.
M_SuppressionRecordSet isSuppressedByIndex(const M_SuppressionIndex& index,
                                           const U_RefPtr<M_Diagnostic>& diagnostic,
                                           bool withKind2);

// Whether (line, column) lies in the range from (startLine, startColumn) to
// (endLine, endColumn). A multi-line range whose end column is 0 ends with
// the whole line before its end line. The start column never excludes a
// position; on the last line of a multi-line range a position is inside up
// to the end column; a range on one line holds that whole line. Every value
// is accepted, with no overflow.
bool isPositionInRange(std::int32_t line, std::int32_t column, std::int32_t startLine,
                       std::int32_t startColumn, std::int32_t endLine, std::int32_t endColumn);
