#pragma once

#include <string>

#include "util/U_Exception.h"

// Thrown by the binary reader (R_BinaryFile and the compound readers) when a
// value cannot be read: the file ends inside it, a read fails, or the bytes
// lie outside the error-file format (a negative id or length, a
// back-reference that cannot be used, nesting deeper than the reader takes).
// what() is always "Problems reading binary file."; the subclasses say more.
// Thrown by value, caught by reference.
class R_ReadingException : public U_UserException {
public:
    R_ReadingException() = default;
    R_ReadingException(const R_ReadingException&) = default;
    ~R_ReadingException() override;

    // "Problems reading binary file."
    const char* what() const noexcept override;
};

// A read that could not deliver all the bytes asked for: the end of the file
// inside a value, or an input error. what() is "Problems reading binary
// file. errno (", the error number, "): " and the system's text for it.
class R_ReadingReadException : public R_ReadingException {
public:
    R_ReadingReadException() = default;
    explicit R_ReadingReadException(int errorNumber);
    R_ReadingReadException(const R_ReadingReadException&) = default;
    ~R_ReadingReadException() override;

    const char* what() const noexcept override;

private:
    std::string m_message;
};

// The look-ahead of the end test failed for another reason than the end of
// the file. what() is "Problems reading binary file at eof. errno (", the
// error number, "): " and the system's text for it.
class R_ReadingEOFException : public R_ReadingException {
public:
    R_ReadingEOFException() = default;
    explicit R_ReadingEOFException(int errorNumber);
    R_ReadingEOFException(const R_ReadingEOFException&) = default;
    ~R_ReadingEOFException() override;

    const char* what() const noexcept override;

private:
    std::string m_message;
};
