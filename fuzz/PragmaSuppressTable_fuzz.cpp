// Drives the pragma suppression table with fuzzed directives and queries:
// bytes choose opening and closing directives for all messages, one number
// or a range (numbers near 0 and at both ends of the 32-bit range), at
// positions whose include chains run one to three levels over a few files,
// and queries at such positions. After every input that gave a directive the
// invariants must hold: no number in two entries, first < last in range
// entries, entries in order, at most one open region per primary file in
// each list. (An operation that breaks one leaves it broken, so the check
// at the end of the input finds it; libFuzzer's minimising then finds the
// operation.)
//
// The table is process-wide and only grows within one fuzzer process, and
// every directive for all messages adds a region to every list: once the
// table holds more than kSizeBound entries and regions (the all-messages
// list and each entry's regions counted), inputs only query it (each query
// still walks every entry).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "messages/PragmaSuppressTable.h"
#include "util/U_Filename.h"
#include "util/U_Location.h"

class PragmaSuppressTableTestAccess {
public:
    static PragmaSuppressTable::Sequences sequences() {
        return PragmaSuppressTable::instance().sequences();
    }
};

namespace {

constexpr std::size_t kSizeBound = 4096;

class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    bool empty() const { return m_position >= m_size; }
    std::uint8_t next() { return empty() ? 0 : m_data[m_position++]; }

    std::int32_t number() {
        const std::uint8_t selector = next();
        switch (selector >> 6) {
            case 0:
                return static_cast<std::int32_t>(selector % 32);
            case 1:
                return INT32_MAX - static_cast<std::int32_t>(selector % 4);
            case 2:
                return INT32_MIN + static_cast<std::int32_t>(selector % 4);
            default:
                return static_cast<std::int32_t>(selector % 8) - 4;
        }
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_position = 0;
};

const U_Filename& file(std::uint8_t index) {
    static const std::vector<U_Filename> files{
        U_Filename("/src/a.c", "/src/a.c"), U_Filename("/src/b.c", "/src/b.c"),
        U_Filename("/src/h.h", "/src/h.h"), U_Filename("/src/g.h", "/src/g.h")};
    return files[index % files.size()];
}

// A position: a primary file (a.c or b.c), then up to two header levels.
U_Location position(Bytes& bytes) {
    const std::uint8_t shape = bytes.next();
    U_Location location = U_Location::create(file(shape & 1), bytes.next() % 16, 0);
    for (int level = 0; level < (shape >> 1) % 3; ++level) {
        location = U_Location::create(location, file(2 + (bytes.next() & 1)), bytes.next() % 16, 0);
    }
    return location;
}

void checkInvariants() {
    const auto sequences = PragmaSuppressTableTestAccess::sequences();
    std::vector<std::pair<std::int64_t, std::int64_t>> spans;
    std::vector<const std::vector<PragmaRange>*> lists{&sequences.allMessagesRanges};
    for (const PragmaMessageEntry& entry : sequences.messageEntries) {
        spans.emplace_back(entry.message, entry.message);
        lists.push_back(&entry.ranges);
    }
    for (const PragmaMessageRangeEntry& entry : sequences.messageRangeEntries) {
        if (entry.first >= entry.last)
            std::abort();
        spans.emplace_back(entry.first, entry.last);
        lists.push_back(&entry.ranges);
    }
    if (!std::is_sorted(sequences.messageEntries.begin(), sequences.messageEntries.end(),
                        [](const auto& a, const auto& b) { return a.message < b.message; }) ||
        !std::is_sorted(sequences.messageRangeEntries.begin(), sequences.messageRangeEntries.end(),
                        [](const auto& a, const auto& b) { return a.first < b.first; })) {
        std::abort();
    }
    std::sort(spans.begin(), spans.end());
    for (std::size_t index = 1; index < spans.size(); ++index) {
        if (spans[index - 1].second >= spans[index].first)
            std::abort();
    }
    for (const std::vector<PragmaRange>* list : lists) {
        for (std::uint8_t primary = 0; primary < 2; ++primary) {
            const auto open = std::count_if(list->begin(), list->end(), [&](const PragmaRange& r) {
                return r.end.empty() && r.start.back().file() == file(primary);
            });
            if (open > 1)
                std::abort();
        }
    }
}

// The entries and the regions of every list.
std::size_t tableSize() {
    const auto sequences = PragmaSuppressTableTestAccess::sequences();
    std::size_t size = sequences.allMessagesRanges.size() + sequences.messageEntries.size() +
                       sequences.messageRangeEntries.size();
    for (const PragmaMessageEntry& entry : sequences.messageEntries) {
        size += entry.ranges.size();
    }
    for (const PragmaMessageRangeEntry& entry : sequences.messageRangeEntries) {
        size += entry.ranges.size();
    }
    return size;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PragmaSuppressTable& table = PragmaSuppressTable::instance();
    Bytes bytes(data, size);
    bool changed = false;
    while (!bytes.empty()) {
        const std::uint8_t operation = bytes.next();
        const bool suppress = (operation & 0x10) != 0;
        const bool mayGrow = operation % 4 != 3 && tableSize() <= kSizeBound;
        changed = changed || mayGrow;
        switch (operation % 4) {
            case 0:
                if (mayGrow)
                    table.pragmaSuppressAll(position(bytes), suppress);
                break;
            case 1:
                if (mayGrow) {
                    const std::int32_t message = bytes.number();
                    table.pragmaSuppressMessage(static_cast<std::uint32_t>(message),
                                                position(bytes), suppress);
                }
                break;
            case 2:
                if (mayGrow) {
                    const std::int32_t first = bytes.number();
                    const std::int32_t last = bytes.number();
                    table.pragmaSuppressMessageRange(first, last, position(bytes), suppress);
                }
                break;
            default: {
                const std::int32_t message = bytes.number();
                const U_Location where = position(bytes);
                if (table.isPragmaSuppressed(message, where) !=
                    table.isPragmaSuppressed(message, where)) {
                    std::abort();
                }
                break;
            }
        }
    }
    if (changed) {
        checkInvariants();
    }
    return 0;
}
