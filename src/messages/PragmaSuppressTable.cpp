#include "messages/PragmaSuppressTable.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "messages/M_Diagnostic.h"

namespace {

// Message numbers and the parts cut from a range are computed in 64 bits, so
// that number - 1, number + 1 and a cursor behind the last number never wrap
// at the ends of the 32-bit range: a part outside the range is empty.
using Number = std::int64_t;

// The chain starts at location and appends each including location, so its back is the
// primary-file level.
LocationChain locationChain(const U_Location& location) {
    LocationChain chain{location};
    while (chain.back().hasInclLoc())
        chain.push_back(chain.back().inclLoc());
    return chain;
}

// True when a is not after b, comparing from the primary file inward.
bool chainNotAfter(const LocationChain& a, const LocationChain& b) {
    if (a.empty())
        return false;
    // An empty b is an open region end, which every chain precedes.
    if (b.empty())
        return true;
    auto levelA = a.rbegin();
    auto levelB = b.rbegin();
    for (; levelA != a.rend() && levelB != b.rend(); ++levelA, ++levelB) {
        if (!levelA->sameFile(*levelB))
            return true;
        if (levelA->line() != levelB->line())
            return levelA->line() < levelB->line();
    }
    return true;
}

// Compares primary files; every caller passes non-empty chains.
bool samePrimaryFile(const LocationChain& a, const LocationChain& b) {
    return a.back().sameFile(b.back());
}

bool rangeCovers(const PragmaRange& range, const LocationChain& chain) {
    // An open region, with empty end, reaches every later line of its primary file.
    return samePrimaryFile(range.start, chain) && chainNotAfter(range.start, chain) &&
           chainNotAfter(chain, range.end);
}

bool rangesCover(const std::vector<PragmaRange>& ranges, const LocationChain& chain) {
    return std::any_of(ranges.begin(), ranges.end(),
                       [&](const PragmaRange& range) { return rangeCovers(range, chain); });
}

// Opens a region at chain (suppress) or closes the open region of chain's
// primary file; an open region stays as it is, and a close without one does
// nothing.
void openOrCloseRange(std::vector<PragmaRange>& ranges, const LocationChain& chain, bool suppress) {
    // Searched from the newest region back; a region is pushed only when none is open for that
    // primary file, so each list holds at most one open region per primary file.
    const auto open = std::find_if(ranges.rbegin(), ranges.rend(), [&](const PragmaRange& range) {
        return range.end.empty() && samePrimaryFile(range.start, chain);
    });
    if (open != ranges.rend()) {
        if (!suppress)
            open->end = chain;
    } else if (suppress) {
        ranges.push_back(PragmaRange{chain, {}});
    }
}

std::vector<PragmaRange> openedOrClosed(std::vector<PragmaRange> ranges, const LocationChain& chain,
                                        bool suppress) {
    // ranges is a by-value copy, so the caller's list is left as it was.
    openOrCloseRange(ranges, chain, suppress);
    return ranges;
}

// The entry of message in a list of message entries, or the list's end.
template <class Entries>
auto findMessageEntry(Entries& entries, Number message) {
    // Linear scan; the first match is returned.
    return std::find_if(entries.begin(), entries.end(),
                        [&](const PragmaMessageEntry& entry) { return entry.message == message; });
}

// The entry whose range holds message in a list of range entries, or the
// list's end.
template <class Entries>
auto findRangeEntry(Entries& entries, Number message) {
    return std::find_if(entries.begin(), entries.end(), [&](const PragmaMessageRangeEntry& entry) {
        return entry.first <= message && message <= entry.last;
    });
}

}  // namespace

// The lists behind the table: single-number entries sorted by number, range entries sorted by
// first number, and the regions for numbers without an entry.
struct PragmaSuppressTable::Impl {
    std::vector<PragmaMessageEntry> messageEntries;
    std::vector<PragmaMessageRangeEntry> messageRangeEntries;
    std::vector<PragmaRange> allMessagesRanges;

