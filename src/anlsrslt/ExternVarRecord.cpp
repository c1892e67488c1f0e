#include "anlsrslt/ExternVarRecord.h"

#include <iostream>
#include <string>
#include <string_view>

#include "anlsrslt/EncodedNameCache.h"
#include "anlsrslt/RecordHandlerRegistry.h"
#include "anlsrslt/RecordLineCursor.h"
#include "anlsrslt/RecordNumberField.h"
#include "anlsrslt/SymbolTable.h"
#include "app/C_CurrentArgs.h"
#include "util/U_Assert.h"

namespace {

const char* const kUnit = "ExternVarRecord";

// The debug word "show-extv-errors", asked once, when the first report is
// due, and kept for the run.
bool showExtvErrors() {
    static const bool shown = isDebugFlag("show-extv-errors");
    return shown;
}

}  // namespace

void readExternVarRecord(const std::string& line) {
    RecordLineCursor cursor(line);
    std::string_view tag;
    cursor.readWord(tag);

    // Each name is a view into the line; the cache gives its encoded,
    // interned text, encoding a word only the first time it is met. A missing
    // name is the empty word.
    EncodedNameCache& names = EncodedNameCache::instance();
    std::string_view firstWord;
    std::string_view secondWord;
    cursor.readWord(firstWord).readWord(secondWord);
    const char* firstName = names.encodedName(firstWord);
    const char* secondName = names.encodedName(secondWord);
    // A cursor that failed on a name has nothing left: number 0.
    const std::uint32_t number = readSignedNumberField(cursor.rest()).value;

    P_Symbol* firstSymbol = SymbolTable::findByName(firstName);
    P_Symbol* secondSymbol = SymbolTable::findByName(secondName);
    if (firstSymbol == nullptr || secondSymbol == nullptr) {
        if (showExtvErrors()) {
            std::cout << "Undefined symbol for extv record: " << line << '\n';
        }
        return;
    }
    // The multimap puts a new record after every record of its key.
    externVarStore().emplace(
        secondName, U_CountedPtr<P_ExternVar>(
                        new P_ExternVar(firstName, secondName, number, firstSymbol, secondSymbol)));
}

void P_enableExternVarRecords() {
    registerRecordHandler("EXTV", readExternVarRecord);
}

P_ExternVarMultimap& externVarStore() {
    static P_ExternVarMultimap store;
    return store;
}

std::uint64_t P_getExternVarCount(const char* name) {
    // Interning a name that is interned already gives it back unchanged; any
    // other text becomes a key that can be compared.
    return externVarStore().count(internName(name));
}

std::uint32_t P_getExternVarNumber(P_ExternVar* han) {
    U_CHECK(kUnit, 96, 0 != han && "Dont dereference 0.");
    return han->number;
}

const char* P_getExternVarFirstName(P_ExternVar* han) {
    U_CHECK(kUnit, 102, 0 != han && "Dont dereference 0.");
    return han->firstName;
}

P_Symbol* P_getExternVarFirstSymbol(P_ExternVar* han) {
    U_CHECK(kUnit, 108, 0 != han && "Dont dereference 0.");
    return han->firstSymbol;
}

const char* P_getExternVarSecondName(P_ExternVar* han) {
    U_CHECK(kUnit, 114, 0 != han && "Dont dereference 0.");
    return han->secondName;
}

P_Symbol* P_getExternVarSecondSymbol(P_ExternVar* han) {
    U_CHECK(kUnit, 120, 0 != han && "Dont dereference 0.");
    return han->secondSymbol;
}
