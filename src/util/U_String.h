#pragma once

#include <string>
#include <utility>

// The system's own string type: a standard string under a name of its own,
// so that interfaces can tell a text in the internal encoding (U_String)
// from one in the platform's encoding (std::string). Everything of the
// standard string is available, npos and the comparisons included. Not to be
// deleted through a pointer to std::string.
class U_String : public std::string {
public:
    using std::string::string;

    U_String() = default;
    U_String(const std::string& text) : std::string(text) {}        // NOLINT: implicit by design
    U_String(std::string&& text) : std::string(std::move(text)) {}  // NOLINT
};
