#pragma once

#include <string>

#include "app/C_OptionBase.h"

// A text held in the internal encoding: read in the current encoding and
// converted on the way in, converted back for the settings listing. The last
// occurrence wins. (The class of the option "format".)
class C_OptionI8NString : public C_OptionBase {
public:
    // Default empty, or the given text converted from the current encoding.
    explicit C_OptionI8NString(std::string name, const std::string& defaultValue = std::string());
    C_OptionI8NString(const C_OptionI8NString&) = default;
    C_OptionI8NString& operator=(const C_OptionI8NString&) = default;

    // The value in the internal encoding.
    const std::string& value() const { return m_value; }
    // Converted from the current encoding; a null pointer gives an empty value.
    void setValue(const char* text);

    // The value converted to the current encoding.
    std::string valueText() const override;
    void resetToDefault() override;
    // Throws C_ValueExpectedException when in has nothing left.
    bool parse(std::istream& in, const bool& inlineValue) override;

private:
    std::string m_value;
    std::string m_default;
};
