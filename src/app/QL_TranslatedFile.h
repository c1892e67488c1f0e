#pragma once

#include <memory>
#include <string>

#include "app/QL_Encoding.h"
#include "platform/InputFile.h"
#include "platform/TempFile.h"

// A text input file opened in the internal encoding. A file in the encoding
// 2 or 4 is opened itself; a file in another encoding (8, 16, 32, 64, 128)
// is first translated into a temporary file in EUC-JP, which is read in its
// place and removed when this object closes it, on every path (a failed
// translation and destruction included). The temporary file is created
// atomically with mode 0600 under the name kel<pid> plus a unique suffix in
// the temporary directory; its writes and its close are checked.
//
// One object opens one file. Not copyable; shared through U_CountedPtr
// where needed. Single-threaded.
class QL_TranslatedFile {
public:
    // A closed file for encoding; temporaryDirectory (internal encoding) is
    // where a translation is written.
    QL_TranslatedFile(const QL_Encoding& encoding, std::string temporaryDirectory);
    // The same with currentTempDirectory() as the temporary directory; throws
    // what that throws.
    explicit QL_TranslatedFile(const QL_Encoding& encoding);
    // Closes an open file and removes a temporary translation.
    ~QL_TranslatedFile();
    QL_TranslatedFile(const QL_TranslatedFile&) = delete;
    QL_TranslatedFile& operator=(const QL_TranslatedFile&) = delete;

    // Opens path (text as the system takes it) for reading, in text mode
    // (CR LF read as LF) unless binary is set, translating it first when the
    // encoding asks for it. Returns the open file, owned by this object and
    // valid until close(); null when path cannot be opened (or is a
    // directory), in which case no temporary file is left.
    // Throws QL_InvalidEncodingException for the encoding 1 (and, when a
    // translation is needed, for any encoding without a converter into
    // EUC-JP), QL_TranslateFileOpenException when the temporary file cannot
    // be created or read back, and QL_TranslateException when reading path
    // or writing the temporary file fails during the translation. Nothing is
    // left open and no temporary file is left when it throws.
    platform::InputFile* open(const std::string& path, bool binary);

    // Closes the file and removes a temporary translation. Idempotent.
    void close();

    // The open file; null when none is open.
    platform::InputFile* file() const { return m_file.get(); }
    // The name of the file actually opened (the path itself or the temporary
    // translation, as the system takes it); empty when none is open.
    const std::string& openedName() const { return m_openedName; }
    // Whether the open file is a temporary translation.
    bool isTemporary() const { return m_temporary != nullptr; }
    const QL_Encoding& encoding() const { return m_encoding; }
    const std::string& temporaryDirectory() const { return m_temporaryDirectory; }

private:
    void translate(const std::string& path, bool binary);

    QL_Encoding m_encoding;
    std::string m_temporaryDirectory;
    std::unique_ptr<platform::TempFile> m_temporary;
    std::unique_ptr<platform::InputFile> m_file;
    std::string m_openedName;
};
