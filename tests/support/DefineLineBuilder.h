#pragma once

// The one builder of DEFINE lines and defines for the tests: a DEFINE record
// line made from its words, the define parsed from such a line, a record
// file's worth of lines handed to the DEFINE handlers, and defines and
// symbols made directly from their codes (no record line involved). Every
// field has a default, so a case names only the fields it is about.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "anlsrslt/DefineRecordParser.h"
#include "anlsrslt/FilenameProxy.h"
#include "anlsrslt/P_Define.h"
#include "anlsrslt/P_Symbol.h"
#include "anlsrslt/RecordFieldReaders.h"
#include "anlsrslt/RecordHandlerRegistry.h"
#include "anlsrslt/SymbolTable.h"
#include "anlsrslt/SymbolTableContext.h"
#include "util/U_Filename.h"
#include "util/U_InternName.h"
#include "util/U_QualifiedNameEncoding.h"
#include "util/U_Ref.h"

// The words of one DEFINE record line, in the order of the line, as the
// analyser writes them. The defaults make a declaration of the variable "x"
// with internal linkage in "/src/a.c", line 1.
struct DefineLine {
    std::string name = "x";  // as written: "A<int>", "N::f(int,char)"
    std::string file = "/src/a.c";
    unsigned line = 1;
    char flag = 'D';
    std::string kind = "DC";   // "DC" declaration, "DD" definition, "DX", "DP" ...
    std::string space = "VV";  // "VV" variable, "VF" function, "TG" tag ...
    char category = 'C';
    char linkage = 'I';        // 'I' internal, 'X' external, 'N', '-'
    std::string type = "int";  // "{c:C}" for a class tag
    std::string attributes = "-";
};

// The record line of fields: "<DEFINE>" and the ten words, one blank apart.
inline std::string defineLine(const DefineLine& fields) {
    return "<DEFINE> " + fields.name + " " + fields.file + " " + std::to_string(fields.line) + " " +
           fields.flag + " " + fields.kind + " " + fields.space + " " + fields.category + " " +
           fields.linkage + " " + fields.type + " " + fields.attributes;
}

// The define parsed from a DEFINE record line; the test fails, and the
// result is unset, when the line does not parse.
inline U_RefPtr<P_Define> defineFrom(const std::string& line) {
    U_RefPtr<P_Define> def = parseDefineRecord(line);
    EXPECT_TRUE(def.isSet()) << "line: " << line;
    return def;
}

// Reads lines as one record file: the process-wide symbol table becomes the
// context with its file scope emptied, then every line goes to the handlers
// of "DEFINE", in order, as the record-file reader hands them on.
inline void readDefineRecordFile(const std::vector<DefineLine>& lines) {
    SymbolTable& table = SymbolTable::instance();
    setSymbolTableContext(&table);
    table.clearFileScope();
    for (const DefineLine& fields : lines) {
        dispatchRecord("DEFINE", defineLine(fields));
    }
}

// The codes of a define made directly, without a record line. The defaults
// make a declaration of the variable "x" of type "int" with internal linkage
// in "/src/a.c", line 1.
struct DefineFields {
    const char* name = "x";  // plain text; encoded with the marker bytes
    const char* file = "/src/a.c";
    std::uint32_t line = 1;
    std::uint8_t kind = P_DefineKind::kC;
    std::uint8_t space = P_DefineSpace::kV;
    const char* type = "int";
    std::uint8_t linkage = P_DefineLinkage::kInternal;
    std::uint32_t attributes = 0;
};

// A new define of fields, column 1, category "other"; its file proxy names
// the file as given (no canonical form). The caller holds the only reference.
inline U_RefPtr<P_Define> makeDefine(const DefineFields& fields) {
    return U_RefPtr<P_Define>(new P_Define(
        internEncodedName(fields.name), FilenameProxy::get(U_Filename(fields.file, fields.file)),
        fields.line, 1, fields.kind, fields.space, P_Category::kOther, fields.linkage,
        internName(fields.type), fields.attributes));
}

// A new symbol holding the defines in the order given (the first starts it);
// at least one define.
inline U_RefPtr<P_Symbol> makeSymbol(std::initializer_list<U_RefPtr<P_Define>> defines) {
    auto define = defines.begin();
    U_RefPtr<P_Symbol> symbol(new P_Symbol(*define));
    for (++define; define != defines.end(); ++define) {
        symbol->addDefine(*define);
    }
    return symbol;
}
