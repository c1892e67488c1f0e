/*
 * Keeps the name of a file that could not be opened; what() gives one fixed text.
 */
#include "anlsrslt/P_FileOpenException.h"

P_FileOpenException::P_FileOpenException(const U_Filename& file) : m_file(file) {}

P_FileOpenException::~P_FileOpenException() = default;

const char* P_FileOpenException::what() const noexcept {
    return "PostAnalysis FileOpenException";
}
