#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "util/U_Location.h"

class M_Diagnostic;

// A source position with its include chain: element 0 is the position
// itself, each further element the include location of the one before, the
// last the position in the primary file. Never empty for a set location.
using LocationChain = std::vector<U_Location>;

// One region of source text in which messages are switched off; end is
// empty while the region is open.
struct PragmaRange {
    LocationChain start;
    LocationChain end;
};

// The regions that apply to one message number.
struct PragmaMessageEntry {
    std::int32_t message = 0;
    std::vector<PragmaRange> ranges;
};

// The regions that apply to every message number from first to last (first
// less than last).
struct PragmaMessageRangeEntry {
    std::int32_t first = 0;
    std::int32_t last = 0;
    std::vector<PragmaRange> ranges;
};

// The process-wide record of the regions that suppression directives in the
// analysed sources switch messages off in: regions for all messages, for one
// message number, or for a range of numbers. Message numbers compare as
// signed 32-bit values.
//
// A region belongs to the primary file of the directive that opened it: it
// covers only positions whose primary-file location lies in that file, and a
// closing directive closes only the open region of its own primary file. So a
// region left open at the end of one source never reaches into another.
// Within one primary file, positions compare outermost level first: at the
// first level where both chains name the same file and the lines differ, the
// smaller line comes first; equal lines go on inward; a chain that runs out,
// or a level in another file, makes each position "not after" the other.
// Columns play no part.
//
// Invariants: no message number lies in two entries; a range entry has
// first < last; every entry's region list is the complete history of its
// numbers (an entry starts with a copy of the list that applied before), in
// opening order, with at most one open region per primary file.
//
// The operations keep copies of locations only. An unset location (no
// position) lies in no region: a directive at one changes nothing and a query
// for one answers false. Not thread-safe. Allocation failure throws std::bad_alloc and leaves
// the table as far as the operation got.
class PragmaSuppressTable {
public:
    // The one table of the process, created empty on first use and destroyed
    // at process exit.
    static PragmaSuppressTable& instance();

    PragmaSuppressTable(const PragmaSuppressTable&) = delete;
    PragmaSuppressTable& operator=(const PragmaSuppressTable&) = delete;
    ~PragmaSuppressTable();

    // A directive for all messages at location: suppress true opens a region
    // in every list (entries' and the all-messages list), false closes one.
    void pragmaSuppressAll(const U_Location& location, bool suppress);
    // The same for one message number (its 32 bits taken as signed); a range
    // entry that holds it is cut around it.
    void pragmaSuppressMessage(std::uint32_t message, const U_Location& location, bool suppress);
    // The same for every number from first to last; afterwards each of them
    // has exactly one entry, and numbers outside keep their lists. A range
    // with first greater than last changes nothing.
    void pragmaSuppressMessageRange(std::int32_t first, std::int32_t last,
                                    const U_Location& location, bool suppress);
    // Whether message at location lies in a suppressed region. Changes
    // nothing; false at once while the table is empty.
    bool isPragmaSuppressed(std::int32_t message, const U_Location& location) const;

private:
    friend class PragmaSuppressTableTestAccess;

    // The three sequences, for tests: views valid until the next operation.
    struct Sequences {
        const std::vector<PragmaMessageEntry>& messageEntries;
        const std::vector<PragmaMessageRangeEntry>& messageRangeEntries;
        const std::vector<PragmaRange>& allMessagesRanges;
    };
    Sequences sequences() const;

    PragmaSuppressTable();

    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// Whether the process-wide table switches message off at location (the
// message number's 32 bits taken as signed). The one query through which a
// message is tested against the table.
bool isSuppressedByPragmaTable(std::uint32_t message, const U_Location& location);
// The same for the diagnostic's message at the diagnostic's location; what
// the diagnostic's own flags say is left to the caller.
bool isSuppressedByPragmaTable(const M_Diagnostic& diagnostic);
