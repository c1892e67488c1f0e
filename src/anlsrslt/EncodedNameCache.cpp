#include "anlsrslt/EncodedNameCache.h"

#include "util/U_InternName.h"
#include "util/U_QualifiedNameEncoding.h"
#include "util/U_QualifiedNameStateStack.h"
#include "util/U_TextArena.h"

namespace {

// Encoding changes only words holding "::", '(' or '<'.
bool mayChangeInEncoding(std::string_view word) {
    for (char c : word) {
        if (c == ':' || c == '(' || c == '<') {
            return true;
        }
    }
    return false;
}

}  // namespace

EncodedNameCache& EncodedNameCache::instance() {
    static EncodedNameCache cache;
    return cache;
}

const char* EncodedNameCache::encodedName(std::string_view word) {
    if (!mayChangeInEncoding(word)) {
        return internName(word);
    }
    if (const char* stored = m_words.find(word)) {
        return m_encoded[static_cast<std::size_t>(U_TextArena::ordinalOf(stored)) - 1];
    }
    m_buffer.assign(word);
    U_QualifiedNameStateStack states;
    encodeQualifiedName(m_buffer, states);
    const char* encoded = internName(std::string_view(m_buffer));
    // The word's ordinal is its index + 1 here; should storing the word fail,
    // the entry goes again so that the two stay in step.
    m_encoded.push_back(encoded);
    try {
        m_words.intern(word);
    } catch (...) {
        m_encoded.pop_back();
        throw;
    }
    return encoded;
}
