#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "anlsrslt/P_Define.h"
#include "anlsrslt/P_DefineCompare.h"
#include "util/U_Ref.h"

// One named entity of the analysed program: the defines that the symbol
// table decided belong to one name, the define that stands for the symbol
// (its definition, or else the define added last) and, for each define, the
// redeclarations attached to it.
//
// Created by the symbol table for the first define of a name and held through
// U_RefPtr<P_Symbol>; the table keeps every symbol, with its defines, until
// the process ends, so the raw handles of the post-analysis interface stay
// valid. Not copyable. Single-threaded.
//
// The sets order their defines by P_DefineCompare. When the kind or
// attribute bits of a define change (a declaration absorbing its definition,
// the symbol table's kind corrections), the define is taken out of every
// symbol's sets and out of the tracked define sets by identity before the
// change and put back after it (changeDefineCodes); a set that then already
// holds an equivalent define keeps the one it holds.
class P_Symbol : public U_Ref {
public:
    // The redeclaration sets, keyed by the define they redeclare; keys in the
    // order the defines were created (standing in for pointer order).
    using RedeclarationMap = std::map<U_RefPtr<P_Define>, P_DefineSet>;

    // A symbol that starts with def: its last define, and its definition
    // when def has kind bit 2. An unset def throws U_AssertException after
    // the assertion report (unit "P_Symbol": "def.isSet () && \"Trying to
    // create symbol from unset pointer.\""). Throws std::bad_alloc.
    explicit P_Symbol(const U_RefPtr<P_Define>& def);
    P_Symbol(const P_Symbol&) = delete;
    P_Symbol& operator=(const P_Symbol&) = delete;
    ~P_Symbol() override;

    // Symbols come from a FixedSizePool, like their defines.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size) noexcept;

    // Adds a declaration or definition. A non-definition becomes the last
    // define and joins the defines. A definition at another location than the
    // last define (another file proxy or line) becomes the last define, joins
    // the defines and becomes the definition; at the same location the last
    // define absorbs it instead (gains kind bit 2 and def's attribute bits;
    // def itself is not stored) and becomes the definition. A set that holds
    // an equivalent define already keeps its own. An unset def ends the
    // process through an assertion ("def.isSet () && \"Trying to add unset
    // pointer to symbol.\""). A define that leaves the last define or the
    // definition without being in the set is released, unless its handle was
    // given out (P_Define::isHandedOut): that one is kept until exit. Throws
    // std::bad_alloc.
    void addDefine(const U_RefPtr<P_Define>& def);

    // Adds def to the redeclarations of the define added last (the set is
    // created on first use); a define equivalent to one already there is not
    // added. An unset def ends the process through the same assertion as
    // addDefine. Throws std::bad_alloc.
    void addRedeclaration(const U_RefPtr<P_Define>& def);

    // Whether redeclarations were attached to def (by identity). An unset def
    // ends the process through an assertion.
    bool hasRedeclarations(const U_RefPtr<P_Define>& def) const;
    // The redeclarations attached to def. An unset def, or one without
    // redeclarations, ends the process through an assertion ("iter !=
    // m_redeclList.end () && \"We have no redeclarations for this
    // symbol/define\""): ask hasRedeclarations first.
    const P_DefineSet& redeclarations(const U_RefPtr<P_Define>& def) const;

    // The representative define: the definition when there is one, else the
    // define added last. Never null. The handle given out stays valid until
    // exit, even once the symbol no longer holds the define (addDefine).
    P_Define* definitionOrLastDefine() const;

    // The symbol's defines in P_DefineCompare order (redeclarations are not
    // among them).
    const P_DefineSet& defines() const { return m_defines; }
    // The definition (unset until a definition arrives) and the last define
    // (always set).
    const U_RefPtr<P_Define>& definition() const { return m_definition; }
    const U_RefPtr<P_Define>& lastDefine() const { return m_lastDefine; }

    // Sets def's kind and attribute bits, keeping every symbol's define and
    // redeclaration sets and the tracked define sets (P_DefineCodeChange.h)
    // consistent: def is taken out of each set that holds it by identity and
    // put back after the change; a set that then holds an equivalent define
    // keeps that one. Does nothing when the bits do not change. Throws
    // std::bad_alloc.
    static void changeDefineCodes(P_Define& def, std::uint8_t kind, std::uint32_t attributes);

private:
    // Inserts def into set and records the membership; returns whether it
    // was inserted.
    static bool insertInto(P_DefineSet& set, const U_RefPtr<P_Define>& def);
    // The bookkeeping of which symbol sets hold a define (P_Symbol.cpp).
    static void addMembership(P_Define& def, P_DefineSet* set);
    static void forgetMembership(P_Define& def, const P_DefineSet* set);
    static void forgetMemberships(const P_DefineSet& set);
    static void withdrawFromSymbolSets(P_Define& def, std::vector<P_DefineSet*>& holders);
    // Keeps leaving alive until exit when its handle was given out and
    // neither staying nor the symbol's set holds it.
    void keepIfHandedOut(const U_RefPtr<P_Define>& leaving,
                         const U_RefPtr<P_Define>& staying) const;

    P_DefineSet m_defines;
    // Made with the first redeclaration: nearly every symbol has none.
    std::unique_ptr<RedeclarationMap> m_redeclList;
    U_RefPtr<P_Define> m_definition;
    U_RefPtr<P_Define> m_lastDefine;
};

// Post-analysis interface entries. Each ends the process through an
// assertion (unit "P_Symbol", "0 != han && \"Dont dereference 0.\"", with
// "&& def.isSet ()" for the two that take a define) for a null symbol or an
// unset define.

// The symbol's defines (the set the define iterator of a symbol walks).
const P_DefineSet* P_getSymbolDefines(P_Symbol* han);
// The symbol's representative define (definitionOrLastDefine).
P_Define* P_getSymbolDefine(P_Symbol* han);
// Whether the symbol holds redeclarations of def.
bool P_hasRedeclarations(P_Symbol* han, const U_RefPtr<P_Define>& def);
// The redeclarations of def in the symbol; ends the process through an
// assertion when there are none (ask P_hasRedeclarations first).
const P_DefineSet& P_getRedeclarations(P_Symbol* han, const U_RefPtr<P_Define>& def);
