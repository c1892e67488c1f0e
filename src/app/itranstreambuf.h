#pragma once

#include <streambuf>
#include <string>

#include "app/QL_Encoding.h"
#include "app/QL_TranslatedFile.h"

// An input stream buffer over a text file in any of the system's encodings:
// the file is opened in text mode (CR LF read as LF) through a
// QL_TranslatedFile, so its bytes come in the internal encoding, a temporary
// translation being read in place of a file in another encoding. Every byte
// value, 0xFF included, is data. The get area is the file's read-ahead block
// (64 KiB); at least 10 bytes read last can be put back across a refill.
// Output and positioning are not supported (the standard buffer's refusals).
//
// The buffer owns its QL_TranslatedFile: destroying it closes the file and
// removes a temporary translation. Not copyable.
class itranstreambuf : public std::streambuf {
public:
    // Opens path (text in encoding's form, as the system takes it) through a
    // QL_TranslatedFile built with encoding and currentTempDirectory(). The
    // get area starts empty. A file that cannot be opened leaves the buffer
    // closed (is_open() false; reading gives the end of file). Throws what
    // currentTempDirectory() and QL_TranslatedFile::open throw.
    itranstreambuf(const QL_Encoding& encoding, const std::string& path);
    ~itranstreambuf() override;
    itranstreambuf(const itranstreambuf&) = delete;
    itranstreambuf& operator=(const itranstreambuf&) = delete;

    // Whether the file was opened.
    bool is_open() const { return m_file != nullptr; }

    // Replaces line with the bytes up to the next LF, which is consumed and
    // not kept; a last line without a LF is taken whole. Returns false when
    // no byte was left, as std::getline on a stream over this buffer would,
    // at the cost of a scan of the get area: the per-line path of the
    // tagged-line reader. Reuses line's capacity.
    bool readLine(std::string& line);

protected:
    // The next byte (0-255) without consuming it; end of file once the file's
    // end-of-file indicator is set or a read gives no byte (end of file or a
    // read error).
    int_type underflow() override;

private:
    QL_TranslatedFile m_translatedFile;
    platform::InputFile* m_file;
};
