/*
 * Fixed fallback texts for the exception classes; U_UserException keeps its own message, which
 * what() and print() return unchanged.
 */
#include "util/U_Exception.h"

#include <utility>

const char* U_Exception::what() const noexcept {
    return "don't know cause";
}

U_UserException::U_UserException() : m_message("UserException: don't know cause") {}

U_UserException::U_UserException(std::string message) : m_message(std::move(message)) {}

const char* U_UserException::what() const noexcept {
    return m_message.c_str();
}

std::ostream& U_UserException::print(std::ostream& stream) const {
    return stream << what();
}
