/*
 * Builds the fixed error texts of option parsing. Each exception keeps its text in m_text and
 * returns it from what(), while the configuration base gets an empty message.
 */
#include "app/C_OptionErrors.h"

namespace {

std::string errorText(const std::string& pieces) {
    // For example, "ERROR: x" becomes "\nERROR: x\n\n".
    return "\n" + pieces + "\n\n";
}

}  // namespace

C_ValueExpectedException::C_ValueExpectedException(const std::string& optionName)
    : C_ConfigurationException(""),
      m_text(errorText("ERROR: Argument expected after " + optionName)) {}

const char* C_ValueExpectedException::what() const noexcept {
    return m_text.c_str();
}

C_InvalidArgException::C_InvalidArgException(const std::string& word)
    : C_ConfigurationException(""), m_text(errorText("ERROR: Unknown argument: " + word)) {}

const char* C_InvalidArgException::what() const noexcept {
    return m_text.c_str();
}

C_InvalidArgValueException::C_InvalidArgValueException(const std::string& optionName,
                                                       const std::string& value)
    : C_ConfigurationException(""),
      m_text(errorText("ERROR: " + value + " is not a valid argument for option: " + optionName)) {}

const char* C_InvalidArgValueException::what() const noexcept {
    return m_text.c_str();
}

C_InvalidViaException::C_InvalidViaException(const std::string& fileName)
    : C_InvalidArgValueException("", ""), m_text(errorText("ERROR: Unable to open " + fileName)) {}

const char* C_InvalidViaException::what() const noexcept {
    return m_text.c_str();
}
