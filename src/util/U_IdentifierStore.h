#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

// The store of distinct identifier texts behind U_Identifier: a crit-bit
// (PATRICIA) trie over NUL-terminated byte strings whose texts live in a list
// of text chunks. A text is built byte by byte at the end of the last chunk,
// then looked up or inserted; a text found again gives its built bytes back,
// so a lookup of a known identifier leaves no text behind (a chunk that was
// added because the text did not fit stays, ready for the next text).
// Chunks are never resized, moved or freed before the store goes: a stored
// text never moves.
//
// One process-wide instance (instance()), built on first use and destroyed
// at exit; further instances may be made for tests. Not locked.
class IdentifierStore {
public:
    // One chunk of 30 bytes holding the empty text, which is the first node
    // and the root.
    IdentifierStore();
    ~IdentifierStore();
    IdentifierStore(const IdentifierStore&) = delete;
    IdentifierStore& operator=(const IdentifierStore&) = delete;

    // The process-wide store.
    static IdentifierStore& instance();

    // Appends one byte to the text being built. When the last chunk is full,
    // a new chunk of max(30, n + 15) bytes is added, n being the number of
    // bytes built so far, and those bytes move to its start; the rest of the
    // old chunk stays unused. Throws std::bad_alloc.
    void appendByte(char byte);

    // Looks the text built so far up and inserts it when it is new; the next
    // text starts empty. Returns the stored text, NUL-terminated and valid
    // as long as the store; equal texts give the same pointer. The text ends
    // at its first NUL byte: bytes appended after a NUL are dropped.
    const char* lookupOrInsert();

    // Gives back the bytes of the text being built; the next text starts
    // empty.
    void discardBuilt() { m_chunks.back().write = m_chunks.back().stringStart; }

    // Layout figures, for tests: the number of chunks, and the size and the
    // write offset of the last one.
    std::size_t chunkCount() const { return m_chunks.size(); }
    std::size_t lastChunkSize() const;
    std::size_t lastChunkWriteOffset() const;

private:
    struct Chunk {
        std::unique_ptr<char[]> storage;
        char* start;
        char* write;
        char* end;
        char* stringStart;  // start of the text being built
    };

    // A link to a node whose bit index is not greater than the linking
    // node's own is an upward link that closes a search.
    struct Node {
        const char* key;
        std::size_t keyLength;  // bytes, terminating NUL included
        std::int64_t bitIndex;
        Node* left;
        Node* right;
    };

    void addChunk(std::size_t size, const char* carried, std::size_t carriedCount);
    Node* newNode(const char* key, std::size_t keyLength, std::int64_t bitIndex);

    Node* m_root;
    std::vector<Chunk> m_chunks;
    // Owns every node; freeing them needs no walk over the trie.
    std::deque<Node> m_nodes;
};
