#include "util/U_NormalisedName.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "util/U_InternName.h"
#include "util/U_InternTable.h"
#include "util/U_QualifiedNameEncoding.h"
#include "util/U_StringCompare.h"
#include "util/U_TextArena.h"

namespace {

// Encoded text to printable form. The table keeps one copy of every encoded
// text it has seen; its ordinal (1 for the first) indexes the results.
class NormalisedNameCache {
public:
    const char* lookup(std::string_view encoded) {
        if (const char* key = m_keys.find(encoded)) {
            return m_results[U_TextArena::ordinalOf(key) - 1];
        }
        const char* printable = internName(std::string_view(decodeQualifiedName(encoded)));
        if (m_results.size() == m_results.capacity()) {
            // Grown before the key is stored, so that the two never disagree.
            m_results.reserve(std::max<std::size_t>(64, 2 * m_results.capacity()));
        }
        m_keys.intern(encoded);
        m_results.push_back(printable);
        return printable;
    }

    std::size_t entries() const { return m_keys.size(); }

private:
    U_InternTable<SimpleStringCompare> m_keys;
    std::vector<const char*> m_results;
};

NormalisedNameCache& cache() {
    static NormalisedNameCache instance;
    return instance;
}

// Whether text holds a marker byte. Marker bytes have the high bit set;
// most names are plain ASCII and are passed over eight bytes at a time.
bool holdsMarker(std::string_view text) {
    std::size_t at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        std::uint64_t bytes;
        std::memcpy(&bytes, text.data() + at, 8);
        if ((bytes & 0x8080808080808080ull) != 0) {
            break;
        }
    }
    return std::any_of(text.begin() + static_cast<std::ptrdiff_t>(at), text.end(),
                       U_QualifiedNameMarker::isMarker);
}

}  // namespace

const char* normalisedName(const char* encoded) {
    return normalisedNameCached(encoded);
}

const char* normalisedNameCached(const char* encoded) {
    if (encoded == nullptr) {
        return nullptr;
    }
    std::string_view text(encoded, std::strlen(encoded));
    if (std::none_of(text.begin(), text.end(), U_QualifiedNameMarker::isMarker)) {
        return internName(text);
    }
    return cache().lookup(text);
}

const char* normalisedNameOfInterned(const char* interned) {
    if (interned == nullptr) {
        return nullptr;
    }
    const std::string_view text = U_TextArena::viewOf(interned);
    if (text.find('\0') != std::string_view::npos) {
        // The printable form ends where the text's first NUL stands.
        return normalisedNameCached(interned);
    }
    if (!holdsMarker(text)) {
        return interned;
    }
    return cache().lookup(text);
}

std::size_t normalisedNameCacheEntries() {
    return cache().entries();
}
