/*
 * Feeds the words of an option file to the argument parse loop. It keeps an optionally opened
 * C_ConfigFileReader and its own C_OptionFileReader, and converts each non-empty word out of the
 * internal encoding.
 */
#include "app/C_FileSource.h"

#include <utility>

#include "app/QL_TextConversion.h"
#include "util/U_Path.h"

C_FileSource::C_FileSource(const std::string& path, EncodingCode encoding,
                           const std::string& temporaryDirectory) {
    // A path that is missing, unreadable or not a regular file leaves m_file unset. next then
    // returns false with an empty word, and fileIdentity gives nullopt.
    if (U_Path::isReadable(path) && U_Path::isRegularFile(path)) {
        m_file = C_ConfigFileReader::open(path, encoding, temporaryDirectory);
    }
}

C_FileSource::C_FileSource(U_CountedPtr<C_ConfigFileReader> configFile)
    : m_file(std::move(configFile)) {}

bool C_FileSource::next(bool expandVariables, std::string& word) {
    if (!m_file.isSet()) {
        word.clear();
        return false;
    }
    if (!readOptionWord(m_reader, word, *m_file, expandVariables)) {
        return false;
    }
    if (!word.empty()) {
        word = fromInternalEncoding(word, m_file->encoding());
    }
    return true;
}

std::optional<platform::FileIdentity> C_FileSource::fileIdentity() const {
    if (!m_file.isSet()) {
        return std::nullopt;
    }
    return m_file->identity();
}
