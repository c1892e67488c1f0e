/*
 * Turns ALLOC record lines into P_Alloc records, keeps each accepted record in a run-wide store,
 * and hands it to listeners as soon as it is stored. readAllocRecord is the one entry point. It
 * cuts the line into tag, object, kind and file words and two numbers, resolves the object through
 * the symbol table, and appends the record. It then runs the general callback set, followed by the
 * set keyed by the object's interned name. Both registration functions also install
 * readAllocRecord as the ALLOC handler. The accessors at the end only read fields of records built
 * here.
 */
#include "anlsrslt/AllocRecord.h"

#include <unordered_map>

#include "anlsrslt/EncodedNameCache.h"
#include "anlsrslt/P_FunctionSet.h"
#include "anlsrslt/RecordFieldReaders.h"
#include "anlsrslt/RecordHandlerRegistry.h"
#include "anlsrslt/RecordLineCursor.h"
#include "anlsrslt/RecordNumberField.h"
#include "anlsrslt/SymbolTable.h"
#include "util/U_Assert.h"
#include "util/U_InternName.h"

namespace {

// Unit name given to every U_CHECK below, so a null-handle report names this reader.
const char* const kUnit = "AllocRecord";

// The reader's state for the whole run.
struct AllocReaderState {
    // Records are only appended, never removed, so the P_Alloc a callback received stays alive
    // even when later push_backs move the holders.
    std::vector<U_CountedPtr<P_Alloc>> records;
    P_FunctionSet<P_AllocCallback> callbacks;
    // Keyed by the interned name; only equality matters, so the pointer is
    // the key.
    std::unordered_map<const char*, P_FunctionSet<P_AllocCallback>> callbacksByName;
};

// A function-local static is built on its first call, whatever the static initialisation order
// across files is.
AllocReaderState& readerState() {
    static AllocReaderState state;
    return state;
}

}  // namespace

void readAllocRecord(const std::string& line) {
    RecordLineCursor cursor(line);
    std::string_view tag;
    std::string_view objectWord;
    std::string_view kindWord;
    // The tag word is read only to move the cursor past it.
    cursor.readWord(tag).readWord(objectWord).readWord(kindWord);
    if (cursor.atEnd()) {
        // No file field: nothing to make a file of.
        return;
    }
    // The name is interned before the file, in the order of the fields.
    const char* objectHan = EncodedNameCache::instance().encodedName(objectWord);
    U_RefPtr<FilenameProxy> file;
    readFileField(cursor, file);
    // A cursor that failed on the file has nothing left: numbers 0.
    const RecordNumberField first = readSignedNumberField(cursor.rest());
    const RecordNumberField second = readSignedNumberField(first.rest);

    // An unknown object stops here: nothing is stored and no callback runs, although the name and
    // the file have already been read.
    P_Symbol* symbol = SymbolTable::findByName(objectHan);
    if (symbol == nullptr) {
        return;
    }
    AllocReaderState& state = readerState();
    // Any kind word still yields a record: an unrecognised word gives kOther.
    state.records.push_back(U_CountedPtr<P_Alloc>::make(objectHan, parseAllocKind(kindWord), file,
                                                        first.value, second.value, symbol));
    // Taken from the stored holder after push_back, so callbacks get the very pointer that the
    // store keeps alive.
    P_Alloc* record = state.records.back().pointer();
    if (!state.callbacks.empty()) {
        state.callbacks.forEach(record);
    }
    if (!state.callbacksByName.empty()) {
        // The key is the name pointer, so only an object whose interned pointer equals the
        // registered one finds its set.
        auto named = state.callbacksByName.find(objectHan);
        if (named != state.callbacksByName.end()) {
            named->second.forEach(record);
        }
    }
}

std::uint32_t parseAllocKind(std::string_view word) {
    if (word == "plain") {
        return P_AllocKind::kPlain;
    }
    if (word == "array") {
        return P_AllocKind::kArray;
    }
    if (word == "old") {
        return P_AllocKind::kOld;
    }
    return P_AllocKind::kOther;
}

void P_registerAllocCallback(P_AllocCallback callback) {
    if (callback == nullptr) {
        return;
    }
    // Only a non-null registration installs the handler, so a null callback does not enable ALLOC
    // reading.
    registerRecordHandler("ALLOC", readAllocRecord);
    readerState().callbacks.add(callback);
}

void registerAllocCallbackForName(const char* name, P_AllocCallback callback) {
    if (callback == nullptr) {
        return;
    }
    registerRecordHandler("ALLOC", readAllocRecord);
    // operator[] creates an empty set the first time a name is seen, then adds the callback to it.
    readerState().callbacksByName[internName(name)].add(callback);
}

const std::vector<U_CountedPtr<P_Alloc>>& allocRecords() {
    return readerState().records;
}

std::uint32_t P_getAllocSecondNumber(P_Alloc* han) {
    // Every accessor below checks the handle before it reads a field.
    U_CHECK(kUnit, 104, 0 != han && "Dont dereference 0.");
    return han->secondNumber;
}

const char* P_getAllocFile(P_Alloc* han) {
    U_CHECK(kUnit, 109, 0 != han && "Dont dereference 0.");
    // Reads through the file proxy that the record kept from its line.
    return han->file->getNameId();
}

std::uint32_t P_getAllocFirstNumber(P_Alloc* han) {
    U_CHECK(kUnit, 114, 0 != han && "Dont dereference 0.");
    return han->firstNumber;
}

P_Symbol* P_getAllocSymbol(P_Alloc* han) {
    U_CHECK(kUnit, 119, 0 != han && "Dont dereference 0.");
    return han->symbol;
}

const char* P_getAllocName(P_Alloc* han) {
    U_CHECK(kUnit, 124, 0 != han && "Dont dereference 0.");
    return han->objectHan;
}

bool P_isAllocArray(P_Alloc* han) {
    U_CHECK(kUnit, 129, 0 != han && "Dont dereference 0.");
    // parseAllocKind returns exactly one of the four codes, so exactly one of the four kind
    // predicates holds for a record built here.
    return han->kind == P_AllocKind::kArray;
}

bool P_isAllocOld(P_Alloc* han) {
    U_CHECK(kUnit, 134, 0 != han && "Dont dereference 0.");
    return han->kind == P_AllocKind::kOld;
}

bool P_isAllocPlain(P_Alloc* han) {
    U_CHECK(kUnit, 139, 0 != han && "Dont dereference 0.");
    return han->kind == P_AllocKind::kPlain;
}

bool P_isAllocOther(P_Alloc* han) {
    U_CHECK(kUnit, 144, 0 != han && "Dont dereference 0.");
    return han->kind == P_AllocKind::kOther;
}