    bool empty() const {
        // An empty table answers every query false without building a chain.
        return messageEntries.empty() && messageRangeEntries.empty() && allMessagesRanges.empty();
    }

    void insertMessage(PragmaMessageEntry entry) {
        // upper_bound places a new entry after any with the same number, keeping the list sorted.
        const auto position = std::upper_bound(
            messageEntries.begin(), messageEntries.end(), entry.message,
            [](std::int32_t message, const PragmaMessageEntry& e) { return message < e.message; });
        messageEntries.insert(position, std::move(entry));
    }

    // Adds an entry for first..last with a copy of ranges: none when the part
    // is empty or reaches outside the 32-bit range, a message entry for one
    // number, a range entry otherwise.
    void addPragmaEntry(Number first, Number last, const std::vector<PragmaRange>& ranges) {
        constexpr Number lowest = std::numeric_limits<std::int32_t>::min();
        constexpr Number highest = std::numeric_limits<std::int32_t>::max();
        // E.g. a cut below first = INT_MIN asks for INT_MIN to INT_MIN - 1, which is empty here
        // instead of wrapping.
        if (last < first || first < lowest || last > highest)
            return;
        if (first == last) {
            insertMessage(PragmaMessageEntry{static_cast<std::int32_t>(first), ranges});
            return;
        }
        const auto position = std::upper_bound(
            messageRangeEntries.begin(), messageRangeEntries.end(), first,
            [](Number value, const PragmaMessageRangeEntry& e) { return value < e.first; });
        messageRangeEntries.insert(
            position, PragmaMessageRangeEntry{static_cast<std::int32_t>(first),
                                              static_cast<std::int32_t>(last), ranges});
    }
};

PragmaSuppressTable::PragmaSuppressTable() : m_impl(std::make_unique<Impl>()) {}

PragmaSuppressTable::~PragmaSuppressTable() = default;

PragmaSuppressTable& PragmaSuppressTable::instance() {
    // Function-local static, created on first use and shared by every caller, including
    // isSuppressedByPragmaTable.
    static PragmaSuppressTable table;
    return table;
}

PragmaSuppressTable::Sequences PragmaSuppressTable::sequences() const {
    return Sequences{m_impl->messageEntries, m_impl->messageRangeEntries,
                     m_impl->allMessagesRanges};
}

void PragmaSuppressTable::pragmaSuppressAll(const U_Location& location, bool suppress) {
    if (!location.isSet())
        return;
    const LocationChain chain = locationChain(location);
    for (PragmaMessageEntry& entry : m_impl->messageEntries)
        openOrCloseRange(entry.ranges, chain, suppress);
    for (PragmaMessageRangeEntry& entry : m_impl->messageRangeEntries)
        openOrCloseRange(entry.ranges, chain, suppress);
    openOrCloseRange(m_impl->allMessagesRanges, chain, suppress);
}

void PragmaSuppressTable::pragmaSuppressMessage(std::uint32_t messageBits,
                                                const U_Location& location, bool suppress) {
    if (!location.isSet())
        return;
    // The bits are reinterpreted as signed to compare with the stored 32-bit numbers.
    const auto message = static_cast<std::int32_t>(messageBits);
    const LocationChain chain = locationChain(location);
    Impl& impl = *m_impl;
    if (const auto entry = findMessageEntry(impl.messageEntries, message);
        entry != impl.messageEntries.end()) {
        // A number with its own entry only has its regions opened or closed.
        openOrCloseRange(entry->ranges, chain, suppress);
        return;
    }
    if (const auto range = findRangeEntry(impl.messageRangeEntries, message);
        range != impl.messageRangeEntries.end()) {
        // Moved out before the erase, since range points into the vector being erased.
        const PragmaMessageRangeEntry removed = std::move(*range);
        impl.messageRangeEntries.erase(range);
        impl.insertMessage(
            PragmaMessageEntry{message, openedOrClosed(removed.ranges, chain, suppress)});
        impl.addPragmaEntry(removed.first, Number{message} - 1, removed.ranges);
        impl.addPragmaEntry(Number{message} + 1, removed.last, removed.ranges);
        return;
    }
    impl.insertMessage(
        PragmaMessageEntry{message, openedOrClosed(impl.allMessagesRanges, chain, suppress)});
}

