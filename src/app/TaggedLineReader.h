#pragma once

#include <memory>
#include <string>
#include <utility>

#include "app/itranstreambuf.h"

// Reads the record lines of a record file: of all lines of the file it
// delivers those whose first byte is '<' and which hold a '>', each as the
// pair (tag, whole line); the tag is the text between that '<' and the first
// '>' (possibly empty), the line has no line end. Other lines (empty ones,
// those that do not begin with '<' or hold no '>') are skipped without a
// word. Lines of any length are read whole; a last line without a line feed
// is delivered like any other. The file is read through an itranstreambuf
// with the current encoding, so records come in the internal encoding.
//
// Iteration: a default-constructed reader is at its end and serves as the
// end of every iteration; an opened reader compares equal to it once its
// records are used up. Reading a record allocates nothing once the current
// strings have grown to the longest line. Not copyable. Single-threaded.
class TaggedLineReader {
public:
    using Record = std::pair<std::string, std::string>;

    // A reader at its end: no file, empty record.
    TaggedLineReader();
    // Closes the file, removing a temporary translation.
    ~TaggedLineReader();
    TaggedLineReader(const TaggedLineReader&) = delete;
    TaggedLineReader& operator=(const TaggedLineReader&) = delete;

    // Opens the file name (text in the internal encoding) and reads its first
    // record. Returns false, leaving the reader as it was, when the file
    // cannot be opened; nothing is printed. A reader opened before is
    // closed first. Throws what itranstreambuf's constructor throws.
    bool open(const std::string& name);
    // open(path); name is not used.
    bool open(const std::string& name, const std::string& path);

    // Advances to the next record; at the end of the file (or on a read
    // error) the reader is at its end and current() keeps the last record.
    void next();
    TaggedLineReader& operator++() {
        next();
        return *this;
    }

    // True when both are the same object or both are at their end.
    bool operator==(const TaggedLineReader& other) const {
        return this == &other || (m_atEnd && other.m_atEnd);
    }
    bool operator!=(const TaggedLineReader& other) const { return !(*this == other); }

    bool atEnd() const { return m_atEnd; }
    // The current record (tag, whole line); valid until the next advance.
    const Record& current() const { return m_current; }

private:
    // Lines are read from the buffer directly (itranstreambuf::readLine), as
    // an input stream over it would read them with std::getline.
    std::unique_ptr<itranstreambuf> m_buffer;
    Record m_current;
    bool m_atEnd = true;
    // The line being read; swapped with the current record's line.
    std::string m_line;
};
