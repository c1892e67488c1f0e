/*
 * Builds the what() texts of the error-file exceptions. The two version exceptions, and the one
 * for a file that cannot be opened, compose their text once in the constructor and keep it in
 * m_text. what() then returns a pointer that stays valid as long as the exception. The other
 * exceptions return fixed literals. errorFileHex writes the version numbers in hexadecimal for
 * those texts.
 */
#include "messages/M_ErrorFileException.h"

std::string errorFileHex(std::uint32_t value) {
    static const char kDigits[] = "0123456789abcdef";
    std::string text;
    // The do-while writes at least one digit, so 0 gives "0". Digits are taken from the low nibble
    // up and inserted at the front, so 0x8200 yields "0", "00", "200", then "8200".
    do {
        text.insert(text.begin(), kDigits[value & 0xF]);
        value >>= 4;
    } while (value != 0);
    return text;
}

M_ErrorFileException::~M_ErrorFileException() = default;

M_BadFileOpenException::M_BadFileOpenException(const std::string& name)
    : m_name(name), m_text("Cannot write error file '" + name + "'.") {}

M_BadFileOpenException::~M_BadFileOpenException() = default;

const char* M_BadFileOpenException::what() const noexcept {
    return m_text.c_str();
}

// For example, version 0x7000 gives "Error file has incorrect version: 7000. Expected: 8200"
// followed by a newline.
M_BadErrorFileVersion::M_BadErrorFileVersion(std::uint32_t version)
    : m_version(version),
      m_text("Error file has incorrect version: " + errorFileHex(version) +
             ". Expected: " + errorFileHex(kExpectedErrorFileVersion) + "\n") {}

M_BadErrorFileVersion::~M_BadErrorFileVersion() = default;

const char* M_BadErrorFileVersion::what() const noexcept {
    return m_text.c_str();
}

M_BadInfoTypeException::~M_BadInfoTypeException() = default;

const char* M_BadInfoTypeException::what() const noexcept {
    return "unknown error record type in error file";
}

M_HasListParameterException::~M_HasListParameterException() = default;

const char* M_HasListParameterException::what() const noexcept {
    return "error file has string list parameter";
}

M_BadIntReadException::~M_BadIntReadException() = default;

const char* M_BadIntReadException::what() const noexcept {
    return "problems reading an int from error file";
}

M_BadTextReadException::~M_BadTextReadException() = default;

const char* M_BadTextReadException::what() const noexcept {
    return "problems reading a text string from error file";
}

M_BadIntWriteException::~M_BadIntWriteException() = default;

const char* M_BadIntWriteException::what() const noexcept {
    return "problems writing an int from error file";
}

M_BadTextWriteException::~M_BadTextWriteException() = default;

const char* M_BadTextWriteException::what() const noexcept {
    return "problems writing a text string from error file";
}

// The text names both the file's version and kExpectedErrorFileVersion, and ends with a newline
// like M_BadErrorFileVersion.
M_BadVersionForAppendException::M_BadVersionForAppendException(std::uint32_t version)
    : m_version(version),
      m_text("Cannot append to error file with incorrect version.  Error file has version: " +
             errorFileHex(version) + ". Expected: " + errorFileHex(kExpectedErrorFileVersion) +
             "\n") {}

M_BadVersionForAppendException::~M_BadVersionForAppendException() = default;

const char* M_BadVersionForAppendException::what() const noexcept {
    return m_text.c_str();
}

M_EOFException::~M_EOFException() = default;

const char* M_EOFException::what() const noexcept {
    return "M_EOFException";
}
