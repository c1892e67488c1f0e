#include "messages/M_MessageFileReader.h"

#include <cstdint>
#include <iostream>
#include <limits>
#include <string_view>

#include "app/C_CurrentArgs.h"
#include "app/QL_TextConversion.h"
#include "app/itranstreambuf.h"
#include "messages/M_LevelTable.h"
#include "messages/M_MessageTable.h"

namespace {

// The white space of a standard stream's extraction in the classic locale.
bool isStreamSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Takes a logical line apart as extraction from a string stream over it
// would: words, decimal numbers and the rest of the line. Once a field
// fails, every later field is empty, as on a failed stream.
class LineFields {
public:
    explicit LineFields(std::string_view line) : m_line(line) {}

    // The next run of characters without white space; empty (and failed)
    // when only white space is left.
    std::string_view word() {
        if (m_failed) {
            return {};
        }
        skipSpace();
        const std::size_t begin = m_position;
        while (m_position < m_line.size() && !isStreamSpace(m_line[m_position])) {
            ++m_position;
        }
        if (m_position == begin) {
            m_failed = true;
        }
        return m_line.substr(begin, m_position - begin);
    }

    // An optional sign and decimal digits, within the signed 32-bit range.
    // False (and failed) otherwise.
    bool number(std::int32_t& value) {
        if (m_failed) {
            return false;
        }
        skipSpace();
        bool negative = false;
        if (m_position < m_line.size() &&
            (m_line[m_position] == '+' || m_line[m_position] == '-')) {
            negative = m_line[m_position] == '-';
            ++m_position;
        }
        const std::size_t digits = m_position;
        // The magnitude, kept below 2^32 so that it never overflows.
        std::uint64_t magnitude = 0;
        bool tooLarge = false;
        while (m_position < m_line.size() && isDigit(m_line[m_position])) {
            magnitude = magnitude * 10 + static_cast<std::uint64_t>(m_line[m_position] - '0');
            if (magnitude > std::uint64_t{1} << 31) {
                tooLarge = true;
                magnitude = std::uint64_t{1} << 32;
            }
            ++m_position;
        }
        const std::uint64_t limit =
            negative ? std::uint64_t{1} << 31 : (std::uint64_t{1} << 31) - 1;
        if (m_position == digits || tooLarge || magnitude > limit) {
            m_failed = true;
            return false;
        }
        value = negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude))
                         : static_cast<std::int32_t>(magnitude);
        return true;
    }

    // What is left after white space, trailing blanks kept.
    std::string_view rest() {
        if (m_failed) {
            return {};
        }
        skipSpace();
        return m_line.substr(m_position);
    }

private:
    void skipSpace() {
        while (m_position < m_line.size() && isStreamSpace(m_line[m_position])) {
            ++m_position;
        }
    }

    std::string_view m_line;
    std::size_t m_position = 0;
    bool m_failed = false;
};

class MessageFileParser {
public:
    MessageFileParser(M_MessageTable& table, bool standard)
        : m_table(table), m_standard(standard) {}

    void parseLine(std::string_view line) {
        if (line.empty() || line.front() == '*') {
            return;
        }
        if (line.front() == '#') {
            parseDirective(line);
        } else {
            parseDefinition(line);
        }
    }

private:
    void parseDirective(std::string_view line) {
        LineFields fields(line);
        const std::string_view directive = fields.word();
        std::int32_t number = 0;
        if (directive == "#define") {
            const M_Level level(fields.word());
            if (fields.number(number)) {
                setLevelNumber(level, number);
                setLevelDescription(level, std::string(fields.rest()));
            }
        } else if (directive == "#levelname") {
            if (fields.number(number)) {
                setLevelName(number, std::string(fields.rest()));
            }
        } else {
            std::cerr << "Warning - Unknown directive '" << directive << "'\n";
        }
    }

    void parseDefinition(std::string_view line) {
        LineFields fields(line);
        std::int32_t number = 0;
        if (!fields.number(number)) {
            return;
        }
        const M_Level level(fields.word());
        const std::string_view texts = fields.rest();
        const std::size_t separator = texts.find("@@");
        std::string text(texts.substr(0, separator));
        std::string text2;
        if (separator != std::string_view::npos) {
            text2.assign(texts.substr(separator + 2));
        }

        const M_MessageTable::Entry* held = m_table.findEntry(number);
        if (held != nullptr && held->reading == m_reading) {
            // A second definition in this file.
            const std::int32_t newLevel = levelNumber(level);
            const std::int32_t heldLevel = held->levelNumber();
            if (m_standard ? newLevel <= heldLevel : newLevel >= heldLevel) {
                return;
            }
        }
        m_table.define(number, M_MessageDef(std::move(text), std::move(text2), level), m_reading);
    }

    M_MessageTable& m_table;
    const bool m_standard;
    // Marks the definitions this file has made so far.
    const std::uint32_t m_reading = m_table.beginReading();
};

// Drops the carriage returns at the end of line, then answers whether the
// line continues on the next one, taking off its continuation backslash (two
// backslashes become "@@").
bool endsWithContinuation(std::string& line) {
    while (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    if (line.empty() || line.back() != '\\') {
        return false;
    }
    if (line.size() >= 2 && line[line.size() - 2] == '\\') {
        line.replace(line.size() - 2, 2, "@@");
    } else {
        line.pop_back();
    }
    return true;
}

}  // namespace

void readMessageFile(const std::string& path, M_MessageTable& table, bool standard) {
    const QL_Encoding encoding = currentEncoding();
    itranstreambuf file(encoding, fromInternalEncoding(path, encoding.code()));
    if (!file.is_open()) {
        return;
    }
    MessageFileParser parser(table, standard);
    std::string physical;
    std::string pending;
    while (file.readLine(physical)) {
        if (pending.empty()) {
            pending.swap(physical);
        } else {
            pending += physical;
        }
        if (endsWithContinuation(pending)) {
            continue;
        }
        parser.parseLine(pending);
        pending.clear();
    }
}
