#pragma once

#include <memory>

#include "app/Source.h"
#include "app/U_SharedString.h"
#include "platform/StdioFile.h"

// Reads a file in text mode (CR LF read as LF) through a buffer of its own.
// At-end is set from construction until a successful open, again when Get
// meets the end of the file or a read error, and after Close; Unget clears
// it. Up to 8 characters in a row can be given back, at any point of the file.
class FileSource : public Source {
public:
    // A source with no file, at its end.
    FileSource();
    // Closes a file still open.
    ~FileSource() override;

    // Opens the named file for reading in text mode (a file held before is
    // closed first) and returns whether it was opened; a missing file or a
    // directory is not. Success is decided by the open itself, never by a
    // left-over error number.
    bool open(const U_SharedString& name);

    // Sets at-end and closes the file.
    void Close() override;
    // -1 at the end; with no file, writes "FileSource::Get called when pfile
    // is null!" and a line end to standard error and returns -1. A failed
    // read (the stream's error state) writes "FileSource::Get got error
    // <number>, char <char> (<value>)." and a line end to standard error,
    // sets at-end and returns -1.
    int Get() override;
    // Gives c back: the next Get returns it. Clears at-end. Without a file, or
    // for -1, only at-end is cleared.
    void Unget(int c) override;

private:
    static constexpr std::size_t kPutbackSize = 8;
    static constexpr std::size_t kBufferSize = 64 * 1024;

    platform::StdioFile m_file;
    bool m_atEnd = true;
    std::unique_ptr<unsigned char[]> m_buffer;
};
