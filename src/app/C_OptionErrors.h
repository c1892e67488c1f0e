#pragma once

#include <string>

#include "app/C_ConfigurationException.h"

// The four errors of option parsing. Each builds its own text at construction:
// one line end, the pieces of the error, two line ends. Their configuration
// part has an empty message and exit code 10.

// An option that needs a value met the end of its source.
class C_ValueExpectedException : public C_ConfigurationException {
public:
    explicit C_ValueExpectedException(const std::string& optionName);
    // "\nERROR: Argument expected after <name>\n\n"
    const char* what() const noexcept override;

private:
    std::string m_text;
};

// A word that begins like an option but names none.
class C_InvalidArgException : public C_ConfigurationException {
public:
    explicit C_InvalidArgException(const std::string& word);
    // "\nERROR: Unknown argument: <word>\n\n"
    const char* what() const noexcept override;

private:
    std::string m_text;
};

// An option value the option does not accept.
class C_InvalidArgValueException : public C_ConfigurationException {
public:
    C_InvalidArgValueException(const std::string& optionName, const std::string& value);
    // "\nERROR: <value> is not a valid argument for option: <name>\n\n"
    const char* what() const noexcept override;

private:
    std::string m_text;
};

// An option file that cannot be opened.
class C_InvalidViaException : public C_InvalidArgValueException {
public:
    explicit C_InvalidViaException(const std::string& fileName);
    // "\nERROR: Unable to open <file name>\n\n"
    const char* what() const noexcept override;

private:
    std::string m_text;
};
