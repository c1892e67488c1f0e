#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "anlsrslt/P_Location.h"
#include "messages/M_SuppressionRecord.h"
#include "util/U_Ref.h"

// One interned message range of a suppression record handle: the first and
// last message number, both included. Kept by its interning set until
// process exit.
struct P_MessageRange : public U_Ref {
    P_MessageRange(std::uint32_t first, std::uint32_t last) : first(first), last(last) {}
    P_MessageRange(const P_MessageRange&) = delete;
    P_MessageRange& operator=(const P_MessageRange&) = delete;
    ~P_MessageRange() override;

    std::uint32_t first;
    std::uint32_t last;
};

// The handle of a suppression record of an error file: its locations as
// interned location handles (null where the record's location is unset), its
// text interned, its message ranges interned in the record's order. Records
// that agree in every field share one handle for the whole run; the handle
// keeps its record alive. The locations, text and ranges belong to their
// interning stores.
struct P_SuppressionRecord : public U_Ref {
    explicit P_SuppressionRecord(const U_RefPtr<M_SuppressionRecord>& from);
    P_SuppressionRecord(const P_SuppressionRecord&) = delete;
    P_SuppressionRecord& operator=(const P_SuppressionRecord&) = delete;
    ~P_SuppressionRecord() override;

    P_Location* location = nullptr;
    P_Location* rangeBegin = nullptr;
    P_Location* rangeEnd = nullptr;
    const char* text = nullptr;
    std::vector<P_MessageRange*> m_messageRanges;
    U_RefPtr<M_SuppressionRecord> record;
};

// The one handle of the range given by the texts (first, last), read as
// M_messageIntervalOf reads them, a first number of 0 kept: a last of 0 with
// a first that is not 0 means the range of first alone, a first of 0 the
// range (0, last). Ranges are one handle when both numbers agree.
P_MessageRange* internMessageRange(const std::pair<std::string, std::string>& texts);

// The one handle of records equal to record under suppressionRecordLess,
// made from the first of them that was interned. Kept until process exit.
P_SuppressionRecord* internSuppressionRecord(const U_RefPtr<M_SuppressionRecord>& record);

// The order of interned records, by their records: range begin, range end,
// location (unset first, then U_compareLocations), kind, text (bytes), and
// the message-range texts as a sorted sequence of pairs. Ranges listed in
// another order are therefore equal.
bool suppressionRecordLess(const U_RefPtr<P_SuppressionRecord>& a,
                           const U_RefPtr<P_SuppressionRecord>& b);

// Accessors; supp must be set (checked, unit "SuppressionRecord").
// The suppression's own location.
P_Location* P_getSuppressionLocation(P_SuppressionRecord* supp);
// The first and last location of the region; null when unset.
P_Location* P_getSuppressionBegin(P_SuppressionRecord* supp);
P_Location* P_getSuppressionEnd(P_SuppressionRecord* supp);
std::uint32_t P_getSuppressionKind(P_SuppressionRecord* supp);
// The record's text, interned.
const char* P_getSuppressionText(P_SuppressionRecord* supp);
unsigned P_getSuppressionRangeCount(P_SuppressionRecord* supp);
// The first and last number of the range at index; index must be below the
// range count (checked).
std::uint32_t P_getSuppressionRangeFirst(P_SuppressionRecord* supp, std::uint32_t index);
std::uint32_t P_getSuppressionRangeLast(P_SuppressionRecord* supp, std::uint32_t index);

// The numbers of a range handle; mr must be set (checked, unit
// "MessageRange").
std::uint32_t P_getMessageRangeFirst(P_MessageRange* mr);
std::uint32_t P_getMessageRangeLast(P_MessageRange* mr);
