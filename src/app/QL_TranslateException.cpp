/*
 * Constructors for the translation errors; every one of them is a configuration error.
 */
#include "app/QL_TranslateException.h"

#include <utility>

QL_TranslateException::QL_TranslateException(std::string message)
    : C_ConfigurationException(std::move(message)) {}

// The base gets an empty message because what() is overridden to return m_text, which is built
// here from the file name.
QL_TranslateFileOpenException::QL_TranslateFileOpenException(std::string fileName)
    : QL_TranslateException(std::string()),
      m_fileName(std::move(fileName)),
      m_text("Cannot open file: '" + m_fileName + "'.") {}

const char* QL_TranslateFileOpenException::what() const noexcept {
    return m_text.c_str();
}

QL_InvalidEncodingException::QL_InvalidEncodingException()
    : QL_TranslateException("InvalidEncoding") {}
