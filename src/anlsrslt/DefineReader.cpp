#include "anlsrslt/DefineReader.h"

#include <vector>

#include "anlsrslt/DefineCallbacks.h"
#include "anlsrslt/DefineMaps.h"
#include "anlsrslt/DefineRecordParser.h"
#include "anlsrslt/P_Define.h"
#include "anlsrslt/P_Symbol.h"
#include "anlsrslt/SymbolTable.h"
#include "anlsrslt/SymbolTableContext.h"
#include "util/U_Assert.h"

namespace {

constexpr const char* kUnit = "DefineRecord";

}  // namespace

void readDefineRecord(const std::string& line) {
    SymbolTable* data = symbolTableContext();
    if (data == nullptr) {
        U_assertAbort(kUnit, __LINE__, "data != 0 && \"Symbol table context not set.\"");
    }
    EncodedNameCache::Names name;
    U_RefPtr<P_Define> rec = parseDefineRecord(line, name);
    if (!rec.isSet() || !hasDefineListeners()) {
        return;
    }
    // The list borrows the capacity of a spare one kept from line to line, so
    // a line allocates nothing for it; a nested call (a callback reading a
    // line) finds the spare empty and makes its own.
    static std::vector<U_RefPtr<P_Define>> spare;
    std::vector<U_RefPtr<P_Define>> defines;
    defines.swap(spare);
    DefineMaps::instance().linkDefine(rec, defines, name.holdsTemplateOpen);
    // Linking hands on defines of the name read (the define, its copy, a
    // parked definition of that name), which share its key. The key is
    // asked for where the symbol table would ask for it, after linking.
    const char* key = defines.empty() ? nullptr : EncodedNameCache::instance().keyOf(name);
    for (const U_RefPtr<P_Define>& define : defines) {
        const SymbolTable::AddResult placed =
            define->name() == rec->name() ? data->addDefine(define, key) : data->addDefine(define);
        fireDefineCallbacks(placed.symbol, define, placed.code);
    }
    const bool skippedDefine = defines.empty() || (rec->kind() & P_DefineKind::kX) != 0;
    defines.clear();
    spare.swap(defines);
    if (skippedDefine) {
        runSkippedDefineHooks(rec);
    }
}
