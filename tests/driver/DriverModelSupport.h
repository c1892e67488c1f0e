#pragma once

// Model objects for the tests of the Trellan export, built directly from
// their fields (no record line involved).

#include <cstdint>
#include <initializer_list>

#include "anlsrslt/FilenameProxy.h"
#include "anlsrslt/P_Define.h"
#include "anlsrslt/P_Symbol.h"
#include "anlsrslt/RecordFieldReaders.h"
#include "util/U_Filename.h"
#include "util/U_InternName.h"
#include "util/U_QualifiedNameEncoding.h"
#include "util/U_Ref.h"

struct DefineFields {
    const char* name = "x";  // plain text; encoded with the marker bytes
    const char* file = "/src/a.c";
    std::uint32_t line = 1;
    std::uint8_t kind = P_DefineKind::kC;
    std::uint8_t space = P_DefineSpace::kV;
    const char* type = "int";
};

inline U_RefPtr<P_Define> makeDefine(const DefineFields& fields) {
    return U_RefPtr<P_Define>(new P_Define(
        internEncodedName(fields.name), FilenameProxy::get(U_Filename(fields.file, fields.file)),
        fields.line, 1, fields.kind, fields.space, P_Category::kOther, P_DefineLinkage::kExternal,
        internName(fields.type), 0));
}

// A symbol holding the defines in the order given (the first starts it).
inline U_RefPtr<P_Symbol> makeSymbol(std::initializer_list<U_RefPtr<P_Define>> defines) {
    auto define = defines.begin();
    U_RefPtr<P_Symbol> symbol(new P_Symbol(*define));
    for (++define; define != defines.end(); ++define) {
        symbol->addDefine(*define);
    }
    return symbol;
}
