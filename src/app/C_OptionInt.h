#pragma once

#include <cstdint>
#include <string>

#include "app/C_OptionBase.h"

// A signed 32-bit number. The value text is read like a standard stream reads
// an int (U_stringToInt): text that does not begin with a number gives 0. The
// last occurrence wins.
class C_OptionInt : public C_OptionBase {
public:
    C_OptionInt(std::string name, std::int32_t defaultValue);
    C_OptionInt(const C_OptionInt&) = default;
    C_OptionInt& operator=(const C_OptionInt&) = default;

    std::int32_t value() const { return m_value; }
    void setValue(std::int32_t value) { m_value = value; }

    // The value in decimal.
    std::string valueText() const override;
    void resetToDefault() override;
    // Throws C_ValueExpectedException when in has nothing left.
    bool parse(std::istream& in, const bool& inlineValue) override;

private:
    std::int32_t m_value;
    std::int32_t m_default;
};
