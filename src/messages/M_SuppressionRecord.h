#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "util/U_Location.h"
#include "util/U_Ref.h"

// One suppression record of an analysed source, as its error file stores it:
// a kind, the location of the suppression itself, a text, the message ranges
// it suppresses and the region it covers. Created with new and held at once
// by a U_RefPtr<M_SuppressionRecord>; immutable, so it is shared freely and
// the last release deletes it.
class M_SuppressionRecord : public U_Ref {
public:
    // One message range: the first and last message number as decimal texts,
    // converted by the consumers.
    using MessageRange = std::pair<std::string, std::string>;
    using MessageRanges = std::vector<MessageRange>;

    // Copies all six values; the locations are shared, and an unset location
    // stays unset (rangeEnd is unset when the record gives no end).
    M_SuppressionRecord(std::uint32_t kind, const U_Location& location, const std::string& text,
                        const MessageRanges& messageRanges, const U_Location& rangeBegin,
                        const U_Location& rangeEnd);
    M_SuppressionRecord(const M_SuppressionRecord&) = delete;
    M_SuppressionRecord& operator=(const M_SuppressionRecord&) = delete;
    ~M_SuppressionRecord() override;

    // The kind code; the suppression index takes kinds 1 and 2 only.
    std::uint32_t kind() const { return m_kind; }
    const U_Location& location() const { return m_location; }
    const std::string& text() const { return m_text; }
    // The (first, last) texts in file order.
    const MessageRanges& messageRanges() const { return m_messageRanges; }
    const U_Location& rangeBegin() const { return m_rangeBegin; }
    // Unset when the record gives no end.
    const U_Location& rangeEnd() const { return m_rangeEnd; }

private:
    std::uint32_t m_kind;
    U_Location m_location;
    std::string m_text;
    MessageRanges m_messageRanges;
    U_Location m_rangeBegin;
    U_Location m_rangeEnd;
};
