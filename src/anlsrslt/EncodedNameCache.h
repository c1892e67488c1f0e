#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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
// directly, without an entry. The words with an entry are kept as written
// (for the lookup), each beside its names, so that a hit reads one slot and
// one stored word; the word looked up last is compared first, since
// consecutive records often name the same entity. The key of a word is
// worked out when it is first asked for (keyOf), so that key texts are
// interned when a symbol table first needs them, as without the cache.
//
// Process-wide (a function-local static behind instance()), created on first
// use, destroyed at exit, never emptied. Not locked: one thread only.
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

private:
    // A kept word: its encoded name, its key (null until asked for), the
    // template fact, then its length and bytes (not terminated).
    struct Entry {
        const char* encoded;
        const char* key;
        bool holdsTemplateOpen;
        std::size_t length;
        const char* bytes() const { return reinterpret_cast<const char*>(this + 1); }
    };
    struct Slot {
        std::uint64_t hash = 0;
        Entry* entry = nullptr;
    };

    EncodedNameCache() = default;

    // The slot holding word, or the empty slot where it would go.
    std::size_t slotOf(std::string_view word, std::uint64_t hash) const;
    // Stores a new entry for word in the arena.
    Entry* store(std::string_view word, const char* encoded, bool holdsTemplateOpen);
    static Names namesOf(Entry* entry) { return {entry->encoded, entry->holdsTemplateOpen, entry}; }
    void grow();

    std::vector<Slot> m_slots;
    std::size_t m_size = 0;
    // The entry found or made last.
    Entry* m_last = nullptr;
    // The entries, in blocks that never move.
    std::vector<std::unique_ptr<std::uint64_t[]>> m_blocks;
    std::uint64_t* m_next = nullptr;
    std::uint64_t* m_end = nullptr;
    // The encoding buffer, reused from word to word.
    std::string m_buffer;
};
