#pragma once

// DEFINE record lines for tests that read definitions through the DEFINE
// reader: a line built from its fields, and a record file's worth of lines
// handed to the registered record handlers as the record-file reader hands
// them (the process-wide symbol table as the context, its file scope emptied
// first).

#include <string>
#include <vector>

#include "anlsrslt/RecordHandlerRegistry.h"
#include "anlsrslt/SymbolTable.h"
#include "anlsrslt/SymbolTableContext.h"

struct DefineRecordFields {
    std::string name;  // as the analyser writes it (encoded by the reader)
    unsigned line = 1;
    std::string kind = "DC";   // "DC" declaration, "DD" definition ...
    std::string space = "VV";  // "TG" tag, "VF" function, "VV" variable ...
    std::string type = "i";    // "{c:C}" for a class tag
    char linkage = 'I';
    std::string file = "/src/a.cpp";
};

inline std::string defineRecordLine(const DefineRecordFields& fields) {
    return "<DEFINE> " + fields.name + " " + fields.file + " " + std::to_string(fields.line) +
           " D " + fields.kind + " " + fields.space + " C " + fields.linkage + " " + fields.type +
           " -";
}

// Reads lines as one record file: dispatches each to the handlers of
// "DEFINE".
inline void readDefineRecordFile(const std::vector<DefineRecordFields>& lines) {
    SymbolTable& table = SymbolTable::instance();
    setSymbolTableContext(&table);
    table.clearFileScope();
    for (const DefineRecordFields& fields : lines) {
        dispatchRecord("DEFINE", defineRecordLine(fields));
    }
}
