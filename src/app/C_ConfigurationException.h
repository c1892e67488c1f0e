#pragma once

#include <cstdint>
#include <string>

#include "util/U_Exception.h"

// An error of the command line, the environment or the configuration. The
// application runner writes what() to standard error unchanged and ends the
// run with exitCode() when hasExitCode() is true, else with the application's
// code for configuration errors (10).
class C_ConfigurationException : public U_UserException {
public:
    // Exit code 10, no code of its own.
    explicit C_ConfigurationException(std::string message);
    // The given exit code, flagged as its own.
    C_ConfigurationException(std::int32_t exitCode, std::string message);
    C_ConfigurationException(const C_ConfigurationException&) = default;
    ~C_ConfigurationException() override = default;

    virtual std::int32_t exitCode() const;
    virtual bool hasExitCode() const;

private:
    std::int32_t m_exitCode;
    bool m_hasExitCode;
};
