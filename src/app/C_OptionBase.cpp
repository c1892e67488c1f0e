/*
 * Holds the state every option shares: the name, and the given flag that set raises before parse
 * runs. Reading a value strips one leading '='.
 */
#include "app/C_OptionBase.h"

#include <utility>

#include "app/C_OptionErrors.h"

C_OptionBase::C_OptionBase(std::string name) : m_name(std::move(name)), m_given(false) {}

C_OptionBase::~C_OptionBase() = default;

void C_OptionBase::resetToDefault() {}

bool C_OptionBase::set(std::istream& in, const bool& inlineValue) {
    m_given = true;
    return parse(in, inlineValue);
}

void C_OptionBase::reset() {
    resetToDefault();
    m_given = false;
}

std::string C_OptionBase::readOptionValue(std::istream& in) const {
    std::string value;
    if (!std::getline(in, value)) {
        throw C_ValueExpectedException(m_name);
    }
    // An inline "=4" and a separate word "4" both give "4". Only one '=' goes, so "==4" gives
    // "=4".
    if (!value.empty() && value[0] == '=') {
        value.erase(0, 1);
    }
    return value;
}
