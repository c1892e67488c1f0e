/*
 * Collects appended bytes and strings into one shared string; setText replaces that text, and
 * PutCode discards code values.
 */
#include "app/StringDestination.h"

StringDestination::StringDestination() = default;

StringDestination::~StringDestination() = default;

void StringDestination::setText(const U_SharedString& text) {
    m_text = text;
}

void StringDestination::Close() {}

void StringDestination::PutCode(std::uint32_t) {}

void StringDestination::PutChar(int c) {
    m_text += static_cast<char>(c);
}

void StringDestination::PutString(const U_SharedString& text) {
    m_text += text;
}
