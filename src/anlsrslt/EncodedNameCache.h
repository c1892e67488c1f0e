#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "util/U_TaggedSlot.h"

// The names that a qualified-name word of a record stands for: its encoded,
// interned form (internName of encodeQualifiedName of the word) and the
// symbol table's name key of that form (symbolNameKey, SymbolTable.h), with
// one fact about the encoded form that define linking asks of every define.
// Every DEFINE line carries one name, and the same names recur in the record
// files of many sources, so they are kept per word: a word met before costs
// one hash lookup instead of a copy, an encoding scan, a pool lookup and a
// key lookup.
//
// A word without ':', '(' and '<' encodes to itself; it is interned
// directly, without an entry. Encoding puts marker bytes in place of some
// punctuation and changes nothing else in most words; such a word is kept
// as its encoded name alone, which tells it again (the word is the encoded
// name with each marker read back as the punctuation it stands for), so
// that a hit reads one slot and one interned name. A word that encoding
// shortens, or that holds marker bytes of its own, has no entry and is
// encoded at each request. The word looked up last is compared first, since
// consecutive records often name the same entity. The key of a word is
// worked out when it is first asked for (keyOf), so that key texts are
// interned when a symbol table first needs them, as without the cache.
//
// Process-wide (a function-local static behind instance()), created on first
// use, destroyed at exit; emptied only by release(). Not locked: one thread
// only.
class EncodedNameCache {
public:
private:
    struct Entry;

public:
    // What names() found for a word: its encoded name (interned, never
    // null), whether that holds a template argument list's opening marker
    // (0x8C), without which no define of the name is a template define, and
    // where the word's key is kept (for keyOf).
    struct Names {
        const char* encoded = nullptr;
        bool holdsTemplateOpen = false;
        Entry* entry = nullptr;
    };

    EncodedNameCache(const EncodedNameCache&) = delete;
    EncodedNameCache& operator=(const EncodedNameCache&) = delete;

    static EncodedNameCache& instance();

    // The names of all bytes of word (the pool keeps a text up to its first
    // NUL byte, so the encoded name ends there). A word met before allocates
    // nothing. Throws std::bad_alloc.
    Names names(std::string_view word);
    // The same for a word whose scan has told whether it holds ':', '(' or
    // '<' (mayChange; a word with none of them encodes to itself).
    Names names(std::string_view word, bool mayChange);

    // symbolNameKey(names.encoded) for names that names() returned, kept with
    // the word's entry from its first request on. Throws std::bad_alloc.
    const char* keyOf(const Names& names);

    // names(word).encoded.
    const char* encodedName(std::string_view word) { return names(word).encoded; }

    // Number of words kept with an entry.
    std::size_t size() const { return m_size; }

    // Forgets every word and gives its memory back: for the end of reading,
    // when the writer needs the memory. Later requests find the same names
    // again (their texts are interned already, so interning them again
    // changes nothing). Names returned before must not be given to keyOf
    // afterwards.
    void release();

private:
    // A kept word: its encoded name and its key (null until asked for).
    // Entries never move, so that Names may point to them.
    struct Entry {
        const char* encoded;
        const char* key;
    };
    using Slot = U_TaggedSlot<Entry>;

    EncodedNameCache() = default;

    // The slot holding the entry of word, or the empty slot where it would
    // go; holdsTemplateOpen is set for a found entry. There is always an
    // empty slot: the load stays at most 80 %.
    std::size_t slotOf(std::string_view word, std::uint32_t tag, bool& holdsTemplateOpen) const;
    // Stores a new entry in the current block.
    Entry* store(const char* encoded);
    void grow();

    std::vector<Slot> m_slots;
    std::size_t m_size = 0;
    // The entry found or made last.
    Entry* m_last = nullptr;
    // The entries, in blocks that never move.
    std::vector<std::unique_ptr<Entry[]>> m_blocks;
    Entry* m_next = nullptr;
    Entry* m_end = nullptr;
    // The encoding buffer, reused from word to word.
    std::string m_buffer;
};
