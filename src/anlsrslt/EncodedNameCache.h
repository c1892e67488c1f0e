#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "util/U_InternTable.h"
#include "util/U_StringCompare.h"

// The encoded, interned form of a qualified-name word as a record writes it:
// internName of encodeQualifiedName of the word. Every DEFINE line carries
// one name, and the same names recur in the record files of many sources, so
// the result is kept per word: a word met before costs one hash lookup
// instead of a copy, an encoding scan and a pool lookup.
//
// A word without ':', '(' and '<' encodes to itself and is interned
// directly, without an entry. The words with an entry are kept as written
// (for the lookup) besides their encoded form in the string pool.
//
// Process-wide (a function-local static behind instance()), created on first
// use, destroyed at exit, never emptied. Not locked: one thread only.
class EncodedNameCache {
public:
    EncodedNameCache(const EncodedNameCache&) = delete;
    EncodedNameCache& operator=(const EncodedNameCache&) = delete;

    static EncodedNameCache& instance();

    // internName of encodeQualifiedName of all bytes of word (the pool keeps
    // the text up to its first NUL byte). A word met before allocates
    // nothing. Throws std::bad_alloc.
    const char* encodedName(std::string_view word);

    // Number of words kept with an entry.
    std::size_t size() const { return m_encoded.size(); }

private:
    EncodedNameCache() = default;

    // The words as written; the ordinal of a stored word indexes m_encoded.
    U_InternTable<SimpleStringCompare> m_words;
    std::vector<const char*> m_encoded;
    // The encoding buffer, reused from word to word.
    std::string m_buffer;
};
