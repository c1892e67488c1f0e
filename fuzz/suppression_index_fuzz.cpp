// Drives the suppression index with fuzzed records and diagnostics: kinds,
// ranges with any line and column values, message-range texts of any bytes,
// include chains and message numbers across the whole range. Every answer of
// the tag store's suppression queries is checked against a plain scan of the
// records; none may crash or trip a sanitizer.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "messages/M_Diagnostic.h"
#include "messages/M_SuppressionRecord.h"
#include "messages/M_TagStore.h"
#include "util/U_Filename.h"
#include "util/U_Location.h"

namespace {

// Reads the fuzz input front to back as a stream of draws; once it runs out, every draw gives 0,
// so the record and diagnostic loops still end and every value stays defined.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    bool empty() const { return m_position >= m_size; }
    std::uint8_t next() { return empty() ? 0 : m_data[m_position++]; }

    // Mostly small values near the numbers the records use, sometimes any
    // 32-bit value.
    std::int32_t value() {
        // A selector with both top bits set (0xC0 to 0xFF) takes the next four bytes, big-endian,
        // as any 32-bit value. Any other selector gives selector % 24 - 4, from -4 to 19. For
        // example, 0x05 gives 1 and 0x30 gives -4.
        const std::uint8_t selector = next();
        if ((selector & 0xC0) == 0xC0) {
            std::uint32_t raw = 0;
            for (int index = 0; index < 4; ++index) {
                raw = raw << 8 | next();
            }
            return static_cast<std::int32_t>(raw);
        }
        return static_cast<std::int32_t>(selector % 24) - 4;
    }

