/*
 * Keeps each distinct NUL-terminated text once, in a crit-bit trie whose nodes point into
 * append-only chunks. appendByte builds the next text at the end of the last chunk. lookupOrInsert
 * then either finds an equal stored text and rewinds, or keeps the bytes and links a new node.
 * Downward links lead to greater bit indices, so the empty text's node, whose index is the
 * largest, stays at the bottom.
 */
#include "util/U_IdentifierStore.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace {

// The built bytes plus 15 spare, with 30 as the minimum: 10 built bytes give 30, and 20 give 35.
constexpr std::size_t kMinimumChunkSize = 30;
constexpr std::size_t kChunkReserve = 15;
// Greater than the bit index of any real difference: the empty text's node
// closes every search that reaches it.
constexpr std::int64_t kInitialBitIndex = std::numeric_limits<std::int64_t>::max();

// Bit i of a key: bit (i mod 8), from the least significant, of byte i div 8;
// every bit at or beyond the key's length reads 0.
bool bitOf(const char* key, std::size_t length, std::int64_t i) {
    std::uint64_t byte = static_cast<std::uint64_t>(i) >> 3;
    if (byte >= length) {
        return false;
    }
    return (static_cast<unsigned char>(key[byte]) >> (i & 7)) & 1u;
}

// The first bit in which two different keys differ. Neither holds a NUL
// before its end, so they differ at or before the shorter one's NUL.
std::int64_t firstDifferingBit(const char* a, std::size_t aLength, const char* b,
                               std::size_t bLength) {
    std::size_t limit = std::min(aLength, bLength);
    std::size_t i = 0;
    // Stops at limit - 1 at the latest: with both NULs counted, the keys differ there when they
    // agree before it.
    while (i + 1 < limit && a[i] == b[i]) {
        ++i;
    }
    unsigned difference = static_cast<unsigned char>(a[i]) ^ static_cast<unsigned char>(b[i]);
    // Takes the lowest set bit, in bitOf's order: "ab" and "ac" first differ in bit 0 of byte 1,
    // which gives 8.
    return static_cast<std::int64_t>(8 * i) + std::countr_zero(difference);
}

}  // namespace

IdentifierStore::IdentifierStore() {
    addChunk(kMinimumChunkSize, nullptr, 0);
    Chunk& chunk = m_chunks.back();
    *chunk.write++ = '\0';
    chunk.stringStart = chunk.write;
    // The empty text is length 1 for its NUL and links to itself on both sides, so the first
    // search ends on it.
    m_root = newNode(chunk.start, 1, kInitialBitIndex);
    m_root->left = m_root;
    m_root->right = m_root;
}

IdentifierStore::~IdentifierStore() = default;

IdentifierStore& IdentifierStore::instance() {
    static IdentifierStore store;
    return store;
}

void IdentifierStore::addChunk(std::size_t size, const char* carried, std::size_t carriedCount) {
    Chunk chunk;
    chunk.storage = std::make_unique_for_overwrite<char[]>(size);
    chunk.start = chunk.storage.get();
    chunk.end = chunk.start + size;
    if (carriedCount > 0) {
        std::memcpy(chunk.start, carried, carriedCount);
    }
    chunk.stringStart = chunk.start;
    chunk.write = chunk.start + carriedCount;
    m_chunks.push_back(std::move(chunk));
}

IdentifierStore::Node* IdentifierStore::newNode(const char* key, std::size_t keyLength,
                                                std::int64_t bitIndex) {
    return &m_nodes.emplace_back(Node{key, keyLength, bitIndex, nullptr, nullptr});
}

void IdentifierStore::appendByte(char byte) {
    if (m_chunks.back().write == m_chunks.back().end) {
        const char* built = m_chunks.back().stringStart;
        std::size_t builtCount = static_cast<std::size_t>(m_chunks.back().write - built);
        addChunk(std::max(kMinimumChunkSize, builtCount + kChunkReserve), built, builtCount);
    }
    *m_chunks.back().write++ = byte;
}

const char* IdentifierStore::lookupOrInsert() {
    appendByte('\0');
    Chunk& chunk = m_chunks.back();
    const char* key = chunk.stringStart;
    // Moving write back to just after the first NUL drops any bytes appended after it.
    std::size_t keyLength = std::strlen(key) + 1;
    chunk.write = chunk.stringStart + keyLength;

    Node* x = m_root;
    std::int64_t bit;
    // Follows the key's bits down until a link reaches a node with no greater index; that node's
    // text is the only possible match.
    do {
        bit = x->bitIndex;
        x = bitOf(key, keyLength, bit) ? x->right : x->left;
    } while (x->bitIndex > bit);

    if (x->keyLength == keyLength && std::memcmp(x->key, key, keyLength) == 0) {
        // Known text: rewinding hands the built bytes to the next text.
        chunk.write = chunk.stringStart;
        return x->key;
    }
    // New text: its bytes stay stored, and the next text starts after them.
    chunk.stringStart = chunk.write;

    std::int64_t d = firstDifferingBit(key, keyLength, x->key, x->keyLength);
    Node** link = &m_root;
    x = m_root;
    std::int64_t previous = -1;
    // Walks down again until a node's index reaches d or a link points upward, so nodes stay in
    // increasing index order.
    while (d > x->bitIndex && previous < x->bitIndex) {
        previous = x->bitIndex;
        link = bitOf(key, keyLength, x->bitIndex) ? &x->right : &x->left;
        x = *link;
    }
    Node* node = newNode(key, keyLength, d);
    // The new node links to itself on the side of the key's bit d, so a search for this key ends
    // on it; its other side keeps the displaced subtree.
    if (bitOf(key, keyLength, d)) {
        node->right = node;
        node->left = x;
    } else {
        node->left = node;
        node->right = x;
    }
    *link = node;
    return node->key;
}

std::size_t IdentifierStore::lastChunkSize() const {
    return static_cast<std::size_t>(m_chunks.back().end - m_chunks.back().start);
}

std::size_t IdentifierStore::lastChunkWriteOffset() const {
    return static_cast<std::size_t>(m_chunks.back().write - m_chunks.back().start);
}
