/*
 * Builds the what() texts of the reading exceptions: the base returns a fixed text, while the two
 * subclasses compose theirs once in the constructor and keep it in m_message, so what() only
 * returns a pointer into a string that the exception owns.
 */
#include "messages/R_ReadingException.h"

#include <cstring>

#include "util/U_StringUtils.h"

namespace {

std::string errorText(const char* lead, int errorNumber) {
    // The number stands between the lead's "(" and "): ", and the system's text for it follows.
    return std::string(lead) + U_intToString(errorNumber) + "): " + std::strerror(errorNumber);
}

}  // namespace

R_ReadingException::~R_ReadingException() = default;

const char* R_ReadingException::what() const noexcept {
    return "Problems reading binary file.";
}

R_ReadingReadException::R_ReadingReadException(int errorNumber)
    : m_message(errorText("Problems reading binary file. errno (", errorNumber)) {}

R_ReadingReadException::~R_ReadingReadException() = default;

const char* R_ReadingReadException::what() const noexcept {
    return m_message.c_str();
}

R_ReadingEOFException::R_ReadingEOFException(int errorNumber)
    : m_message(errorText("Problems reading binary file at eof. errno (", errorNumber)) {}

R_ReadingEOFException::~R_ReadingEOFException() = default;

const char* R_ReadingEOFException::what() const noexcept {
    return m_message.c_str();
}
