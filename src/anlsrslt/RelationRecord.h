#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "anlsrslt/P_Relation.h"
#include "anlsrslt/RelationKindStore.h"
#include "util/U_CountedPtr.h"

class P_Symbol;

// The reader of "R" record lines and the relations of the post-analysis
// interface (unit "RelationRecord").
//
// An "R" line is "<R>" directly followed by the kind letter, then the object
// name, the subject name, the line and the flag letters (R, W, V; '-' for
// none), all separated by blanks. The kind text "I" makes it an include line
// (RelationInclude.h); any other kind text is a relation of the kind of its
// first character (an empty kind text gives the character 0). Both names must
// be known to the symbol table's file scope; otherwise the line is dropped,
// and reported on standard output under the debug word "show-relation-errors"
// ("Undefined symbol for relation record: " and the line). A field that is
// missing reads as the empty name or as line 0; a line number that is not a
// whole number (or does not fit 32 bits) reads as 0 and leaves no flags.
//
// Each relation built is handed to the relation handlers of its kind; the
// built-in handlers store it in RelationKindStore, merging repeats. A client
// enables the kinds it wants (P_enableRelationC ...); the lines of other
// kinds are dropped.
//
// The handler sets and the cached debug answer are function-local statics:
// created on first use, never reset between record files, destroyed at
// process exit. Single-threaded.

// A relation handler: receives the kind character and the relation.
using P_RelationHandler = void (*)(char kind, U_CountedPtr<P_Relation> relation);

// The handler of the record tag "R": reads one whole record line (tag
// included). Malformed lines never fail: see above. Throws std::bad_alloc
// and what the handlers throw.
void readRelationRecord(const std::string& line);

// Registers readRelationRecord for the tag "R", then adds handler to the
// handlers of kind. Registering the same pair again changes nothing. The
// handlers of one kind run in the order of their registration. A null
// handler changes nothing.
void registerRelationHandler(char kind, P_RelationHandler handler);

// Registers the store of kind: addRelationBySubject for 'X',
// addRelationByObject for every other kind.
void registerRelationKind(char kind);

// The six relation-kind switches of the post-analysis interface: each calls
// registerRelationKind with its letter.
void P_enableRelationB();
void P_enableRelationC();
void P_enableRelationX();
void P_enableRelationV();
void P_enableRelationR();
void P_enableRelationP();

// Whether one of the kind-'X' relations stored under the name of symbol's
// representative define has symbol as its subject symbol. False when no
// kind-'X' store exists (none is created, and symbol is not looked at);
// otherwise symbol must not be null (an assertion of unit "RelationRecord").
bool P_isSubjectOfRelationX(P_Symbol* symbol);

// The built-in relation handlers: store the relation in RelationKindStore,
// keyed by its object (respectively subject) and matched by its subject
// (respectively object).
void addRelationByObject(char kind, U_CountedPtr<P_Relation> relation);
void addRelationBySubject(char kind, U_CountedPtr<P_Relation> relation);

// Stores relation under kind with RelationKindStore::add (keyed by keyField,
// merged on matchField and line).
void addRelation(char kind, P_RelationNameField keyField, P_RelationNameField matchField,
                 const U_CountedPtr<P_Relation>& relation);

// Reads the flag characters of text (the rest of a record line after its
// line number), skipping white space: '-' adds nothing, 'R' 0x1, 'W' 0x2,
// 'V' 0x4; any other character adds nothing and, under
// "show-relation-errors", writes "Undefined flag for relation record: ",
// line and a line end to standard output (once per such character). Returns
// the union of the bits (0 for an empty field).
std::uint32_t parseRelationFlags(std::string_view text, const std::string& line);

// Accessors of the post-analysis interface. Each requires a non-null
// relation: a null one ends the process through the assertion
// "0 != rel && \"Dont dereference 0.\"" of unit "RelationRecord".
bool P_isRelationFlagV(P_Relation* rel);
bool P_isRelationFlagR(P_Relation* rel);
bool P_isRelationFlagW(P_Relation* rel);
std::uint32_t P_getRelationLine(P_Relation* rel);
const char* P_getRelationObject(P_Relation* rel);
P_Symbol* P_getRelationObjectSymbol(P_Relation* rel);
const char* P_getRelationSubject(P_Relation* rel);
P_Symbol* P_getRelationSubjectSymbol(P_Relation* rel);
