#pragma once

#include <streambuf>
#include <string>

#include "app/QL_Encoding.h"

class C_ArgsSourceStack;

// A stream buffer whose characters are the words of an argument-source stack,
// each followed by a line feed: an input stream over it gives one word per
// line. The buffer never holds characters past the current word's line feed,
// so a source pushed while a word is being handled (an option file named by
// via or list) is read right after that word.
class C_CmdArgStreamBuffer : public std::streambuf {
public:
    // stack is not owned and must outlive the buffer; encoding and
    // temporaryDirectory are used for the option files pushed later.
    C_CmdArgStreamBuffer(C_ArgsSourceStack* stack, EncodingCode encoding,
                         std::string temporaryDirectory);
    C_CmdArgStreamBuffer(const C_CmdArgStreamBuffer&) = delete;
    C_CmdArgStreamBuffer& operator=(const C_CmdArgStreamBuffer&) = delete;

    // Pushes the option file at path (text as the system takes it) onto the
    // stack, so that its words are read next. Throws C_InvalidViaException
    // with path when that file is already being read by a source on the
    // stack (identity by device and inode); throws what C_FileSource throws.
    // A path that is not a readable regular file pushes a source without
    // words.
    void pushFile(const std::string& path);

    C_ArgsSourceStack* stack() const { return m_stack; }

protected:
    int_type underflow() override;

private:
    C_ArgsSourceStack* m_stack;
    EncodingCode m_encoding;
    std::string m_temporaryDirectory;
    std::string m_currentLine;
};
