/*
 * Parses "R" record lines into relations and dispatches each one, by its kind character, to
 * handler sets registered per kind; the built-in handlers pass relations on to RelationKindStore.
 * readRelationRecord sends the include kind to readIncludeRecord. For other kinds it interns the
 * object and subject words, reads the line number and flags, and drops the line unless both names
 * have symbols and the kind has handlers. It then builds one counted relation that every handler
 * of the kind receives. Registering any handler also registers the reader for the tag. The
 * remaining functions are null-checked accessors and a query over the kind-'X' store.
 */
#include "anlsrslt/RelationRecord.h"

#include <cstdint>
#include <iostream>
#include <map>
#include <string>
#include <string_view>

#include "anlsrslt/EncodedNameCache.h"
#include "anlsrslt/P_DefineQueries.h"
#include "anlsrslt/P_FunctionSet.h"
#include "anlsrslt/P_Symbol.h"
#include "anlsrslt/RecordHandlerRegistry.h"
#include "anlsrslt/RecordLineCursor.h"
#include "anlsrslt/RecordNumberField.h"
#include "anlsrslt/RelationInclude.h"
#include "anlsrslt/SymbolTable.h"
#include "app/C_CurrentArgs.h"
#include "util/U_Assert.h"
#include "util/U_Characters.h"

namespace {

const char* const kUnit = "RelationRecord";

// The relation handlers of each kind character.
std::map<unsigned char, P_FunctionSet<P_RelationHandler>>& relationHandlers() {
    // A function-local static, so the map exists before the first registration, whatever order the
    // enabling calls run in.
    static std::map<unsigned char, P_FunctionSet<P_RelationHandler>> handlers;
    return handlers;
}

// The debug word "show-relation-errors", asked once, when the first report
// is due, and kept for the run.
bool showRelationErrors() {
    // The flag is looked up only on the first call; later calls return the kept answer.
    static const bool shown = isDebugFlag("show-relation-errors");
    return shown;
}

// The relations of one function body come in a row with the same object: the
// last object word and its name spare a lookup of the cache on every line.
class LastObject {
public:
    // EncodedNameCache::encodedName of word.
    const char* nameOf(std::string_view word) {
        // The null test matters on the first call: m_word starts empty, so an empty first word
        // would otherwise return a null name.
        if (m_name == nullptr || word != m_word) {
            // Encoding before assigning leaves the cached word and name matching each other if
            // encodedName throws.
            m_name = EncodedNameCache::instance().encodedName(word);
            m_word.assign(word);
        }
        return m_name;
    }

private:
    std::string m_word;
    const char* m_name = nullptr;
};

LastObject& lastObject() {
    static LastObject last;
    return last;
}

}  // namespace

void readRelationRecord(const std::string& line) {
    RecordLineCursor cursor(line);
    std::string_view word;
    cursor.readWord(word);
    // The first word is the tag followed by the kind, so "<R>C" gives the kind "C"; a word of
    // three characters or fewer gives the empty kind.
    const std::string_view kind = word.size() > 3 ? word.substr(3) : std::string_view();
    if (kind == "I") {
        readIncludeRecord(line);
        return;
    }

    // Each name is a view into the line; the cache gives its encoded,
    // interned text, encoding a word only the first time it is met. A missing
    // name is the empty word.
    std::string_view objectWord;
    std::string_view subjectWord;
    cursor.readWord(objectWord).readWord(subjectWord);
    // Only the object goes through the last-object cache, because consecutive lines tend to repeat
    // the object while the subject changes.
    const char* object = lastObject().nameOf(objectWord);
    const char* subject = EncodedNameCache::instance().encodedName(subjectWord);

    // A missing line number, or one that is not a whole number, reads as 0
    // and, as it would fail a stream, leaves no flags to read.
    // (A cursor that failed on a name has nothing left to read.)
    const RecordNumberField number = readSignedNumberField(cursor.rest());
    const std::uint32_t relationLine = number.value;
    const std::string_view flagsText = number.rest;

    P_Symbol* objectSym = SymbolTable::findByName(object);
    P_Symbol* subjectSym = SymbolTable::findByName(subject);
    // Flags are parsed before the symbol check, so an undefined-flag report can appear for a line
    // that is then dropped.
    const std::uint32_t flags = parseRelationFlags(flagsText, line);

    if (objectSym == nullptr || subjectSym == nullptr) {
        if (showRelationErrors()) {
            std::cout << "Undefined symbol for relation record: " << line << '\n';
        }
        return;
    }

    // The empty kind is looked up as character 0, like any other kind.
    const char kindCharacter = kind.empty() ? '\0' : kind.front();
    auto handlers = relationHandlers().find(static_cast<unsigned char>(kindCharacter));
    // A kind with no handlers is dropped before any relation is allocated.
    if (handlers == relationHandlers().end() || handlers->second.empty()) {
        return;
    }
    // One counted relation is shared by every handler of the kind.
    const auto relation =
        U_CountedPtr<P_Relation>::make(object, subject, relationLine, objectSym, subjectSym, flags);
    handlers->second.forEach(kindCharacter, relation);
}

