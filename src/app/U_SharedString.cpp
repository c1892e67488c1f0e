/*
 * Each U_SharedString points at one heap Representation holding the block, its holder count, the
 * length, the block size and the running hash. Copies only raise the count. Every change first
 * makes the representation private, through unshare or a fresh one in assignment from text, then
 * writes in place or into a larger block. Appends extend the stored hash over just the new bytes,
 * so hash() never rescans, and equality checks hash and length before the bytes. The block always
 * ends with a NUL after length bytes.
 */
#include "app/U_SharedString.h"

#include <cstring>
#include <string>

#include "app/QL_TextHelpers.h"
#include "util/U_Assert.h"

// One block shared by every copy; references counts its holders, and release frees the block when
// the count reaches zero.
struct U_SharedString::Representation {
    char* data;
    std::uint32_t references;
    std::uint64_t length;
    std::uint64_t capacity;
    std::uint64_t hash;
};

namespace {

// Worked example: "A" hashes to 0x41, and "AB" to (0x41 << 4) ^ 0x42 = 0x452.
std::uint64_t hashStep(std::uint64_t hash, char byte) {
    // The byte is sign-extended: 0x80-0xFF count as negative values.
    return (hash << 4) ^
           static_cast<std::uint64_t>(static_cast<std::int64_t>(static_cast<signed char>(byte)));
}

std::uint64_t hashBytes(std::uint64_t hash, const char* bytes, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        hash = hashStep(hash, bytes[i]);
    }
    return hash;
}

// Size 14 gives 16 and size 15 gives 32, so there is always room for the NUL.
std::size_t capacityFor(std::size_t size) {
    return 16 * ((size + 1) / 16 + 1);
}

}  // namespace

// A private representation with one holder; bytes may be null only when size is 0, since the copy
// and the hash then read nothing.
U_SharedString::Representation* U_SharedString::newRepresentation(const char* bytes,
                                                                  std::size_t size) {
    std::size_t capacity = capacityFor(size);
    char* data = new char[capacity];
    if (size > 0) {
        std::memcpy(data, bytes, size);
    }
    data[size] = '\0';
    return new Representation{data, 1, size, capacity, hashBytes(0, bytes, size)};
}

// Drops one holder; the last one frees both the block and the record.
void U_SharedString::release(Representation* representation) {
    if (--representation->references == 0) {
        delete[] representation->data;
        delete representation;
    }
}

U_SharedString::U_SharedString() : m_representation(newRepresentation(nullptr, 0)) {}

U_SharedString::U_SharedString(char c) : m_representation(newRepresentation(&c, 1)) {}

U_SharedString::U_SharedString(const char* text)
    : m_representation(newRepresentation(text, text != nullptr ? std::strlen(text) : 0)) {}

// Copying shares: no bytes are copied, only the count rises.
U_SharedString::U_SharedString(const U_SharedString& other)
    : m_representation(other.m_representation) {
    ++m_representation->references;
}

U_SharedString::~U_SharedString() {
    release(m_representation);
}

U_SharedString& U_SharedString::operator=(const U_SharedString& other) {
    // Counting the new representation before releasing the old one makes
    // self-assignment safe.
    Representation* incoming = other.m_representation;
    ++incoming->references;
    release(m_representation);
    m_representation = incoming;
    return *this;
}

U_SharedString& U_SharedString::operator=(const char* text) {
    std::size_t size = text != nullptr ? std::strlen(text) : 0;
    Representation* representation = m_representation;
    // While others share the block, this string leaves it to them and takes a new representation
    // instead of writing over their text.
    if (representation->references > 1) {
        // The shared block stays alive with its other holders, so the text
        // may point into it.
        --representation->references;
        m_representation = newRepresentation(text, size);
        return *this;
    }
    char* oldBlock = nullptr;
    // A sole holder reuses its block when the text fits; only a text of capacity bytes or more
    // needs a new block, and the old bytes are not copied into it because the whole text is
    // rewritten.
    if (size > representation->length) {
        std::size_t added = size - representation->length;
        if (representation->length + added >= representation->capacity) {
            // E.g. capacity 16, length 3 and a 20-byte text: added is 17, (16 + 17) rounded down
            // to a multiple of 16 is 32, plus 16 gives 48.
            std::size_t capacity = ((representation->capacity + added) & ~std::size_t{15}) + 16;
            char* block = new char[capacity];
            oldBlock = representation->data;
            representation->data = block;
            representation->capacity = capacity;
        }
    }
    // The text may lie in this string's own block: the old block is freed
    // only after the copy, and an overlapping copy is a move.
    if (size > 0) {
        std::memmove(representation->data, text, size);
    }
    representation->data[size] = '\0';
    representation->length = size;
    // The hash starts again from 0, the same value newRepresentation would give for these bytes.
    representation->hash = hashBytes(0, representation->data, size);
    delete[] oldBlock;
    return *this;
}

// Gives this string a private copy when others share its representation; a sole holder keeps its
// own.
void U_SharedString::unshare() {
    Representation* shared = m_representation;
    if (shared->references <= 1) {
        return;
    }
    --shared->references;
    std::size_t capacity = capacityFor(shared->length);
    char* data = new char[capacity];
    // Copies the terminating NUL too and keeps the stored hash, since the bytes are unchanged; the
    // block size follows the length, not the shared block's size.
    std::memcpy(data, shared->data, shared->length + 1);
    m_representation = new Representation{data, 1, shared->length, capacity, shared->hash};
}

