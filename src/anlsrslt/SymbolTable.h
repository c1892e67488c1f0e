#pragma once

#include <vector>

#include "anlsrslt/PointerKeyMap.h"
#include "util/U_Ref.h"

class P_Define;
class P_Symbol;

// The symbol table: gathers the defines of all sources into symbols. The
// DEFINE reader hands it every define that define linking passes on
// (addDefine); the other record readers turn a name of their records into a
// symbol (findByName); the post-analysis interface walks all symbols in
// creation order (symbols).
//
// Two name scopes map a name key to a symbol: the external scope, names with
// external linkage, for the whole process; the file scope, the names declared
// in the record file being read, emptied before each record file
// (clearFileScope). A name key is the interned text of the name after
// blankFirstParameter (the first parameter of an encoded function name
// replaced by one blank): names that differ only there share a key. Keys
// are interned pointers; the scopes are hash maps on them, so no order of
// the scopes is ever observable. The scopes hold raw pointers: the symbol
// list keeps every symbol alive.
//
// One process-wide table (instance), created empty on first use and
// destroyed at exit; further tables can be made (tests). Symbols are never
// removed. Not copyable. Single-threaded; nothing is locked.
class SymbolTable {
public:
    // Result codes of addDefine.
    // A new symbol was created for a declaring define.
    static constexpr int kNewSymbol = 0;
    // A declaring define with external linkage joined the symbol of its name.
    static constexpr int kJoinedSymbol = 2;
    // A non-declaring define that is no definition: attached as a
    // redeclaration when it is one ("DR"), otherwise left unattached.
    static constexpr int kNotADefinition = 3;
    // A non-declaring definition was attached to its symbol.
    static constexpr int kDefinitionAdded = 4;

    struct AddResult {
        U_RefPtr<P_Symbol> symbol;  // always set
        int code;
    };

    SymbolTable();
    ~SymbolTable();
    SymbolTable(const SymbolTable&) = delete;
    SymbolTable& operator=(const SymbolTable&) = delete;

    // The process-wide table.
    static SymbolTable& instance();

    // Places def (set; checked with an assertion, unit "SymbolTable") into a
    // symbol and returns the symbol and the result code. A declaring define
    // is one with kind bit 1 ("DC"), 8 ("DS") or 64 ("DP"). In order:
    // 1. kind corrections: an enumeration define, or a define of name space
    //    LB, gets kind 3 (declaring and definition); otherwise a "DI" define
    //    gains bit 2 when the file scope knows its name and bit 1 when not;
    // 2. a non-declaring define of name space M gets a new symbol of its own,
    //    entered in no scope; any other non-declaring define joins the file
    //    scope's symbol of its name, and when there is none it is turned into
    //    a declaring one (bit 4 cleared, bit 1 set) and, under the debug word
    //    "show-symbol-errors", "Missing 'DC' for <name as stored>" and a line
    //    end go to standard output;
    // 3. a non-declaring definition is added to its symbol
    //    (kDefinitionAdded); a non-declaring "DR" define is attached to it as
    //    a redeclaration, any other non-declaring define is not attached
    //    (both kNotADefinition); a declaring define with external linkage
    //    joins the external scope's symbol of its name (kJoinedSymbol), any
    //    other declaring define gets a new symbol (kNewSymbol), entered in the
    //    external scope when the define has external linkage; the symbol of a
    //    declaring define is entered in the file scope unless its name is
    //    there already, and the define is added to it.
    // Kind changes keep the ordered define sets consistent
    // (P_Symbol::changeDefineCodes). The debug word is asked once per
    // process, when the first report is due. Throws std::bad_alloc.
    AddResult addDefine(const U_RefPtr<P_Define>& def);
    // The same with the name key of def's name given: key must be
    // symbolNameKey(def->name()) (the DEFINE parser hands it out), which
    // spares the key lookup.
    AddResult addDefine(const U_RefPtr<P_Define>& def, const char* key);

    // The symbol that the file scope of the process-wide table holds for the
    // key of name, or null. name must be interned (internName) and not null
    // (checked with an assertion, unit "SymbolTable": "id != 0 && \"Dont
    // dereference 0.\""). The table keeps the symbol alive.
    static P_Symbol* findByName(const char* name);
    // The same in table.
    static P_Symbol* findByName(const char* name, const SymbolTable& table);

    // Empties the file scope; the symbols and the external scope stay.
    void clearFileScope();

    // Every symbol, in creation order.
    const std::vector<U_RefPtr<P_Symbol>>& symbols() const { return m_symbols; }

private:
    using Scope = PointerKeyMap<P_Symbol*>;

    // The symbol a scope holds for key, or null.
    static P_Symbol* lookup(const Scope& scope, const char* key);
    // Appends a new symbol made from def.
    U_RefPtr<P_Symbol> createSymbol(const U_RefPtr<P_Define>& def);

    std::vector<U_RefPtr<P_Symbol>> m_symbols;
    Scope m_externalScope;
    Scope m_fileScope;
};

// The name key of an interned name: internName of blankFirstParameter of
// it. A name without a final parameter list is its own key; the keys of the
// others go through a process-wide cache keyed by the given pointer (so a
// name seen before costs one hash lookup and allocates nothing). name must
// not be null (checked with an assertion, unit "SymbolTable": "func != 0 &&
// \"Dont dereference 0.\""). Throws std::bad_alloc.
const char* symbolNameKey(const char* name);
