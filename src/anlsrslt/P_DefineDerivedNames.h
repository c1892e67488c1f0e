#pragma once

class P_Define;

// The define queries of the post-analysis interface that derive texts from a
// define's encoded name (its scope, parameter text, short name, template
// arguments ...), and the predicates on those texts. The name operations are
// those of util/U_QualifiedNameParts.h.
//
// Queries marked "memo" go through a DerivedNameCache of their own, keyed by
// the define's (name, type) handles: the first call for a pair computes and
// interns the result, every later call for an equal pair, from any define,
// returns the same pointer from the table. Every text returned is interned,
// so callers compare results by pointer; it stays valid for the run.
//
// Every query requires a non-null define: a null one ends the process through
// the assertion "0 != def && \"Dont dereference 0.\"" (unit "DefineRecord").
// Throws std::bad_alloc.

// Memo. The text before the last top-level "::" of the name; empty when
// there is none.
const char* P_getDefineScope(P_Define* def);

// Memo. When the name ends with its parameter list, the text between the
// list's markers (empty for an empty list); otherwise empty.
const char* P_getDefineParameters(P_Define* def);

// Memo, one table for both forms. Name space 'F' (function): the last
// component of the name, template arguments and parameter list included.
// Any other name space: the last component up to the end of its template
// argument list, without a parameter list. The first call for a (name, type)
// pair decides which form the table keeps for it.
const char* P_getDefineShortName(P_Define* def);

// Memo. The last component up to the end of its template argument list,
// whatever the name space.
const char* P_getDefineLastComponent(P_Define* def);

// Memo. The last component up to, not including, its first template or
// parameter marker; a '@' after the component's first byte ends it, the '@'
// included.
const char* P_getDefineUnqualifiedName(P_Define* def);

// Memo, shared with P_isDefineTemplate. The template argument list of the
// last component, from its first 0x8C through its last 0x8D, markers
// included; empty when it has none.
const char* P_getDefineTemplateArgs(P_Define* def);

// Name space 'F': the name with the first parameter of its final parameter
// list replaced by one blank (blankFirstParameter), interned. Any other name
// space: the name handle itself.
const char* P_getDefineNameBlanked(P_Define* def);

// Name space 'F': blankFirstParameter of P_getDefineShortName, interned.
// Otherwise P_getDefineShortName.
const char* P_getDefineShortNameBlanked(P_Define* def);

// The name with every template argument list removed, interned
// (internWithoutTemplateArgs).
const char* P_getDefineNameWithoutTemplateArgs(P_Define* def);

// True when P_getDefineTemplateArgs is not empty, or else when the scope of
// the name holds a template argument list (hasTemplateScope). The gate of
// define linking.
bool P_isDefineTemplate(P_Define* def);

// The printable form of the short name is longer than "@constructor" and
// begins with it, and the short name begins with '@'.
bool P_isDefineConstructorName(P_Define* def);
// The same with the prefix "@constructor(,".
bool P_isDefineConstructorWithArguments(P_Define* def);
// The printable form of the short name is longer than "=@" and begins with it.
bool P_isDefineEqualsAtName(P_Define* def);

// P_getDefineLastComponent is exactly "main" and the linkage is external.
bool P_isMainFunction(P_Define* def);

// Queries on a name text alone.
// The printable form of an encoded name, interned (normalisedName). Null for
// a null text.
const char* P_getNormalisedName(const char* text);
// The text encoded with the marker bytes, interned (internEncodedName). A
// null text counts as empty.
const char* P_internQualifiedName(const char* text);