void PragmaSuppressTable::pragmaSuppressMessageRange(std::int32_t first, std::int32_t last,
                                                     const U_Location& location, bool suppress) {
    // A reversed range or an unset location is ignored.
    if (first > last || !location.isSet())
        return;
    const LocationChain chain = locationChain(location);
    Impl& impl = *m_impl;
    // The numbers from first to last that already have an entry, as pairs.
    std::vector<std::pair<Number, Number>> covered;

    // Single-number entries inside the range are updated in place and recorded as covered.
    for (PragmaMessageEntry& entry : impl.messageEntries) {
        if (entry.message < first || entry.message > last)
            continue;
        openOrCloseRange(entry.ranges, chain, suppress);
        covered.emplace_back(entry.message, entry.message);
    }

    std::vector<PragmaMessageRangeEntry> cut;
    // Range entries wholly inside are updated in place; those over an edge are removed for
    // cutting, and erase returns the next element so the loop does not advance twice.
    for (auto entry = impl.messageRangeEntries.begin(); entry != impl.messageRangeEntries.end();) {
        if (entry->first > last || entry->last < first) {
            ++entry;
        } else if (entry->first >= first && entry->last <= last) {
            openOrCloseRange(entry->ranges, chain, suppress);
            covered.emplace_back(entry->first, entry->last);
            ++entry;
        } else {
            cut.push_back(std::move(*entry));
            entry = impl.messageRangeEntries.erase(entry);
        }
    }
    for (const PragmaMessageRangeEntry& entry : cut) {
        if (entry.first < first)
            impl.addPragmaEntry(entry.first, Number{first} - 1, entry.ranges);
        if (entry.last > last)
            impl.addPragmaEntry(Number{last} + 1, entry.last, entry.ranges);
        const Number insideFirst = std::max(entry.first, first);
        const Number insideLast = std::min(entry.last, last);
        impl.addPragmaEntry(insideFirst, insideLast, openedOrClosed(entry.ranges, chain, suppress));
        covered.emplace_back(insideFirst, insideLast);
    }

    const std::vector<PragmaRange> gapRanges =
        openedOrClosed(impl.allMessagesRanges, chain, suppress);
    std::sort(covered.begin(), covered.end());
    // With covered sorted, each gap before a covered part becomes one entry; e.g. 1..10 with 3 and
    // 6..7 covered gives 1..2, 4..5 and 8..10, and an empty gap is dropped by addPragmaEntry.
    Number cursor = first;
    for (const auto& [coveredFirst, coveredLast] : covered) {
        impl.addPragmaEntry(cursor, coveredFirst - 1, gapRanges);
        cursor = coveredLast + 1;
    }
    if (cursor <= last)
        impl.addPragmaEntry(cursor, last, gapRanges);
}

bool PragmaSuppressTable::isPragmaSuppressed(std::int32_t message,
                                             const U_Location& location) const {
    if (m_impl->empty() || !location.isSet())
        return false;
    const LocationChain chain = locationChain(location);
    const Impl& impl = *m_impl;
    if (const auto entry = findMessageEntry(impl.messageEntries, message);
        entry != impl.messageEntries.end())
        return rangesCover(entry->ranges, chain);
    if (const auto range = findRangeEntry(impl.messageRangeEntries, message);
        range != impl.messageRangeEntries.end())
        return rangesCover(range->ranges, chain);
    return rangesCover(m_impl->allMessagesRanges, chain);
}

bool isSuppressedByPragmaTable(std::uint32_t message, const U_Location& location) {
    return PragmaSuppressTable::instance().isPragmaSuppressed(static_cast<std::int32_t>(message),
                                                              location);
}

bool isSuppressedByPragmaTable(const M_Diagnostic& diagnostic) {
    return isSuppressedByPragmaTable(diagnostic.messageNumber(), diagnostic.location());
}
