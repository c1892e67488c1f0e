/*
 * Holds the exit code of a configuration error together with a flag that tells whether the caller
 * chose that code.
 */
#include "app/C_ConfigurationException.h"

#include <utility>

namespace {
constexpr std::int32_t kDefaultExitCode = 10;
}

// Falls back to the default code 10 and marks it as not the caller's own.
C_ConfigurationException::C_ConfigurationException(std::string message)
    : U_UserException(std::move(message)), m_exitCode(kDefaultExitCode), m_hasExitCode(false) {}

C_ConfigurationException::C_ConfigurationException(std::int32_t exitCode, std::string message)
    : U_UserException(std::move(message)), m_exitCode(exitCode), m_hasExitCode(true) {}

std::int32_t C_ConfigurationException::exitCode() const {
    return m_exitCode;
}

bool C_ConfigurationException::hasExitCode() const {
    return m_hasExitCode;
}
