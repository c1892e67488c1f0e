#pragma once

// Shared by the tests of the error-file reader: hex listings, files of bytes
// and texts of what was read.

#include <cstdint>
#include <string>

#include "messages/M_SuppressionRecord.h"
#include "support/TempDir.h"
#include "util/U_Location.h"

// The bytes of a hex listing ("00 82 0A ..."); blanks and line ends are
// ignored.
inline std::string bytesOfHex(const std::string& listing) {
    std::string bytes;
    int high = -1;
    for (char c : listing) {
        int digit = -1;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        }
        if (digit < 0) {
            continue;
        }
        if (high < 0) {
            high = digit;
        } else {
            bytes.push_back(static_cast<char>(high * 16 + digit));
            high = -1;
        }
    }
    return bytes;
}

// The bytes as an upper-case hex listing, one blank between two bytes.
inline std::string hexOfBytes(const std::string& bytes) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string listing;
    for (unsigned char c : bytes) {
        if (!listing.empty()) {
            listing += ' ';
        }
        listing += kDigits[c >> 4];
        listing += kDigits[c & 0xF];
    }
    return listing;
}

// "unset", or full path, line and column, then the parts that are set:
// " incl(...)", " hl(file:line)", " inst(...)[entity text]" and " macro".
inline std::string locationText(const U_Location& location) {
    if (!location.isSet()) {
        return "unset";
    }
    std::string text = location.file().toString() + ":" + std::to_string(location.line()) + ":" +
                       std::to_string(location.column());
    if (location.hasInclLoc()) {
        text += " incl(" + locationText(location.inclLoc()) + ")";
    }
    if (location.hasMacroHist()) {
        text += " macro";
    }
    if (location.hasHLLoc()) {
        text +=
            " hl(" + location.hlFile().toString() + ":" + std::to_string(location.hlLine()) + ")";
    }
    if (location.hasInstFromLoc()) {
        text += " inst(" + locationText(location.instFromLoc()) + ")[" +
                location.instFromDisplayName()->displayText1() + "]";
    }
    return text;
}

// "kind=<k> at=<location> text=<text> ranges=<first-last,...> begin=<location>
// end=<location>".
inline std::string recordText(const M_SuppressionRecord& record) {
    std::string ranges;
    for (const auto& [first, last] : record.messageRanges()) {
        ranges += (ranges.empty() ? "" : ",") + first + "-" + last;
    }
    return "kind=" + std::to_string(record.kind()) + " at=" + locationText(record.location()) +
           " text=" + record.text() + " ranges=" + ranges +
           " begin=" + locationText(record.rangeBegin()) +
           " end=" + locationText(record.rangeEnd());
}
