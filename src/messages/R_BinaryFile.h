#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "messages/R_ReaderData.h"
#include "platform/StdioFile.h"
#include "util/U_CountedPtr.h"

// Reader of a binary error file: bytes, little-endian int32 values and
// length-prefixed strings in file order, an end test, and the id tables of
// layout 3 (R_ReaderData), which the compound readers (R_CompoundReaders.h)
// fill and consult.
//
// The bytes are read from the file as the values need them, as far as the
// buffer has room; the bytes already consumed make room for the next read,
// and the buffer (64 KiB at first) grows only for a value larger than it, to
// that value's size or twice its own, whichever is larger. A file of any
// length, or one that never ends (a device, a pipe), thus costs no more
// buffer than 64 KiB or twice its largest value (a read, a string's bytes),
// whichever is larger; bufferCapacity() tells it. A read error of the file
// is kept and surfaces where the bytes that were read give out, as it would
// have surfaced reading value by value. The reader behaves as one with a
// one-byte look-ahead: atEnd() tells whether a further byte exists, a read of
// 0 bytes changes nothing, and a read that cannot be satisfied consumes the
// bytes that were left.
//
// It also counts the nesting of values being read (R_NestingLevel), so that
// input-driven recursion stays bounded.
//
// Owned by its user; not copyable.
class R_BinaryFile {
public:
    // A closed reader of the file at name (in the encoding the system's file
    // functions take), with empty id tables.
    explicit R_BinaryFile(const std::string& name);
    ~R_BinaryFile();
    R_BinaryFile(const R_BinaryFile&) = delete;
    R_BinaryFile& operator=(const R_BinaryFile&) = delete;

    // Opens the file for binary reading; the bytes are read as the values
    // need them. False when it cannot be opened (a directory included).
    bool open();
    // open(), then the read position at offset from the start. False when the
    // open fails or offset is negative; an offset beyond the end leaves
    // nothing to read.
    bool openAt(long offset);
    // Lets the file go (closing it where it is still being read). True when
    // it was open; reads afterwards find the end.
    bool close();

    // True when no byte is left to read. Throws R_ReadingEOFException when
    // the reading of the file failed there for another reason than its end.
    // Throws std::bad_alloc, as every read below may.
    bool atEnd();

    // Fills buffer with the next n bytes. Throws R_ReadingReadException
    // (with the error number of a failed read, else 0) when fewer are left;
    // the bytes that were left are then consumed.
    void read(std::uint8_t* buffer, std::size_t n);
    std::uint8_t readByte();
    std::int32_t readInt32();
    // An int32 length n, then n bytes as the text (NUL bytes included).
    // Throws R_ReadingException for a negative length, and fails as read()
    // does when fewer than n bytes are left; memory for the text is taken
    // only as its bytes are found in the file, never from the length alone.
    std::string readString();
    // As readString, but the n bytes are appended to text.
    void appendString(std::string& text);
    // Consumes n bytes; fails as read() does.
    void skip(std::size_t n);
    // Fails as read() does when fewer than n bytes are left; consumes
    // nothing otherwise. For callers that size a buffer before reading.
    void require(std::size_t n);

    // The size of the buffer now: 0 before the first read of an open file.
    std::size_t bufferCapacity() const { return m_capacity; }

    R_ReaderData& tables() { return *m_tables; }
    // Empties the identifier, file-name and location tables, in this order.
    void clearTables();

    // The nesting count (see R_NestingLevel).
    std::uint32_t nesting() const { return m_nesting; }

private:
    friend class R_NestingLevel;

    // The bytes read and not yet consumed.
    std::size_t buffered() const { return m_size - m_position; }
    // Reads from the file until at least n bytes are buffered; false when
    // the file ends (or its reading fails) before.
    bool fill(std::size_t n) { return n <= buffered() || fillSlowly(n); }
    bool fillSlowly(std::size_t n);
    // Reads from the file until at least n bytes are buffered; throws as
    // read() does when the file ends before.
    void refill(std::size_t n);
    // readByte() and readInt32() for a value not yet buffered: refill(),
    // then the read.
    [[gnu::noinline]] std::uint8_t refilledByte();
    [[gnu::noinline]] std::int32_t refilledInt32();
    // Makes room behind the buffered bytes for the next read from the file,
    // which must bring the buffered bytes to n: moves them to the front when
    // n bytes fit in the buffer, else moves them to a buffer of n bytes or
    // twice the size, whichever is larger (64 KiB at first).
    void makeRoom(std::size_t n);
    // Throws the exception of a read that cannot be satisfied.
    [[noreturn]] void failRead();
    // Drops the next n bytes, reading them from the file as far as needed
    // without holding them; false when the file ends first, everything
    // buffered then dropped.
    bool discard(std::size_t n);

    std::string m_name;
    bool m_open = false;
    // Open while bytes remain to be read from it.
    platform::StdioFile m_file;
    // Bytes [m_position, m_size) of m_bytes are read and not yet consumed.
    std::unique_ptr<std::uint8_t[]> m_bytes;
    std::size_t m_capacity = 0;
    std::size_t m_size = 0;
    std::size_t m_position = 0;
    // The error number of a failed read of the file, 0 when it was read to
    // its end (or not to its end yet).
    int m_readError = 0;
    U_CountedPtr<R_ReaderData> m_tables;
    std::uint32_t m_nesting = 0;
};

// The largest nesting of locations, macro steps and sub-diagnostics that the
// reader takes; deeper input is refused.
inline constexpr std::uint32_t kMaxErrorFileNesting = 4096;

// Levels of nesting of the values being read from file, one at first, for as
// long as it lives. Throws R_ReadingException when a level would lead beyond
// kMaxErrorFileNesting.
class R_NestingLevel {
public:
    explicit R_NestingLevel(R_BinaryFile& file);
    ~R_NestingLevel() { m_file.m_nesting -= m_levels; }
    R_NestingLevel(const R_NestingLevel&) = delete;
    R_NestingLevel& operator=(const R_NestingLevel&) = delete;

    // Adds one level to this object's share.
    void deepen();

private:
    R_BinaryFile& m_file;
    std::uint32_t m_levels = 0;
};
