#pragma once

#include <string>

#include "app/C_OptionBase.h"

// One file name, held in the internal encoding with '/' separators. The name
// is neither made absolute nor checked for existence. The last occurrence
// wins.
class C_OptionFilename : public C_OptionBase {
public:
    // Default empty, or the given text converted from the current encoding.
    explicit C_OptionFilename(std::string name, const std::string& defaultValue = std::string());
    C_OptionFilename(const C_OptionFilename&) = default;
    C_OptionFilename& operator=(const C_OptionFilename&) = default;

    // The name in the internal encoding, '/' separators.
    const std::string& value() const { return m_value; }
    // A null pointer gives an empty value; other text is taken as parse takes
    // its value text.
    void setValue(const char* text);

    // The value converted to the current encoding.
    std::string valueText() const override;
    // The default with every '\' turned into '/'.
    void resetToDefault() override;
    // Value text converted to the internal encoding, '\' turned into '/'.
    // Throws C_ValueExpectedException when in has nothing left.
    bool parse(std::istream& in, const bool& inlineValue) override;

private:
    std::string m_value;
    std::string m_default;
};