std::uint32_t parseRelationFlags(std::string_view text, const std::string& line) {
    std::uint32_t flags = 0;
    // Each character counts on its own: "RWR" gives R|W, and "-" or blanks add nothing.
    for (char c : text) {
        switch (c) {
            case '-':
                break;
            case 'R':
                flags |= kRelationFlagR;
                break;
            case 'W':
                flags |= kRelationFlagW;
                break;
            case 'V':
                flags |= kRelationFlagV;
                break;
            default:
                if (U_isSpaceByte(c)) {
                    break;
                }
                // The report is written once for each bad character, so "XY" writes two lines.
                if (showRelationErrors()) {
                    std::cout << "Undefined flag for relation record: " << line << '\n';
                }
                break;
        }
    }
    return flags;
}

void registerRelationHandler(char kind, P_RelationHandler handler) {
    if (handler == nullptr) {
        return;
    }
    // The reader is registered along with every handler, so whichever kind is enabled first makes
    // the "R" tag readable.
    registerRecordHandler("R", readRelationRecord);
    // operator[] creates the handler set of a kind on its first registration.
    relationHandlers()[static_cast<unsigned char>(kind)].add(handler);
}

void registerRelationKind(char kind) {
    // Only kind 'X' is keyed by subject; every other letter is keyed by object and matched by
    // subject.
    registerRelationHandler(kind, kind == 'X' ? addRelationBySubject : addRelationByObject);
}

void P_enableRelationB() {
    registerRelationKind('B');
}
void P_enableRelationC() {
    registerRelationKind('C');
}
void P_enableRelationX() {
    registerRelationKind('X');
}
void P_enableRelationV() {
    registerRelationKind('V');
}
void P_enableRelationR() {
    registerRelationKind('R');
}
void P_enableRelationP() {
    registerRelationKind('P');
}

bool P_isSubjectOfRelationX(P_Symbol* symbol) {
    // With no kind-'X' store the answer is false before symbol is checked, so a null symbol passes
    // in that case.
    const P_RelationMultimap* relations = RelationKindStore::instance().findRelationsOf('X');
    if (relations == nullptr) {
        return false;
    }
    U_CHECK(kUnit, 208, 0 != symbol && "Dont dereference 0.");
    const char* name = P_getDefineName(P_getSymbolDefine(symbol));
    // The store keys on the define's name, so every relation under that name is scanned for the
    // exact subject symbol pointer.
    auto range = relations->equal_range(name);
    for (auto it = range.first; it != range.second; ++it) {
        if (it->second->subjectSym == symbol) {
            return true;
        }
    }
    return false;
}

void addRelationByObject(char kind, U_CountedPtr<P_Relation> relation) {
    addRelation(kind, &P_Relation::object, &P_Relation::subject, relation);
}

void addRelationBySubject(char kind, U_CountedPtr<P_Relation> relation) {
    addRelation(kind, &P_Relation::subject, &P_Relation::object, relation);
}

void addRelation(char kind, P_RelationNameField keyField, P_RelationNameField matchField,
                 const U_CountedPtr<P_Relation>& relation) {
    RelationKindStore::instance().add(kind, keyField, matchField, relation);
}

bool P_isRelationFlagV(P_Relation* rel) {
    U_CHECK(kUnit, 241, 0 != rel && "Dont dereference 0.");
    // Tests one bit of the union built by parseRelationFlags.
    return (rel->flags & kRelationFlagV) != 0;
}

bool P_isRelationFlagR(P_Relation* rel) {
    U_CHECK(kUnit, 247, 0 != rel && "Dont dereference 0.");
    return (rel->flags & kRelationFlagR) != 0;
}

bool P_isRelationFlagW(P_Relation* rel) {
    U_CHECK(kUnit, 253, 0 != rel && "Dont dereference 0.");
    return (rel->flags & kRelationFlagW) != 0;
}

std::uint32_t P_getRelationLine(P_Relation* rel) {
    U_CHECK(kUnit, 259, 0 != rel && "Dont dereference 0.");
    return rel->line;
}

const char* P_getRelationObject(P_Relation* rel) {
    U_CHECK(kUnit, 265, 0 != rel && "Dont dereference 0.");
    // The interned object text from readRelationRecord, compared elsewhere by address.
    return rel->object;
}

P_Symbol* P_getRelationObjectSymbol(P_Relation* rel) {
    U_CHECK(kUnit, 271, 0 != rel && "Dont dereference 0.");
    return rel->objectSym;
}

const char* P_getRelationSubject(P_Relation* rel) {
    U_CHECK(kUnit, 277, 0 != rel && "Dont dereference 0.");
    return rel->subject;
}

P_Symbol* P_getRelationSubjectSymbol(P_Relation* rel) {
    U_CHECK(kUnit, 283, 0 != rel && "Dont dereference 0.");
    return rel->subjectSym;
}
