#pragma once

// Defines for the tests of symbols and the symbol table, built directly from
// their fields (no record line involved).

#include <cstdint>

#include "anlsrslt/FilenameProxy.h"
#include "anlsrslt/P_Define.h"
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
    std::uint8_t linkage = P_DefineLinkage::kInternal;
    const char* type = "int";
    std::uint32_t attributes = 0;
};

inline U_RefPtr<P_Define> makeDefine(const DefineFields& fields) {
    return U_RefPtr<P_Define>(new P_Define(
        internEncodedName(fields.name), FilenameProxy::get(U_Filename(fields.file, fields.file)),
        fields.line, 1, fields.kind, fields.space, P_Category::kOther, fields.linkage,
        internName(fields.type), fields.attributes));
}
