#pragma once

#include <string>

#include "app/C_OptionBase.h"

// An option without a value that acts when parsed: writes its value text and a
// line end to standard output at that moment, and flushes it.
class C_OptionEcho : public C_OptionBase {
public:
    explicit C_OptionEcho(std::string name);
    C_OptionEcho(const C_OptionEcho&) = default;
    C_OptionEcho& operator=(const C_OptionEcho&) = default;

    // "".
    std::string valueText() const override;
    // Throws C_ValueExpectedException when in has nothing left.
    bool parse(std::istream& in, const bool& inlineValue) override;
};
