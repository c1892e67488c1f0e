#include "app/StringSource.h"

#include <cstring>

StringSource::StringSource() {
    setText(U_SharedString());
}

StringSource::StringSource(const U_SharedString& text) {
    setText(text);
}

StringSource::~StringSource() = default;

void StringSource::setText(const U_SharedString& text) {
    m_text = text;
    // The window ends at the first NUL: a text with an embedded NUL is read
    // up to it, as the terminated string it is.
    const char* bytes = m_text.c_str();
    m_begin = reinterpret_cast<const unsigned char*>(bytes);
    m_next = m_begin;
    m_end = m_begin + std::strlen(bytes);
}

void StringSource::Close() {
    setText(U_SharedString());
}

int StringSource::Get() {
    return m_next != m_end ? *m_next++ : -1;
}

void StringSource::Unget(int) {
    if (m_next != m_begin) {
        --m_next;
    }
}
