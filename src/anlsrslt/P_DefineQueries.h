#pragma once

#include <cstdint>

class P_Define;

// The define queries of the post-analysis interface that read a define's
// fields: accessors, and one predicate per kind bit, name-space code,
// category code, linkage code and attribute bit (codes in P_Define.h and
// RecordFieldReaders.h). The queries that derive texts from the name are in
// P_DefineDerivedNames.h.
//
// Every query that takes a define requires a non-null one; a null define is a
// broken interface contract and ends the process through the assertion
// "0 != def && \"Dont dereference 0.\"" (unit "DefineRecord"). Texts returned
// are interned and stay valid for the run. None of them changes anything.

// Field accessors.
const char* P_getDefineName(P_Define* def);  // the encoded name
const char* P_getDefineType(P_Define* def);  // the type text as written
std::uint32_t P_getDefineLine(P_Define* def);
// The interned canonical path of the define's file (FilenameProxy::getNameId).
const char* P_getDefineFile(P_Define* def);
// The printable form of the name (marker bytes turned back into "<", ">",
// "(", ")", ","), interned (normalisedNameCached).
const char* P_getDefineNormalisedName(P_Define* def);

// Kind bits.
bool P_isDefineKindC(P_Define* def);     // 0x01
bool P_isDefinition(P_Define* def);      // 0x02
bool P_isDefineKindR(P_Define* def);     // 0x04
bool P_isDefineKindS(P_Define* def);     // 0x08
bool P_isDefineKindI(P_Define* def);     // 0x10
bool P_isDefineKindX(P_Define* def);     // 0x20
bool P_isDefineKindP(P_Define* def);     // 0x40
bool P_isDefineKindSOrP(P_Define* def);  // 0x08 or 0x40
bool P_isDefineFlagI(P_Define* def);     // flag 0: the record's flag letter was 'I'

// Name-space codes.
bool P_isDefineSpaceLB(P_Define* def);            // 0
bool P_isTag(P_Define* def);                      // 1
bool P_isDefineSpaceT(P_Define* def);             // 3
bool P_isFunction(P_Define* def);                 // 4
bool P_isDefineSpaceE(P_Define* def);             // 5
bool P_isDefineSpaceM(P_Define* def);             // 6
bool P_isDefineSpaceVOrB(P_Define* def);          // 7 or 2
bool P_isDefineSpaceBOrCategoryC(P_Define* def);  // space 2, or category 4

// Tag predicates: name-space code 1 and a class tag type text ("{c", "{s",
// "{u", "{e" and at least four bytes), decided by decodeClassTag. A tag
// define whose type text is shorter than four bytes or does not begin with
// '{' is none of them; no byte past the text's end is read.
bool P_isClassOrStruct(P_Define* def);  // tag 0 or 1 ('c', 's', or any letter but 'u', 'e')
bool P_isStruct(P_Define* def);         // tag 1 ('s')
bool P_isUnion(P_Define* def);          // tag 2 ('u')
bool P_isEnum(P_Define* def);           // tag 3 ('e')

// Category codes.
bool P_isDefineCategoryOther(P_Define* def);  // 1
bool P_isDefineCategoryB(P_Define* def);      // 2
bool P_isDefineCategoryP(P_Define* def);      // 3
bool P_isDefineCategoryC(P_Define* def);      // 4
bool P_isDefineCategoryT(P_Define* def);      // 5
bool P_isDefineCategoryS(P_Define* def);      // 7

// Linkage codes.
bool P_hasExternalLinkage(P_Define* def);  // 1 ('X')
bool P_hasInternalLinkage(P_Define* def);  // 0 ('I' or an unlisted letter)

// Attribute bits.
bool P_hasDefineAttributeF(P_Define* def);  // 0x1
bool P_hasDefineAttributeO(P_Define* def);  // 0x2
bool P_hasDefineAttributeI(P_Define* def);  // 0x4
bool P_hasDefineAttributeV(P_Define* def);  // 0x8
bool P_hasDefineAttributeP(P_Define* def);  // 0x10
bool P_hasDefineAttributeS(P_Define* def);  // 0x20
bool P_hasDefineAttributeD(P_Define* def);  // 0x40
bool P_hasDefineAttributeA(P_Define* def);  // 0x80
bool P_hasDefineAttribute1(P_Define* def);  // 0x200
bool P_hasDefineAttribute2(P_Define* def);  // 0x400
bool P_hasDefineAttribute3(P_Define* def);  // 0x800
bool P_hasDefineAttribute5(P_Define* def);  // 0x1000
bool P_hasDefineAttribute7(P_Define* def);  // 0x2000
bool P_hasDefineAttributeG(P_Define* def);  // 0x4000
bool P_hasDefineAttributeT(P_Define* def);  // 0x8000
bool P_hasDefineAttributeU(P_Define* def);  // 0x10000
// Attribute bit 0x100 ('R') or category code 3.
bool P_hasDefineAttributeROrCategoryP(P_Define* def);

// Both defines hold the same file proxy and the same line. A null handle is
// an internal assertion, as for every accessor.
bool P_isSameDefineLocation(P_Define* a, P_Define* b);

// The type text is exactly two bytes: 'n' or 'u', then 'b'.
bool P_isDefineTypeNbOrUb(P_Define* def);
