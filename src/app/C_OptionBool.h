#pragma once

#include <string>

#include "app/C_OptionBase.h"

// A switch. Given without inline text it turns on; an inline text turns it on
// with '+' and off with '-' (its first non-blank character counts, the rest is
// ignored). A following argument word is never its value. The last
// occurrence wins.
class C_OptionBool : public C_OptionBase {
public:
    C_OptionBool(std::string name, bool defaultValue);
    C_OptionBool(const C_OptionBool&) = default;
    C_OptionBool& operator=(const C_OptionBool&) = default;

    bool value() const { return m_value; }
    void setValue(bool value) { m_value = value; }

    // "+ (on)" or "- (off)".
    std::string valueText() const override;
    void resetToDefault() override;
    // Throws C_InvalidArgValueException (the name and the character read, or
    // an empty text when the inline text holds only white space) for any
    // first character but '+' and '-'.
    bool parse(std::istream& in, const bool& inlineValue) override;

private:
    bool m_value;
    bool m_default;
};
