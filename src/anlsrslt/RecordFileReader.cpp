#include "anlsrslt/RecordFileReader.h"

#include "anlsrslt/P_FileOpenException.h"
#include "anlsrslt/RecordHandlerRegistry.h"
#include "anlsrslt/SymbolTable.h"
#include "anlsrslt/SymbolTableContext.h"
#include "app/C_ResultFileNames.h"
#include "app/TaggedLineReader.h"
#include "app/U_FilenameConversions.h"

U_Filename recordFileName(const U_Filename& directory, const U_Filename& source) {
    return fromInternalPath(
        metricsFileName(U_String(directory.toString()), U_String(source.givenName())));
}

int readSourceRecords(const U_Filename& directory, const U_Filename& source, SymbolTable* symbols) {
    const U_Filename file = recordFileName(directory, source);
    TaggedLineReader reader;
    if (!reader.open(file.toString())) {
        throw P_FileOpenException(file);
    }
    setSymbolTableContext(symbols);
    if (symbols != nullptr) {
        symbols->clearFileScope();
    }
    // Each handler gets the reader's own line: it stays unchanged until the
    // reader moves on, after the last handler of the record.
    for (; !reader.atEnd(); reader.next()) {
        const TaggedLineReader::Record& record = reader.current();
        dispatchRecord(record.first, record.second);
    }
    return 0;
}
