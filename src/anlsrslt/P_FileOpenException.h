#pragma once

#include "util/U_Exception.h"
#include "util/U_Filename.h"

// Thrown when a source's record file (or a wanted error file) cannot be
// opened. Carries the file that could not be opened: the record or error file
// itself, not the analysed source. what() is "PostAnalysis FileOpenException";
// the read driver catches it per source, reports the file and goes on with
// the next source. Thrown by value and caught by reference; copying copies
// the message and both handles of the file name.
class P_FileOpenException : public U_UserException {
public:
    explicit P_FileOpenException(const U_Filename& file);
    P_FileOpenException(const P_FileOpenException&) = default;
    ~P_FileOpenException() override;

    // "PostAnalysis FileOpenException".
    const char* what() const noexcept override;
    // The file that could not be opened.
    const U_Filename& file() const { return m_file; }

private:
    U_Filename m_file;
};
