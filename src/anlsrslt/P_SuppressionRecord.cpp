/*
 * Interns suppression records and their message ranges for the post-analysis interface. Two static
 * sets hold the handles for the whole run: ranges keyed by their first and last number, records
 * keyed by recordLess over the record's fields. internSuppressionRecord builds a handle only for a
 * record with no equal in its set. The handle's constructor in turn interns the record's
 * locations, its text and each message range. The accessors check their handle, and the range
 * accessors also the index, before reading.
 */
#include "anlsrslt/P_SuppressionRecord.h"

#include <algorithm>
#include <set>

#include "messages/M_MessageRangeSet.h"
#include "util/U_Assert.h"
#include "util/U_InternHandle.h"
#include "util/U_InternName.h"

namespace {

const char* const kUnit = "SuppressionRecord";

// The order of interned ranges: first, then last, as signed numbers.
using RangeKey = std::pair<std::int32_t, std::int32_t>;

// The cast changes only the order, not equality. For example, 0xFFFFFFFF becomes -1 and sorts
// before 0, but two ranges still match only when both numbers agree.
RangeKey rangeKey(std::uint32_t first, std::uint32_t last) {
    return {static_cast<std::int32_t>(first), static_cast<std::int32_t>(last)};
}

RangeKey rangeKey(const U_RefPtr<P_MessageRange>& range) {
    return rangeKey(range->first, range->last);
}

struct MessageRangeLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        // Because the comparator is transparent, a bare key can be compared with a stored handle,
        // so lookup needs no handle.
        return rangeKeyOf(a) < rangeKeyOf(b);
    }
    static RangeKey rangeKeyOf(const RangeKey& key) { return key; }
    static RangeKey rangeKeyOf(const U_RefPtr<P_MessageRange>& range) { return rangeKey(range); }
};

bool recordLess(const M_SuppressionRecord& x, const M_SuppressionRecord& y);

// Handles are ordered by their records, and a record can be looked up
// without making a handle for it.
struct SuppressionRecordLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        return recordLess(recordOf(a), recordOf(b));
    }
    static const M_SuppressionRecord& recordOf(const M_SuppressionRecord& record) { return record; }
    static const M_SuppressionRecord& recordOf(const U_RefPtr<P_SuppressionRecord>& handle) {
        return *handle->record;
    }
};

std::set<U_RefPtr<P_MessageRange>, MessageRangeLess>& internedMessageRanges() {
    static std::set<U_RefPtr<P_MessageRange>, MessageRangeLess> ranges;
    return ranges;
}

std::set<U_RefPtr<P_SuppressionRecord>, SuppressionRecordLess>& internedSuppressionRecords() {
    static std::set<U_RefPtr<P_SuppressionRecord>, SuppressionRecordLess> records;
    return records;
}

// -1, 0 or 1; an unset location before a set one.
int compareOptionalLocations(const U_Location& a, const U_Location& b) {
    // An unset location sorts before a set one: unset against set gives -1, and two unset
    // locations give 0.
    if (a.isSet() != b.isSet()) {
        return a.isSet() ? 1 : -1;
    }
    return a.isSet() ? U_compareLocations(a, b) : 0;
}

M_SuppressionRecord::MessageRanges sortedRanges(const M_SuppressionRecord::MessageRanges& ranges) {
    // A copy is sorted so the record's own order stays as listed.
    M_SuppressionRecord::MessageRanges sorted = ranges;
    std::stable_sort(sorted.begin(), sorted.end());
    return sorted;
}

}  // namespace

P_MessageRange::~P_MessageRange() = default;

P_SuppressionRecord::P_SuppressionRecord(const U_RefPtr<M_SuppressionRecord>& from) : record(from) {
    // Each location is interned, and unset ones come back null, so those handle fields stay null.
    location = P_internLocation(from->location());
    rangeBegin = P_internLocation(from->rangeBegin());
    rangeEnd = P_internLocation(from->rangeEnd());
    text = internName(from->text());
    // Ranges are interned in the record's order, so the index accessors follow the record's
    // listing even though the record order ignores it.
    m_messageRanges.reserve(from->messageRanges().size());
    for (const M_SuppressionRecord::MessageRange& range : from->messageRanges()) {
        m_messageRanges.push_back(internMessageRange(range));
    }
}

P_SuppressionRecord::~P_SuppressionRecord() = default;

P_MessageRange* internMessageRange(const std::pair<std::string, std::string>& texts) {
    // The interval is read with a first number of 0 kept, and its ends are stored as unsigned
    // 32-bit numbers.
    const M_MessageInterval interval = *M_messageIntervalOf(texts, M_ZeroFirstNumber::Kept);
    const auto first = static_cast<std::uint32_t>(interval.first);
    const auto last = static_cast<std::uint32_t>(interval.second);
    // The lambda runs only when no stored range has both numbers equal, so equal ranges from
    // different records share one handle.
    return U_internHandle(internedMessageRanges(), rangeKey(first, last), [first, last] {
        return U_RefPtr<P_MessageRange>(new P_MessageRange(first, last));
    });
}

