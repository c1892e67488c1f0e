#pragma once

// Shared by the tests of the error-file reader: hex listings (HexListing.h),
// files of bytes and texts of what was read.

#include <cstdint>
#include <string>

#include "messages/M_SuppressionRecord.h"
#include "support/HexListing.h"
#include "support/TempDir.h"
#include "util/U_Location.h"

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
