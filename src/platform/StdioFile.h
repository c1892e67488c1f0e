#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

// Stand-in for the C runtime's stdio files as the character streams use them:
// open for reading in text or binary mode, open for writing, read, write,
// close, and the stream's error state.
//
// Text mode reads as the Windows runtime read it: every CR LF pair becomes
// one LF, also when the pair straddles two reads; a lone CR stays. Writing
// never converts: the line ends we write are LF. Opening a directory for
// reading fails like opening a missing file.
namespace platform {

class StdioFile {
public:
    enum class Mode {
        ReadText,    // "r": CR LF read as LF
        ReadBinary,  // "rb": bytes as they are
        Write,       // "w": created or truncated, bytes as they are
    };

    // A closed file.
    StdioFile() = default;
    // Closes a file that this object opened by name; an attached FILE* is
    // left open (its owner closes it).
    ~StdioFile();
    StdioFile(const StdioFile&) = delete;
    StdioFile& operator=(const StdioFile&) = delete;

    // Opens the named file. A file held before is closed first (an attached
    // one is only let go). Returns false, with errorNumber() telling why, when
    // the file cannot be opened or, for reading, names a directory (ENOENT,
    // as for a missing file).
    bool open(const std::string& path, Mode mode);

    // Makes an already open FILE* this object's file, without taking
    // ownership: the destructor leaves it open, close() closes it. A file held
    // before is let go without being closed or flushed. Returns whether the
    // pointer is non-null; a null pointer leaves the object without a file.
    bool attach(std::FILE* file);

    bool isOpen() const { return m_file != nullptr; }

    // Reads up to size bytes into buffer (text mode folds CR LF) and returns
    // how many were stored; fewer than asked only at the end of the file or on
    // an error, which hasError() then tells. A closed file reads nothing.
    std::size_t read(unsigned char* buffer, std::size_t size);

    // Writes all size bytes; false (and the error state set) when the system
    // takes fewer or no file is open.
    bool write(const unsigned char* bytes, std::size_t size);

    // Closes the file, attached or opened by name. Returns false when the
    // error state was set (a read or write failed) or the close failed; the
    // error state is cleared with the file. Closing
    // a closed file does nothing and returns true.
    bool close();

    // The stream's error state: a read, write or close failed since the file
    // was opened.
    bool hasError() const { return m_error; }
    // The system's error number of the failed call, 0 when none failed.
    int errorNumber() const { return m_errorNumber; }
    // A read met the end of the file.
    bool atEnd() const { return m_atEnd; }

private:
    void fail(int errorNumber);

    std::FILE* m_file = nullptr;
    bool m_owned = false;
    bool m_text = false;
    bool m_error = false;
    bool m_atEnd = false;
    int m_errorNumber = 0;
};

}  // namespace platform
