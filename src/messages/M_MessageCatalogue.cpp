/*
 * Keeps the current message table in a function-local static, together with the standard flag it
 * was built with, and builds a new one only when a request brings the other flag or a reload asks
 * for it. Each table is filled by reading the system message file and then the optional user file
 * into the same table, so the user file's definitions replace the system file's. A reload first
 * empties the level table, so level numbers and descriptions come only from the files read again.
 */
#include "messages/M_MessageCatalogue.h"

#include <iostream>
#include <string>

#include "app/C_FilePaths.h"
#include "app/C_OptionAccessors.h"
#include "app/C_ProductEnvironment.h"
#include "app/QL_TextConversion.h"
#include "messages/M_LevelTable.h"
#include "messages/M_MessageFileReader.h"

namespace {

// An unset table means no catalogue is current yet; standard only has meaning while table is set.
struct CurrentCatalogue {
    U_CountedPtr<M_MessageTable> table;
    bool standard = false;
};

CurrentCatalogue& currentCatalogue() {
    static CurrentCatalogue catalogue;
    return catalogue;
}

// A table read from the system file and, when userPath is given, from the
// user file there.
U_CountedPtr<M_MessageTable> buildTable(bool standard, const std::optional<U_String>& userPath) {
    U_CountedPtr<M_MessageTable> table(new M_MessageTable);
    table->setSystemPath(currentSystemMessageFile());
    readMessageFile(table->systemPath(), *table, standard);
    if (!userPath) {
        return table;
    }
    table->setUserPath(*userPath);
    // A user file that does not exist is only a warning, and the table keeps just the system
    // file's definitions.
    if (fileExists(*userPath)) {
        readMessageFile(table->userPath(), *table, standard);
    } else {
        std::cerr << "Warning - Can't open user defined message file "
                  << fromInternalEncoding(*userPath) << '\n';
    }
    return table;
}

std::optional<U_String> optionUserPath() {
    if (option_usrfile().value().empty()) {
        return std::nullopt;
    }
    return currentUserMessageFile();
}

void makeCurrent(const U_CountedPtr<M_MessageTable>& table, bool standard) {
    CurrentCatalogue& current = currentCatalogue();
    current.table = table;
    current.standard = standard;
}

}  // namespace

U_CountedPtr<M_MessageTable> messageTable() {
    return messageTableFor(option_standard().value());
}

U_CountedPtr<M_MessageTable> messageTableFor(bool standard) {
    CurrentCatalogue& current = currentCatalogue();
    if (current.table.isSet() && current.standard == standard) {
        return current.table;
    }
    makeCurrent(createMessageTable(standard), standard);
    return current.table;
}

U_CountedPtr<M_MessageTable> createMessageTable(bool standard) {
    return buildTable(standard, optionUserPath());
}

const M_MessageDef& messageDefinition(std::int32_t number) {
    const M_MessageDef* definition = messageTable()->find(number);
    if (definition != nullptr) {
        return *definition;
    }
    static const M_MessageDef unknown("Unknown error", "", M_Level("fatal"));
    return unknown;
}

void reloadMessageTable(bool standard) {
    clearLevelTable();
    // This drops the catalogue's own hold on the old table before the new one is built. If
    // building throws, no table is current, and the next messageTableFor builds one again.
    makeCurrent(U_CountedPtr<M_MessageTable>(), standard);
    makeCurrent(createMessageTable(standard), standard);
}

void reloadMessageTable(bool standard, const U_String& userFilePart, const U_String& directory) {
    clearLevelTable();
    makeCurrent(U_CountedPtr<M_MessageTable>(), standard);
    makeCurrent(buildTable(standard, currentUserMessageFileIn(userFilePart, directory)), standard);
}

std::int32_t highestMessageNumber() {
    const M_MessageTable::Definitions& definitions = messageTable()->definitions();
    // Taking rbegin gives the highest number because the definitions are ordered by number; an
    // empty table answers 0.
    return definitions.empty() ? 0 : definitions.rbegin()->first;
}

void addBuiltinMessages(M_MessageTable& table) {
    const M_Level debugLevel("DebugLevel");
    // These calls overwrite any number and description a message file gave DebugLevel, so after
    // them its entry has number 99.
    setLevelNumber(debugLevel, 99);
    setLevelDescription(debugLevel,
                        "This level is used for internal diagnostic information and message "
                        "prototyping");
    table.define(11111, M_MessageDef("Debug - %1s\n", "Debug - %1s\n", debugLevel));
}
