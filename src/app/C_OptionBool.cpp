/*
 * A switch holding its value and its default. parse turns it on when no inline text follows,
 * otherwise reads a sign.
 */
#include "app/C_OptionBool.h"

#include <utility>

#include "app/C_OptionErrors.h"
#include "util/U_Characters.h"

C_OptionBool::C_OptionBool(std::string name, bool defaultValue)
    : C_OptionBase(std::move(name)), m_value(defaultValue), m_default(defaultValue) {}

std::string C_OptionBool::valueText() const {
    return m_value ? "+ (on)" : "- (off)";
}

void C_OptionBool::resetToDefault() {
    m_value = m_default;
}

bool C_OptionBool::parse(std::istream& in, const bool& inlineValue) {
    // Nothing is read from the argument stream here, so the next word stays a separate argument.
    if (!inlineValue) {
        m_value = true;
        return true;
    }
    // Only the first non-blank character counts; the rest is ignored.
    std::istream::int_type next = in.get();
    while (next != std::istream::traits_type::eof() &&
           U_isSpaceByte(std::istream::traits_type::to_char_type(next))) {
        next = in.get();
    }
    // An inline text that is empty or only white space fails with an empty value text.
    if (next == std::istream::traits_type::eof()) {
        throw C_InvalidArgValueException(name(), std::string());
    }
    const char sign = std::istream::traits_type::to_char_type(next);
    if (sign == '+') {
        m_value = true;
    } else if (sign == '-') {
        m_value = false;
    } else {
        // For example, the inline text "  on" fails with the value "o".
        throw C_InvalidArgValueException(name(), std::string(1, sign));
    }
    return true;
}
