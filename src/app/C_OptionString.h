#pragma once

#include <string>

#include "app/C_OptionBase.h"

// A text held exactly as it was read (no encoding conversion). The last
// occurrence wins.
class C_OptionString : public C_OptionBase {
public:
    // Default empty, or the given text.
    explicit C_OptionString(std::string name, std::string defaultValue = std::string());
    C_OptionString(const C_OptionString&) = default;
    C_OptionString& operator=(const C_OptionString&) = default;

    const std::string& value() const { return m_value; }
    // Null while the value is empty and the option was not given; else the
    // value's characters, valid until the value changes.
    const char* valueCString() const;
    // A null pointer gives an empty value.
    void setValue(const char* text);

    // The value, unchanged.
    std::string valueText() const override;
    void resetToDefault() override;
    // Throws C_ValueExpectedException when in has nothing left.
    bool parse(std::istream& in, const bool& inlineValue) override;

private:
    std::string m_value;
    std::string m_default;
};
