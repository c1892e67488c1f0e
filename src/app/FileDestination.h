#pragma once

#include <cstdio>
#include <memory>

#include "app/Destination.h"
#include "app/U_SharedString.h"
#include "platform/StdioFile.h"

// Writes a file through a buffer of its own. Bytes go out unchanged (a line
// end is the LF written); code values as four bytes, lowest first; a string
// up to its NUL. Writes made while no file is open are dropped.
class FileDestination : public Destination {
public:
    // A destination with no file.
    FileDestination();
    // Hands the buffered bytes on to the file; closes a file it opened by
    // name (an attached FILE* stays open for its owner).
    ~FileDestination() override;

    // Creates (or truncates) the named file for writing and returns whether
    // it succeeded. Bytes buffered for a file held before go to that file
    // first.
    bool open(const U_SharedString& name);
    // Makes an already open FILE* the destination's file in place of any file
    // held before, which gets its buffered bytes but is neither closed nor
    // flushed. Returns whether file is non-null; a null one leaves the
    // destination with no file.
    bool open(std::FILE* file);

    // A write or the close of the file failed since it was opened (kept
    // after Close until the next open).
    bool writeFailed() const { return m_failed; }

    // Hands the buffered bytes on and closes the file.
    void Close() override;
    void PutCode(std::uint32_t code) override;
    void PutChar(int c) override;
    void PutString(const U_SharedString& text) override;

private:
    static constexpr std::size_t kBufferSize = 64 * 1024;

    // Writes the window's bytes to the file and empties it.
    void flush();
    void openWindow();

    platform::StdioFile m_file;
    std::unique_ptr<unsigned char[]> m_buffer;
    bool m_failed = false;
};
