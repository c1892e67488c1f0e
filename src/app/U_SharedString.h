#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>

// A reference-counted, copy-on-write, NUL-terminated byte string that carries
// a running hash of its bytes. Copies share one representation; the first
// change to a shared string gives it a representation of its own. Counting is
// plain, not atomic: strings are used from one thread only.
//
// Hash: 0 for the empty text; every byte b, in order, turns h into
// (h << 4) XOR b, with b sign-extended to 64 bits (a byte 0x80-0xFF counts
// as negative). Appending continues the hash; assigning a text starts it
// again.
//
// Capacity: a new representation for n bytes gets the smallest multiple of 16
// above n + 1; appending n bytes to a full block grows it to
// ((capacity + n) rounded down to a multiple of 16) + 16.
//
// Every pointer from c_str() stays valid until the string is next changed or
// released; a c_str() of this very string may be assigned or appended to it.
class U_SharedString {
public:
    // The empty text.
    U_SharedString();
    // The one-byte text c (a NUL byte gives a text of length 1).
    explicit U_SharedString(char c);
    // A copy of the NUL-terminated text; null is the empty text.
    U_SharedString(const char* text);  // NOLINT: implicit like the standard string
    // Shares the other's representation.
    U_SharedString(const U_SharedString& other);
    // Releases this string's share; the last release frees the representation.
    ~U_SharedString();

    // Shares the other's representation; self-assignment is safe.
    U_SharedString& operator=(const U_SharedString& other);
    // Replaces the text by a copy of the NUL-terminated text (null: empty) and
    // recomputes the hash.
    U_SharedString& operator=(const char* text);

    // Appending; each unshares first. A string may be appended to itself.
    U_SharedString& operator+=(char c);
    U_SharedString& operator+=(const char* text);
    U_SharedString& operator+=(const U_SharedString& other);
    // Appends size bytes (NUL bytes included) from bytes.
    U_SharedString& append(const char* bytes, std::size_t size);

    // The bytes, NUL-terminated.
    const char* c_str() const;
    // Number of bytes before the terminating NUL.
    std::size_t length() const;
    // Size of the character block; a multiple of 16, above length().
    std::size_t capacity() const;
    // The byte at index (0 to length(), the terminating NUL included).
    char operator[](std::size_t index) const;

    // The running hash, and that hash modulo bucketCount (not 0).
    std::uint64_t hash() const;
    std::uint64_t hash(std::uint64_t bucketCount) const;

    // Equal hashes, lengths and bytes.
    bool operator==(const U_SharedString& other) const;
    bool operator!=(const U_SharedString& other) const { return !(*this == other); }
    // The bytes equal the NUL-terminated text (null is the empty text).
    bool operator==(const char* text) const;
    bool operator!=(const char* text) const { return !(*this == text); }

    // 0 when both share one representation or hold equal bytes; otherwise -1
    // or 1, the sign of the first differing byte taken unsigned (the
    // terminating NUL takes part, so a proper prefix comes first).
    int compare(const U_SharedString& other) const;

private:
    struct Representation;

    static Representation* newRepresentation(const char* bytes, std::size_t size);
    static void release(Representation* representation);
    void unshare();
    void grow(std::size_t added);
    void appendBytes(const char* bytes, std::size_t size);

    Representation* m_representation;
};

// Reads one word: skips white space (blank, tab, LF, VT, FF, CR), then takes
// every byte up to the next white space or the end of the stream, of any
// length. The string becomes the word; when there is none it becomes empty
// and the stream's failbit is set.
std::istream& operator>>(std::istream& stream, U_SharedString& word);
