/*
 * Keeps one text option in the internal encoding. The constructor, setValue and parse convert
 * incoming text. valueText converts back, so m_value and m_default always hold internal-encoding
 * text.
 */
#include "app/C_OptionI8NString.h"

#include <utility>

#include "app/QL_TextConversion.h"

C_OptionI8NString::C_OptionI8NString(std::string name, const std::string& defaultValue)
    : C_OptionBase(std::move(name)), m_default(toInternalEncoding(defaultValue)) {
    // m_value is declared before m_default, so it cannot be initialised from m_default in the
    // initialiser list. It is assigned here instead, after the default has been converted once.
    m_value = m_default;
}

void C_OptionI8NString::setValue(const char* text) {
    m_value = text == nullptr ? std::string() : toInternalEncoding(text);
}

std::string C_OptionI8NString::valueText() const {
    return fromInternalEncoding(m_value);
}

void C_OptionI8NString::resetToDefault() {
    m_value = m_default;
}

bool C_OptionI8NString::parse(std::istream& in, const bool& /*inlineValue*/) {
    m_value = toInternalEncoding(readOptionValue(in));
    return true;
}
