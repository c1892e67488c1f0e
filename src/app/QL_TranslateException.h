#pragma once

#include <string>

#include "app/C_ConfigurationException.h"

// An error of the translation of text between the system's encodings (see
// QL_TranslatedFile). A configuration error: it ends a run with the
// configuration exit code (10), having no code of its own.
class QL_TranslateException : public C_ConfigurationException {
public:
    explicit QL_TranslateException(std::string message);
    QL_TranslateException(const QL_TranslateException&) = default;
    ~QL_TranslateException() override = default;
};

// A file needed by a translation cannot be opened or created (the temporary
// translation of an input file). what() is "Cannot open file: '", the file
// name and "'." without a line end; the text is built at construction and
// held by the exception itself, so it stays valid for the exception's life.
class QL_TranslateFileOpenException : public QL_TranslateException {
public:
    explicit QL_TranslateFileOpenException(std::string fileName);
    QL_TranslateFileOpenException(const QL_TranslateFileOpenException&) = default;
    ~QL_TranslateFileOpenException() override = default;

    const char* what() const noexcept override;
    // The name of the file that could not be opened.
    const std::string& fileName() const { return m_fileName; }

private:
    std::string m_fileName;
    std::string m_text;
};

// A translation was asked for an encoding it cannot handle (code 1, the
// current encoding before the first command-line state, among them).
// what() is "InvalidEncoding".
class QL_InvalidEncodingException : public QL_TranslateException {
public:
    QL_InvalidEncodingException();
    QL_InvalidEncodingException(const QL_InvalidEncodingException&) = default;
    ~QL_InvalidEncodingException() override = default;
};
