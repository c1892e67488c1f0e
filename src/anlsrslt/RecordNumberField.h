#pragma once

#include <cstdint>
#include <string_view>

// A signed 32-bit decimal number field of a record line, read as the
// standard extraction into a 32-bit int reads it in the "C" locale: white
// space skipped, an optional '+' or '-', then one or more digits up to the
// first byte that is not a digit. The record readers store the number as
// unsigned 32-bit (a negative number wraps).
struct RecordNumberField {
    // Whether a number was read: false when no digit follows the white space
    // and the sign, or when the number does not fit in 32 signed bits.
    bool read;
    // The number as unsigned 32-bit; 0 when none was read.
    std::uint32_t value;
    // The text after the number (after the last digit); empty when none was
    // read, as a failed stream reads nothing more.
    std::string_view rest;
};

// Reads the number at the start of text. Allocates nothing.
RecordNumberField readSignedNumberField(std::string_view text);
