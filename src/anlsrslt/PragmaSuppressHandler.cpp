#include "anlsrslt/PragmaSuppressHandler.h"

#include "anlsrslt/IncludeLocationMap.h"
#include "anlsrslt/P_Diagnostic.h"
#include "messages/PragmaSuppressTable.h"
#include "util/U_Assert.h"
#include "util/U_StringUtils.h"

void handlePragmaSuppress(const PragmaRecord& rec, bool suppress) {
    const U_Location location = makeLocation(rec.file->getFilename(), rec.line, 0);
    U_CHECK("PragmaSuppressHandler", 38, rec.m_tokens.size() >= 1);
    PragmaSuppressTable& table = PragmaSuppressTable::instance();
    const std::vector<std::string>& tokens = rec.m_tokens;
    if (tokens.size() == 1) {
        table.pragmaSuppressAll(location, suppress);
        return;
    }
    auto suppressMessage = [&](int message) {
        table.pragmaSuppressMessage(static_cast<std::uint32_t>(message), location, suppress);
    };
    std::size_t next = 1;
    // Each pass uses one number and what follows it: the words name 3 - 7 , 9 give the range 3 to
    // 7 (next goes 1, 2, 3, 4, and the comma moves it to 5), then 9 alone once next reaches the
    // end.
    while (next < tokens.size()) {
        const int number = U_stringToInt(tokens[next]);
        ++next;
        if (next == tokens.size()) {
            suppressMessage(number);
        } else if (tokens[next] == ",") {
            suppressMessage(number);
            ++next;
        } else if (tokens[next] == "-") {
            ++next;
            // A trailing "-" without its upper bound still switches the lone number.
            if (next == tokens.size()) {
                suppressMessage(number);
                break;
            }
            table.pragmaSuppressMessageRange(number, U_stringToInt(tokens[next]), location,
                                             suppress);
            ++next;
            if (next < tokens.size() && tokens[next] == ",")
                ++next;
        } else {
            // Any other word is dropped together with the number before it.
            ++next;
        }
    }
}

void pragmaMessagesOff(const PragmaRecord& rec) {
    handlePragmaSuppress(rec, true);
}

void pragmaMessagesOn(const PragmaRecord& rec) {
    handlePragmaSuppress(rec, false);
}

bool isDiagnosticPragmaSuppressed(P_Diagnostic* diagnostic) {
    return isSuppressedByPragmaTable(*diagnostic->diagnostic);
}

bool isMessagePragmaSuppressed(const U_Location& location, std::uint32_t message) {
    return isSuppressedByPragmaTable(message, location);
}
