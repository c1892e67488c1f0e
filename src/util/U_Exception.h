#pragma once

#include <exception>
#include <ostream>
#include <string>

// Root of the system's exceptions.
class U_Exception : public std::exception {
public:
    U_Exception() = default;
    ~U_Exception() override = default;
    // "don't know cause"
    const char* what() const noexcept override;
};

// An error whose text is meant for the user.
class U_UserException : public U_Exception {
public:
    // Message "UserException: don't know cause".
    U_UserException();
    explicit U_UserException(std::string message);
    ~U_UserException() override = default;

    // The message.
    const char* what() const noexcept override;
    // Writes what() to the stream, without a line end.
    virtual std::ostream& print(std::ostream& stream) const;

private:
    std::string m_message;
};

// Thrown by the throwing assertion entries; what() is U_Exception's.
class U_AssertException : public U_Exception {
public:
    U_AssertException() = default;
    U_AssertException(const U_AssertException&) = default;
    ~U_AssertException() override = default;
};