P_SuppressionRecord* internSuppressionRecord(const U_RefPtr<M_SuppressionRecord>& record) {
    // The first record interned for a class of equal records builds the handle, which keeps that
    // record; later equal records only get the same pointer back.
    return U_internHandle(internedSuppressionRecords(), *record, [&record] {
        return U_RefPtr<P_SuppressionRecord>(new P_SuppressionRecord(record));
    });
}

bool suppressionRecordLess(const U_RefPtr<P_SuppressionRecord>& a,
                           const U_RefPtr<P_SuppressionRecord>& b) {
    return recordLess(*a->record, *b->record);
}

namespace {

bool recordLess(const M_SuppressionRecord& x, const M_SuppressionRecord& y) {
    // Range begin, range end and own location are compared in that order, and the first pair that
    // differs decides. With equal begins and one end unset, the record with the unset end sorts
    // first.
    for (const auto& [left, right] : {std::make_pair(&x.rangeBegin(), &y.rangeBegin()),
                                      std::make_pair(&x.rangeEnd(), &y.rangeEnd()),
                                      std::make_pair(&x.location(), &y.location())}) {
        const int order = compareOptionalLocations(*left, *right);
        if (order != 0) {
            return order < 0;
        }
    }
    if (x.kind() != y.kind()) {
        return x.kind() < y.kind();
    }
    // std::string::compare orders by bytes, so texts that differ only in letter case are different
    // records.
    const int textOrder = x.text().compare(y.text());
    if (textOrder != 0) {
        return textOrder < 0;
    }
    // Ranges compare as sorted texts, so [("5",""),("1","2")] equals [("1","2"),("5","")], while
    // "01" and "1" differ although they give the same number.
    return sortedRanges(x.messageRanges()) < sortedRanges(y.messageRanges());
}

}  // namespace

P_Location* P_getSuppressionLocation(P_SuppressionRecord* supp) {
    U_CHECK(kUnit, 206, 0 != supp && "Dont dereference 0.");
    return supp->location;
}

P_Location* P_getSuppressionBegin(P_SuppressionRecord* supp) {
    U_CHECK(kUnit, 212, 0 != supp && "Dont dereference 0.");
    return supp->rangeBegin;
}

P_Location* P_getSuppressionEnd(P_SuppressionRecord* supp) {
    U_CHECK(kUnit, 218, 0 != supp && "Dont dereference 0.");
    return supp->rangeEnd;
}

std::uint32_t P_getSuppressionKind(P_SuppressionRecord* supp) {
    // The kind is read from the kept record; the handle holds no copy of it.
    U_CHECK(kUnit, 224, 0 != supp && "Suppression record handle is 0");
    return supp->record->kind();
}

const char* P_getSuppressionText(P_SuppressionRecord* supp) {
    U_CHECK(kUnit, 230, 0 != supp && "Suppression record handle is nil");
    return supp->text;
}

unsigned P_getSuppressionRangeCount(P_SuppressionRecord* supp) {
    U_CHECK(kUnit, 236, 0 != supp && "Suppression record handle is nil");
    // A range listed twice in the record counts twice, both entries being the same interned
    // handle.
    return static_cast<unsigned>(supp->m_messageRanges.size());
}

std::uint32_t P_getSuppressionRangeFirst(P_SuppressionRecord* supp, std::uint32_t index) {
    U_CHECK(kUnit, 242, 0 != supp && "Suppression record handle is nil");
    // The index is checked against the handle's own list, and the range accessor then checks the
    // pointer again.
    U_CHECK(kUnit, 252, index < supp->m_messageRanges.size() && "Index out of range");
    return P_getMessageRangeFirst(supp->m_messageRanges[index]);
}

std::uint32_t P_getSuppressionRangeLast(P_SuppressionRecord* supp, std::uint32_t index) {
    U_CHECK(kUnit, 260, 0 != supp && "Suppression record handle is nil");
    U_CHECK(kUnit, 270, index < supp->m_messageRanges.size() && "Index out of range");
    return P_getMessageRangeLast(supp->m_messageRanges[index]);
}

std::uint32_t P_getMessageRangeFirst(P_MessageRange* mr) {
    U_CHECK("MessageRange", 56, 0 != mr && "Dont dereference 0.");
    return mr->first;
}

std::uint32_t P_getMessageRangeLast(P_MessageRange* mr) {
    U_CHECK("MessageRange", 62, 0 != mr && "Dont dereference 0.");
    return mr->last;
}
