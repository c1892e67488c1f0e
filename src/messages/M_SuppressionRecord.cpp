/*
 * Builds M_SuppressionRecord by copying its six arguments into the matching members; destruction
 * is defaulted.
 */
#include "messages/M_SuppressionRecord.h"

M_SuppressionRecord::M_SuppressionRecord(std::uint32_t kind, const U_Location& location,
                                         const std::string& text,
                                         const MessageRanges& messageRanges,
                                         const U_Location& rangeBegin, const U_Location& rangeEnd)
    : m_kind(kind),
      m_location(location),
      m_text(text),
      m_messageRanges(messageRanges),
      m_rangeBegin(rangeBegin),
      m_rangeEnd(rangeEnd) {}

M_SuppressionRecord::~M_SuppressionRecord() = default;
