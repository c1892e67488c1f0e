/*
 * Holds the context pointer in a function-local static, null until set and reached only through
 * these two functions.
 */
#include "anlsrslt/SymbolTableContext.h"

namespace {

SymbolTable*& context() {
    static SymbolTable* table = nullptr;
    return table;
}

}  // namespace

void setSymbolTableContext(SymbolTable* table) {
    context() = table;
}

SymbolTable* symbolTableContext() {
    return context();
}
