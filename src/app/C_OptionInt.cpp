/*
 * Holds one signed 32-bit option value and its default. parse replaces the value with
 * U_stringToInt of the value text, and resetToDefault restores the constructor's number.
 */
#include "app/C_OptionInt.h"

#include <utility>

#include "util/U_StringUtils.h"

C_OptionInt::C_OptionInt(std::string name, std::int32_t defaultValue)
    : C_OptionBase(std::move(name)), m_value(defaultValue), m_default(defaultValue) {}

std::string C_OptionInt::valueText() const {
    return U_intToString(m_value);
}

void C_OptionInt::resetToDefault() {
    m_value = m_default;
}

bool C_OptionInt::parse(std::istream& in, const bool& /*inlineValue*/) {
    m_value = U_stringToInt(readOptionValue(in));
    return true;
}
