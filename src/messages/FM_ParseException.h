#pragma once

#include <ostream>
#include <string>

#include "util/U_Exception.h"

// An error in an output format, found while compiling or evaluating it. The
// error text is the rest of the format from the fault, the token texts from
// the faulty token, or "Unexpected end". Copying copies the text.
class FM_ParseException : public U_Exception {
public:
    explicit FM_ParseException(std::string text);
    ~FM_ParseException() override;

    const std::string& text() const { return m_text; }
    // "Error in format string '", the text and "'".
    const char* what() const noexcept override;
    // Writes "Error in format string at :" and the text, without a line end.
    virtual std::ostream& print(std::ostream& stream) const;

private:
    std::string m_text;
    std::string m_what;
};
