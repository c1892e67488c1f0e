#include "anlsrslt/DefineRecordParser.h"

#include <cstdint>
#include <string>

#include "anlsrslt/DefineCodes.h"
#include "anlsrslt/EncodedNameCache.h"
#include "anlsrslt/RecordFieldReaders.h"
#include "anlsrslt/RecordLineCursor.h"
#include "util/U_InternName.h"

namespace {

// The file token, reused from line to line, so that a line allocates nothing
// once it has grown to the longest file text.
std::string& fileBuffer() {
    static std::string file;
    return file;
}

}  // namespace

U_RefPtr<P_Define> parseDefineRecord(std::string_view line) {
    std::string& file = fileBuffer();
    RecordLineCursor cursor(line);
    std::string_view tag;
    std::string_view name;
    std::uint32_t lineNumber = 0;
    char flag = 0;
    std::string_view kind;
    std::string_view space;
    char category = 0;
    char linkage = 0;
    std::string_view type;
    std::string_view attributes;
    cursor.readWord(tag).readWord(name).readLiteralToken(file);
    cursor.readUnsigned(lineNumber).readChar(flag);
    cursor.readWord(kind).readWord(space).readChar(category).readChar(linkage);
    cursor.readWord(type).readWord(attributes);

    // The whole line is checked before any text of it reaches a store.
    if (cursor.failed() || kind.size() != 2 || kind[0] != 'D' || space.size() != 2) {
        return U_RefPtr<P_Define>();
    }

    // The same order of first interning as reading the fields from a stream:
    // the file (its proxy interns the canonical path), then the name, then
    // the type.
    U_RefPtr<FilenameProxy> proxy;
    fileProxyForText(file, proxy);
    const char* internedName = EncodedNameCache::instance().encodedName(name);
    const char* internedType = internName(type);

    return U_RefPtr<P_Define>(new P_Define(
        internedName, std::move(proxy), lineNumber, flag == 'I' ? 0 : 1, decodeDefineKind(kind),
        decodeNameSpace(space), decodeCategoryLetter(category), decodeLinkageLetter(linkage),
        internedType, decodeAttributeLetters(attributes)));
}
