/*
 * Opens an input file so that its bytes can be read in EUC-JP. For codes 2 and 4, open hands back
 * the file itself. For the Shift-JIS and JIS codes, translate streams the file through
 * translateStream into a temporary file and reopens that file instead. InputFileSource and
 * TempFileDestination adapt the platform file objects to the Source and Destination windows the
 * converters use. The object owns both the temporary file and the open file, and close releases
 * them together.
 */
#include "app/QL_TranslatedFile.h"

#include <cstring>
#include <utility>

#include "app/C_FilePaths.h"
#include "app/C_ProductEnvironment.h"
#include "app/Destination.h"
#include "app/QL_TextConversion.h"
#include "app/QL_TranslateException.h"
#include "app/QL_TranslateStream.h"
#include "app/Source.h"

namespace {

// The bytes of an input file, read through the file's own read-ahead block,
// which is the source's window.
class InputFileSource final : public Source {
public:
    explicit InputFileSource(platform::InputFile& file) : m_file(file) {}

    // When the window is used up, the bytes read are reported to the file before fillBuffer
    // replaces the block. At end of input the window becomes null, so keepPosition reports nothing
    // afterwards.
    int Get() override {
        if (m_next != m_end) {
            return *m_next++;
        }
        keepPosition();
        if (!m_file.fillBuffer()) {
            m_next = m_end = nullptr;
            return -1;
        }
        showWindow();
        return *m_next++;
    }

    // The file takes the byte back into its own buffer. So the position is reported first and the
    // window is read again afterwards, because the buffer may change.
    void Unget(int c) override {
        if (c < 0) {
            return;
        }
        keepPosition();
        m_file.ungetChar(c);
        showWindow();
    }

private:
    // Tells the file how far the window has been read.
    void keepPosition() {
        // The count is measured from the block's start, so it must be reported before the block is
        // refilled or changed.
        if (m_next != nullptr) {
            m_file.consume(static_cast<std::size_t>(
                m_next - reinterpret_cast<const unsigned char*>(m_file.bufferBegin())));
        }
    }

    void showWindow() {
        m_next = reinterpret_cast<const unsigned char*>(m_file.bufferBegin());
        m_end = reinterpret_cast<const unsigned char*>(m_file.bufferEnd());
    }

    platform::InputFile& m_file;
};

// Writes into a temporary file through a block of its own, which is the
// destination's window. Failures are kept by the file and told by its close.
class TempFileDestination final : public Destination {
public:
    explicit TempFileDestination(platform::TempFile& file)
        : m_file(file), m_block(new unsigned char[kBlockSize]) {
        m_putNext = m_block.get();
        m_putEnd = m_block.get() + kBlockSize;
    }

    void Close() override { flush(); }

    // Writes four bytes, low byte first: 0xFF61 becomes 61 FF 00 00.
    void PutCode(std::uint32_t code) override {
        for (int shift = 0; shift < 32; shift += 8) {
            put(static_cast<unsigned char>(code >> shift));
        }
    }

    // A full block is written out before the next byte goes in.
    void PutChar(int c) override {
        if (m_putNext == m_putEnd) {
            flush();
        }
        *m_putNext++ = static_cast<unsigned char>(c);
    }

    // Only the bytes before the first NUL are written.
    void PutString(const U_SharedString& text) override {
        putBytes(reinterpret_cast<const unsigned char*>(text.c_str()), std::strlen(text.c_str()));
    }

private:
    static constexpr std::size_t kBlockSize = 64 * 1024;

    // Writes the filled part of the block and starts the block over. Close must be called, or
    // bytes still in the block are never written.
    void flush() {
        m_file.write(reinterpret_cast<const char*>(m_block.get()),
                     static_cast<std::size_t>(m_putNext - m_block.get()));
        m_putNext = m_block.get();
    }

    platform::TempFile& m_file;
    std::unique_ptr<unsigned char[]> m_block;
};

// The JIS codes that translate accepts, besides Shift-JIS.
bool isJisCode(EncodingCode code) {
    return code == kEncodingOldJis || code == kEncodingNewJis || code == kEncodingNecJis ||
           code == kEncodingJis0213;
}

}  // namespace

QL_TranslatedFile::QL_TranslatedFile(const QL_Encoding& encoding, std::string temporaryDirectory)
    : m_encoding(encoding), m_temporaryDirectory(std::move(temporaryDirectory)) {}

QL_TranslatedFile::QL_TranslatedFile(const QL_Encoding& encoding)
    : m_encoding(encoding), m_temporaryDirectory(currentTempDirectory()) {}

QL_TranslatedFile::~QL_TranslatedFile() {
    close();
}

platform::InputFile* QL_TranslatedFile::open(const std::string& path, bool binary) {
    const EncodingCode code = m_encoding.code();
    // Encoding 1 is rejected before anything is closed or opened.
    if (code == kEncodingNone) {
        throw QL_InvalidEncodingException();
    }
    // Any earlier file and temporary translation are released before the new open.
    close();
    // Codes 2 and 4 need no translation. The name is recorded only when the open succeeds.
    if (code == kEncodingDefault || code == kEncodingEuc) {
        m_file = platform::InputFile::open(path, binary);
        if (m_file) {
            m_openedName = path;
        }
        return m_file.get();
    }
    translate(path, binary);
    return m_file.get();
}

void QL_TranslatedFile::translate(const std::string& path, bool binary) {
    // The file to translate is read in text mode whatever the caller asked.
    std::unique_ptr<platform::InputFile> input = platform::InputFile::open(path, false);
    // A path that cannot be opened returns before any temporary file exists; m_file is still null
    // from close(), so open returns null.
    if (!input) {
        return;
    }
    std::string triedName;
    // The directory leaves the internal encoding because the name goes to the operating system.
    // triedName supplies the name for the error.
    std::unique_ptr<platform::TempFile> temporary = platform::TempFile::create(
        fromInternalEncoding(m_temporaryDirectory), tempFilePrefix(), &triedName);
    if (!temporary) {
        throw QL_TranslateFileOpenException(triedName);
    }
    // From here on, leaving by an exception destroys the temporary file.
    const EncodingCode code = m_encoding.code();
    if (code != kEncodingSjis && !isJisCode(code)) {
        throw QL_InvalidEncodingException();
    }
    {
        // The scope ends the source and the destination before the checks. Close flushes the last
        // block into the temporary file.
        InputFileSource source(*input);
        TempFileDestination destination(*temporary);
        translateStream(source, destination, code, kEncodingEuc);
        destination.Close();
    }
    // A read error found after the loop is reported even though the conversion reached an end.
    if (input->hasError()) {
        throw QL_TranslateException("Cannot read file: '" + path + "'.");
    }
    // The input is released before the temporary file is closed; the close's result tells whether
    // any write failed.
    input.reset();
    if (!temporary->close()) {
        throw QL_TranslateException("Cannot write file: '" + temporary->path() + "'.");
    }
    // The translation is reopened with the caller's binary flag, unlike the text-mode read of the
    // original file.
    std::unique_ptr<platform::InputFile> translated =
        platform::InputFile::open(temporary->path(), binary);
    if (!translated) {
        throw QL_TranslateFileOpenException(temporary->path());
    }
    // The members are set only after every step has succeeded, so a throw above leaves nothing
    // open.
    m_temporary = std::move(temporary);
    m_file = std::move(translated);
    m_openedName = m_temporary->path();
}

void QL_TranslatedFile::close() {
    m_file.reset();
    m_temporary.reset();
    m_openedName.clear();
}