    // A number text: digits, signs and blanks mostly, any byte sometimes.
    std::string numberText() {
        // sizeof counts the terminating NUL, so the subtraction leaves the 22 visible characters.
        // Lengths run from 0 to 12.
        static const char kAlphabet[] = "0123456789012345+- \t9x";
        std::string text;
        for (std::size_t length = next() % 13; length > 0; --length) {
            const std::uint8_t byte = next();
            // A byte with bit 7 set adds its low seven bits, so any byte from 0 to 127 can appear.
            text += (byte & 0x80) != 0 ? static_cast<char>(byte & 0x7F)
                                       : kAlphabet[byte % (sizeof kAlphabet - 1)];
        }
        return text;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_position = 0;
};

// Three fixed files that records and locations pick from by index. The list is built once, on
// first use.
const std::vector<U_Filename>& files() {
    static const std::vector<U_Filename> files = {
        U_Filename("/f/a.c", "a.c"), U_Filename("/f/b.h", "b.h"), U_Filename("/f/c.h", "c.h")};
    return files;
}

// The runtime's atoi, written apart from the index's own reader: strtol
// clamped to the int range.
std::int32_t referenceAtoi(const std::string& text) {
    // strtol gives 0 for text without digits. The clamp then maps wider results into int, so
    // "99999999999" reads as INT32_MAX on a 64-bit long.
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (value > INT32_MAX) {
        return INT32_MAX;
    }
    if (value < INT32_MIN) {
        return INT32_MIN;
    }
    return static_cast<std::int32_t>(value);
}

// A pair whose first text reads 0 is skipped, and a last that reads 0 makes the pair a single
// number. ("12", "") holds only 12, ("5", "9") holds 7, and ("0", "9") holds nothing.
bool referenceHoldsNumber(const M_SuppressionRecord& record, std::int32_t number) {
    for (const auto& [firstText, lastText] : record.messageRanges()) {
        const std::int64_t first = referenceAtoi(firstText);
        std::int64_t last = referenceAtoi(lastText);
        if (first == 0) {
            continue;
        }
        if (last == 0) {
            last = first;
        }
        if (first <= number && number <= last) {
            return true;
        }
    }
    return false;
}

bool referenceInRange(std::int64_t line, std::int64_t column, std::int64_t startLine,
                      std::int64_t startColumn, std::int64_t endLine, std::int64_t endColumn,
                      bool exact) {
    if (exact && (line != startLine || column != startColumn)) {
        return false;
    }
    const bool open = startLine != endLine && endColumn == 0;
    const std::int64_t lastLine = open ? endLine - 1 : endLine;
    if (line < startLine || line > lastLine) {
        return false;
    }
    if (line == startLine && column >= startColumn) {
        return true;
    }
    return line != lastLine || open || column <= endColumn;
}

// Whether record covers number at location itself (not its includers).
bool referenceCovers(const M_SuppressionRecord& record, std::int32_t number,
                     const U_Location& location) {
    // An unset end makes the range the begin point alone, and the location must lie in the begin's
    // file.
    const U_Location& begin = record.rangeBegin();
    const U_Location& end = record.rangeEnd();
    if (!(begin.file() == location.file()) || !referenceHoldsNumber(record, number)) {
        return false;
    }
    return referenceInRange(location.line(), location.column(), begin.line(), begin.column(),
                            end.isSet() ? end.line() : begin.line(),
                            end.isSet() ? end.column() : begin.column(), record.kind() == 2);
}

void check(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes bytes(data, size);
    // Bit 0 of the first byte decides whether the store accepts kind-2 records. The reference scan
    // below skips them when it is clear.
    const bool withKind2 = (bytes.next() & 1) != 0;

    std::vector<U_RefPtr<M_SuppressionRecord>> records;
    // From 0 to 8 records, of kinds 0 to 3. Only kinds 1 and 2 can suppress.
    for (int count = bytes.next() % 9; count > 0; --count) {
        const std::uint32_t kind = bytes.next() % 4;
        const U_Filename& file = files()[bytes.next() % files().size()];
        const std::uint8_t shape = bytes.next();
        U_Location begin;
        // When the low three bits of shape are all clear (1 case in 8), begin stays unset, and the
        // reference then ignores the record. Bit 3 adds an end.
        if ((shape & 7) != 0) {
            begin = U_Location::create(file, bytes.value(), bytes.value());
        }
        U_Location end;
        if ((shape & 8) != 0) {
            end = U_Location::create(file, bytes.value(), bytes.value());
        }
        M_SuppressionRecord::MessageRanges ranges;
        for (int pairs = bytes.next() % 4; pairs > 0; --pairs) {
            std::string first = bytes.numberText();
            ranges.emplace_back(first, bytes.numberText());
        }
        records.push_back(new M_SuppressionRecord(kind, begin, "", ranges, begin, end));
    }
    M_TagStore store;
    store.addSuppressionRecords(records.begin(), records.end(), withKind2);

    // The rest of the input becomes diagnostics, each checked against the store built above.
    while (!bytes.empty()) {
        const std::uint8_t shape = bytes.next();
        U_Location location;
        // A depth of 0 to 3 builds an include chain, each new location wrapping the previous one
        // as its includer. A depth of 0 leaves the location unset.
        for (int depth = shape % 4; depth > 0; --depth) {
            location = U_Location::create(location, files()[bytes.next() % files().size()],
                                          bytes.value(), bytes.value());
        }
        U_RefPtr<M_Diagnostic> diagnostic(
            new M_Diagnostic(static_cast<std::uint32_t>(bytes.value()), location));
        diagnostic->setReportedAlways((shape & 0x10) != 0);
        const bool queryKind2 = (shape & 0x20) != 0;
        const std::int32_t number = static_cast<std::int32_t>(diagnostic->messageNumber());

        M_SuppressionRecordSet expected;
        bool kind1 = false;
        bool kind2 = false;
        // Walks from the location out through every includer until one is unset. A record covering
        // any link counts.
        for (U_Location current = location; current.isSet(); current = current.inclLoc()) {
            for (const U_RefPtr<M_SuppressionRecord>& record : records) {
                const std::uint32_t kind = record->kind();
                if ((kind != 1 && kind != 2) || (kind == 2 && !withKind2) ||
                    !record->rangeBegin().isSet() || !referenceCovers(*record, number, current)) {
                    continue;
                }
                (kind == 1 ? kind1 : kind2) = true;
                // A covering kind-2 record always sets kind2, but it joins the expected set only
                // when the query asks for kind 2.
                if (kind == 1 || queryKind2) {
                    expected.insert(record);
                }
            }
        }
        // The three boolean queries must answer no for an always-reported diagnostic. The set from
        // isSuppressed is compared without that exception.
        const bool always = diagnostic->isAlwaysReported();
        check(store.isSuppressed(diagnostic, queryKind2) == expected);
        check(store.isSuppressedByKind1Record(diagnostic) == (!always && kind1));
        check(store.isSuppressedByKind2Record(diagnostic) == (!always && kind2));
        check(store.isSuppressedByRecord(diagnostic) == (!always && (kind1 || kind2)));
    }
    return 0;
}