void U_SharedString::appendBytes(const char* bytes, std::size_t size) {
    unshare();
    Representation* representation = m_representation;
    char* oldBlock = nullptr;
    // Grows when the new length would reach the capacity, which would leave no room for the NUL;
    // e.g. length 14, capacity 16 and 5 bytes give ((16 + 5) & ~15) + 16 = 32.
    if (representation->length + size >= representation->capacity) {
        std::size_t capacity = ((representation->capacity + size) & ~std::size_t{15}) + 16;
        char* block = new char[capacity];
        std::memcpy(block, representation->data, representation->length + 1);
        oldBlock = representation->data;
        representation->data = block;
        representation->capacity = capacity;
    }
    // The bytes may lie in the old block: it is freed after the copy.
    char* end = representation->data + representation->length;
    if (size > 0) {
        std::memmove(end, bytes, size);
    }
    end[size] = '\0';
    // Continues the hash over just the appended bytes, so the result equals the hash of the whole
    // new text.
    representation->hash = hashBytes(representation->hash, end, size);
    representation->length += size;
    delete[] oldBlock;
}

U_SharedString& U_SharedString::operator+=(char c) {
    appendBytes(&c, 1);
    return *this;
}

U_SharedString& U_SharedString::operator+=(const char* text) {
    if (text != nullptr) {
        appendBytes(text, std::strlen(text));
    }
    return *this;
}

U_SharedString& U_SharedString::operator+=(const U_SharedString& other) {
    // Holding the argument keeps its bytes alive while this string changes,
    // also when it is this string itself.
    U_SharedString held(other);
    appendBytes(held.c_str(), held.length());
    return *this;
}

U_SharedString& U_SharedString::append(const char* bytes, std::size_t size) {
    appendBytes(bytes, size);
    return *this;
}

const char* U_SharedString::c_str() const {
    return m_representation->data;
}

std::size_t U_SharedString::length() const {
    return m_representation->length;
}

std::size_t U_SharedString::capacity() const {
    return m_representation->capacity;
}

// Index length is allowed and gives the terminating NUL; any index beyond it fails U_CHECK.
char U_SharedString::operator[](std::size_t index) const {
    U_CHECK("U_SharedString.cpp", __LINE__,
            index <= m_representation->length && "Index past the end of the string.");
    return m_representation->data[index];
}

std::uint64_t U_SharedString::hash() const {
    return m_representation->hash;
}

std::uint64_t U_SharedString::hash(std::uint64_t bucketCount) const {
    // U_CHECK rejects 0 before the modulo.
    U_CHECK("U_SharedString.cpp", __LINE__, bucketCount != 0 && "No buckets to hash into.");
    return m_representation->hash % bucketCount;
}

bool U_SharedString::operator==(const U_SharedString& other) const {
    const Representation* a = m_representation;
    const Representation* b = other.m_representation;
    // A shared representation means equal; otherwise differing hashes or lengths decide without
    // reading the bytes, and memcmp runs only when both match.
    return a == b || (a->hash == b->hash && a->length == b->length &&
                      std::memcmp(a->data, b->data, a->length) == 0);
}

bool U_SharedString::operator==(const char* text) const {
    if (text == nullptr) {
        text = "";
    }
    // No hash is used here: the length of text is measured and the bytes are compared directly.
    return std::strlen(text) == m_representation->length &&
           std::memcmp(m_representation->data, text, m_representation->length) == 0;
}

int U_SharedString::compare(const U_SharedString& other) const {
    const Representation* a = m_representation;
    const Representation* b = other.m_representation;
    if (a == b) {
        return 0;
    }
    // Up to and including the shorter text's NUL.
    std::size_t count = (a->length < b->length ? a->length : b->length) + 1;
    // E.g. "ab" against "abc": count is 3, and the NUL sorts below 'c', giving -1; memcmp's result
    // is reduced to its sign.
    int result = std::memcmp(a->data, b->data, count);
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

std::istream& operator>>(std::istream& stream, U_SharedString& word) {
    std::string text;
    // The sentry is told not to skip white space, because the loop below skips it by isWhiteSpace
    // rather than by the stream's locale.
    std::istream::sentry sentry(stream, true);
    if (sentry) {
        std::streambuf* buffer = stream.rdbuf();
        int c = buffer->sgetc();
        while (c != std::char_traits<char>::eof() && isWhiteSpace(c)) {
            c = buffer->snextc();
        }
        while (c != std::char_traits<char>::eof() && !isWhiteSpace(c)) {
            text += static_cast<char>(c);
            c = buffer->snextc();
        }
        // Reaching the end while reading sets eofbit; a word that ends at white space leaves that
        // byte unread in the buffer.
        if (c == std::char_traits<char>::eof()) {
            stream.setstate(std::ios_base::eofbit);
        }
    }
    // The word gets a new empty string, so other holders of its old text keep that text; a failed
    // sentry leaves the word empty as well.
    word = U_SharedString();
    word.append(text.data(), text.size());
    if (text.empty()) {
        stream.setstate(std::ios_base::failbit);
    }
    return stream;
}
