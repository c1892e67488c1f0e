#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/MemoryDestination.h"
#include "app/MemorySource.h"
#include "app/QL_TranslateStream.h"
#include "app/Source.h"
#include "app/StringDestination.h"
#include "app/StringSource.h"

// Helpers for the tests of the character streams and the converters.
namespace encoding_test {

// A source read only through its virtual calls (no window), which gives back
// any number of characters. It stands for a source the converters cannot see
// through.
class PlainSource : public Source {
public:
    explicit PlainSource(std::string bytes) : m_bytes(std::move(bytes)) {}
    int Get() override {
        return m_position < m_bytes.size() ? static_cast<unsigned char>(m_bytes[m_position++]) : -1;
    }
    void Unget(int) override {
        if (m_position > 0) {
            --m_position;
        }
    }

private:
    std::string m_bytes;
    std::size_t m_position = 0;
};

// The bytes as "41 82 A0" for failure messages.
inline std::string hex(const std::string& bytes) {
    std::string text;
    char piece[4];
    for (unsigned char byte : bytes) {
        std::snprintf(piece, sizeof piece, "%02X ", byte);
        text += piece;
    }
    if (!text.empty()) {
        text.pop_back();
    }
    return text;
}

// Bytes from a list of values, for tables of byte vectors.
inline std::string bytes(std::initializer_list<int> values) {
    std::string text;
    for (int value : values) {
        text += static_cast<char>(value);
    }
    return text;
}

// input converted by translateStream through a memory source and destination.
inline std::string convert(const std::string& input, EncodingCode from, EncodingCode to) {
    MemorySource source(input.data(), input.size());
    MemoryDestination destination;
    translateStream(source, destination, from, to);
    return destination.str();
}

// The same through a source without a window.
inline std::string convertPlain(const std::string& input, EncodingCode from, EncodingCode to) {
    PlainSource source(input);
    MemoryDestination destination;
    translateStream(source, destination, from, to);
    return destination.str();
}

// The same through a string source and a string destination (input without
// NUL bytes).
inline std::string convertStrings(const std::string& input, EncodingCode from, EncodingCode to) {
    StringSource source{U_SharedString(input.c_str())};
    StringDestination destination;
    translateStream(source, destination, from, to);
    return std::string(destination.text().c_str(), destination.text().length());
}

// One case of a table of conversions.
struct ConversionCase {
    const char* what;
    std::string input;
    std::string expected;
};

// Runs every case from one code to another through the memory, the plain and
// (for text without NUL) the string streams; all three must give the expected
// bytes.
inline void expectConversions(const std::vector<ConversionCase>& cases, EncodingCode from,
                              EncodingCode to) {
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ": " + hex(c.input));
        EXPECT_EQ(hex(convert(c.input, from, to)), hex(c.expected));
        EXPECT_EQ(hex(convertPlain(c.input, from, to)), hex(c.expected));
        if (c.input.find('\0') == std::string::npos) {
            EXPECT_EQ(hex(convertStrings(c.input, from, to)), hex(c.expected));
        }
    }
}

}  // namespace encoding_test
