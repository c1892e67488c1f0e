/*
 * Holds one text option and its default with no conversion. valueCString uses the base class's
 * isSet to tell an empty value never given apart from one that was set.
 */
#include "app/C_OptionString.h"

#include <utility>

C_OptionString::C_OptionString(std::string name, std::string defaultValue)
    : C_OptionBase(std::move(name)), m_value(defaultValue), m_default(std::move(defaultValue)) {}

const char* C_OptionString::valueCString() const {
    // With the default empty and the option never given, this returns null. Once isSet() is true,
    // an empty value yields a pointer to "".
    if (m_value.empty() && !isSet()) {
        return nullptr;
    }
    return m_value.c_str();
}

void C_OptionString::setValue(const char* text) {
    m_value = text == nullptr ? "" : text;
}

std::string C_OptionString::valueText() const {
    return m_value;
}

void C_OptionString::resetToDefault() {
    m_value = m_default;
}

bool C_OptionString::parse(std::istream& in, const bool& /*inlineValue*/) {
    m_value = readOptionValue(in);
    return true;
}
