#include "anlsrslt/RecordFieldReaders.h"

#include <functional>
#include <string>
#include <unordered_map>

#include "anlsrslt/RecordLineCursor.h"
#include "app/QL_Encoding.h"
#include "app/QL_TextConversion.h"
#include "app/U_FilenameConversions.h"
#include "util/U_LiteralToken.h"
#include "util/U_Path.h"
#include "util/U_TextHash.h"

namespace {

// The one-entry cache in front of the proxy store: the last file text looked
// up (quotes removed, separators as given) and its proxy.
struct FileFieldCache {
    std::string text;
    U_RefPtr<FilenameProxy> proxy;
};

FileFieldCache& fileFieldCache() {
    static FileFieldCache cache;
    return cache;
}

// Behind the one-entry cache: the proxy of every file text met before, byte
// for byte, so that a file text is made canonical once however often the
// records of a source change between files. The answer is the one the path
// computation gives; the table's order is never observable.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
        return std::hash<std::string_view>()(text);
    }
};

using ProxiesByText =
    std::unordered_map<std::string, U_RefPtr<FilenameProxy>, TextHash, std::equal_to<>>;

ProxiesByText& proxiesByText() {
    static ProxiesByText table;
    return table;
}

// The token buffer of the cursor form, reused so that reading allocates
// nothing once it has grown.
std::string& tokenBuffer() {
    static std::string token;
    return token;
}

}  // namespace

void fileProxyForText(std::string_view text, U_RefPtr<FilenameProxy>& out) {
    if (text.size() > 1 && text.front() == '"' && text.back() == '"') {
        text = text.substr(1, text.size() - 2);
    }
    FileFieldCache& cache = fileFieldCache();
    if (cache.proxy.isSet() && U_equalNoCase(cache.text, text)) {
        out = cache.proxy;
        return;
    }
    ProxiesByText& known = proxiesByText();
    auto found = known.find(text);
    if (found == known.end()) {
        const std::string path = U_Path::toSlashes(std::string(text));
        U_RefPtr<FilenameProxy> proxy =
            FilenameProxy::get(fromInternalPath(toInternalEncoding(path, kEncodingEuc)));
        found = known.emplace(std::string(text), proxy).first;
    }
    const U_RefPtr<FilenameProxy> proxy = found->second;
    out = proxy;
    cache.proxy = proxy;
    cache.text.assign(text);
}

std::istream& readFileField(std::istream& in, U_RefPtr<FilenameProxy>& out) {
    std::string& token = tokenBuffer();
    in >> U_LiteralToken(token);
    fileProxyForText(token, out);
    return in;
}

RecordLineCursor& readFileField(RecordLineCursor& cursor, U_RefPtr<FilenameProxy>& out) {
    std::string& token = tokenBuffer();
    cursor.readLiteralToken(token);
    fileProxyForText(token, out);
    return cursor;
}

std::uint8_t decodeCategoryLetter(char letter) {
    switch (letter) {
        case 'N':
            return P_Category::kN;
        case 'B':
            return P_Category::kB;
        case 'P':
            return P_Category::kP;
        case 'C':
            return P_Category::kC;
        case 'T':
            return P_Category::kT;
        case 'R':
            return P_Category::kR;
        case 'S':
            return P_Category::kS;
        case '-':
            return P_Category::kNone;
        default:
            return P_Category::kOther;
    }
}
