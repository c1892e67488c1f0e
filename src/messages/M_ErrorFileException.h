#pragma once

#include <cstdint>
#include <string>

#include "util/U_Exception.h"

// The failures of the error-file format. M_ErrorFileInput::create catches
// all of them (and every other exception of its reading) and gives a null
// handle; none of these texts is printed by the reader. Several members name
// failures of a writer and are never thrown here. Thrown by value, caught by
// reference; copying copies the own field. what() texts that embed a value
// are composed when the exception is made and live as long as it.
class M_ErrorFileException : public U_UserException {
public:
    // what() "UserException: don't know cause".
    M_ErrorFileException() = default;
    M_ErrorFileException(const M_ErrorFileException&) = default;
    ~M_ErrorFileException() override;
};

// The error file cannot be opened, or its format id cannot be read although
// the file goes on. what(): "Cannot write error file '", the name, "'.".
class M_BadFileOpenException : public M_ErrorFileException {
public:
    explicit M_BadFileOpenException(const std::string& name);
    M_BadFileOpenException(const M_BadFileOpenException&) = default;
    ~M_BadFileOpenException() override;

    const char* what() const noexcept override;
    const std::string& name() const { return m_name; }

private:
    std::string m_name;
    std::string m_text;
};

// The format id is none of the five known. what(): "Error file has incorrect
// version: ", the id in lower-case hexadecimal, ". Expected: 8200" and a line
// end.
class M_BadErrorFileVersion : public M_ErrorFileException {
public:
    explicit M_BadErrorFileVersion(std::uint32_t version);
    M_BadErrorFileVersion(const M_BadErrorFileVersion&) = default;
    ~M_BadErrorFileVersion() override;

    const char* what() const noexcept override;
    std::uint32_t version() const { return m_version; }

private:
    std::uint32_t m_version;
    std::string m_text;
};

// An unknown layout-2 record type or layout-3 tag. what(): "unknown error
// record type in error file".
class M_BadInfoTypeException : public M_ErrorFileException {
public:
    M_BadInfoTypeException() = default;
    ~M_BadInfoTypeException() override;
    const char* what() const noexcept override;
};

// A layout-2 parameter record with a list count other than 0. what(): "error
// file has string list parameter".
class M_HasListParameterException : public M_ErrorFileException {
public:
    M_HasListParameterException() = default;
    ~M_HasListParameterException() override;
    const char* what() const noexcept override;
};

// Never thrown by the reader. what(): "problems reading an int from error
// file".
class M_BadIntReadException : public M_ErrorFileException {
public:
    M_BadIntReadException() = default;
    ~M_BadIntReadException() override;
    const char* what() const noexcept override;
};

// Never thrown by the reader. what(): "problems reading a text string from
// error file".
class M_BadTextReadException : public M_ErrorFileException {
public:
    M_BadTextReadException() = default;
    ~M_BadTextReadException() override;
    const char* what() const noexcept override;
};

// A writer's failure. what(): "problems writing an int from error file".
class M_BadIntWriteException : public M_ErrorFileException {
public:
    M_BadIntWriteException() = default;
    ~M_BadIntWriteException() override;
    const char* what() const noexcept override;
};

// A writer's failure. what(): "problems writing a text string from error
// file".
class M_BadTextWriteException : public M_ErrorFileException {
public:
    M_BadTextWriteException() = default;
    ~M_BadTextWriteException() override;
    const char* what() const noexcept override;
};

// A writer's failure. what(): "Cannot append to error file with incorrect
// version.  Error file has version: ", the version in lower-case
// hexadecimal, ". Expected: 8200" and a line end.
class M_BadVersionForAppendException : public M_ErrorFileException {
public:
    explicit M_BadVersionForAppendException(std::uint32_t version);
    M_BadVersionForAppendException(const M_BadVersionForAppendException&) = default;
    ~M_BadVersionForAppendException() override;

    const char* what() const noexcept override;
    std::uint32_t version() const { return m_version; }

private:
    std::uint32_t m_version;
    std::string m_text;
};

// Never thrown by the reader. what(): "M_EOFException".
class M_EOFException : public M_ErrorFileException {
public:
    M_EOFException() = default;
    ~M_EOFException() override;
    const char* what() const noexcept override;
};

// The format id that the system names as expected.
inline constexpr std::uint32_t kExpectedErrorFileVersion = 0x8200;

// value in lower-case hexadecimal without prefix or leading zeros.
std::string errorFileHex(std::uint32_t value);
