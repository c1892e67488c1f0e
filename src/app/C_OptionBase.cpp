#include "app/C_OptionBase.h"

#include <utility>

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
