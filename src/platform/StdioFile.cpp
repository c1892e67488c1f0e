/*
 * Wraps a stdio FILE* that is either opened by name or attached from outside. Files are always
 * opened in binary mode, and read folds CR LF itself for text mode. open and attach reset the
 * error, end-of-file and error-number state. fail records a failure, and close reports it and then
 * clears it. The destructor closes only a file that open made, while close closes an attached one
 * too.
 */
#include "platform/StdioFile.h"

#include <sys/stat.h>

#include <cerrno>

namespace platform {

StdioFile::~StdioFile() {
    if (m_file != nullptr && m_owned) {
        std::fclose(m_file);
    }
}

void StdioFile::fail(int errorNumber) {
    m_error = true;
    // A call that failed without setting errno still gets a nonzero number, EIO, so errorNumber()
    // is never 0 after a failure.
    m_errorNumber = errorNumber != 0 ? errorNumber : EIO;
}

bool StdioFile::open(const std::string& path, Mode mode) {
    if (m_file != nullptr) {
        if (m_owned) {
            std::fclose(m_file);
        }
        m_file = nullptr;
    }
    m_error = false;
    m_atEnd = false;
    m_errorNumber = 0;
    m_owned = true;
    m_text = mode == Mode::ReadText;

    // Text mode also opens with "rb", because the folding in read takes the place of the runtime's
    // own conversion.
    const char* fopenMode = mode == Mode::Write ? "wb" : "rb";
    std::FILE* file = std::fopen(path.c_str(), fopenMode);
    if (file == nullptr) {
        m_errorNumber = errno;
        return false;
    }
    if (mode != Mode::Write) {
        struct stat status {};
        // fopen can succeed on a directory; it is rejected here with ENOENT so that callers see it
        // as a missing file.
        if (::fstat(::fileno(file), &status) == 0 && S_ISDIR(status.st_mode)) {
            std::fclose(file);
            m_errorNumber = ENOENT;
            return false;
        }
    }
    m_file = file;
    return true;
}

bool StdioFile::attach(std::FILE* file) {
    m_file = file;
    m_owned = false;
    m_text = false;
    m_error = false;
    m_atEnd = false;
    m_errorNumber = 0;
    return file != nullptr;
}

std::size_t StdioFile::read(unsigned char* buffer, std::size_t size) {
    if (m_file == nullptr || size == 0) {
        return 0;
    }
    std::size_t count = std::fread(buffer, 1, size, m_file);
    if (count == 0) {
        if (std::ferror(m_file)) {
            fail(errno);
        } else {
            m_atEnd = true;
        }
        return 0;
    }
    if (!m_text) {
        return count;
    }
    // Fold CR LF into LF in place. A CR that ends this read is decided by the
    // next byte of the file, which is given back when it is no LF. Every byte
    // read yields at least one stored byte, so the result is never 0 here.
    std::size_t stored = 0;
    // Example: a read of "a\r\nb\r" from a file that goes on with "\nc" stores a, skips the CR
    // before the LF and stores that LF, then b. It then reads the LF after the final CR and stores
    // it in the CR's place, giving "a\nb\n".
    for (std::size_t i = 0; i < count; ++i) {
        unsigned char byte = buffer[i];
        if (byte == '\r') {
            if (i + 1 < count) {
                if (buffer[i + 1] == '\n') {
                    continue;
                }
            } else {
                int next = std::getc(m_file);
                if (next == '\n') {
                    byte = '\n';
                } else if (next != EOF) {
                    std::ungetc(next, m_file);
                } else if (std::ferror(m_file)) {
                    fail(errno);
                }
            }
        }
        buffer[stored++] = byte;
    }
    return stored;
}

bool StdioFile::write(const unsigned char* bytes, std::size_t size) {
    if (m_file == nullptr) {
        return false;
    }
    if (size == 0) {
        return true;
    }
    if (std::fwrite(bytes, 1, size, m_file) != size) {
        fail(errno);
        return false;
    }
    return true;
}

bool StdioFile::close() {
    if (m_file == nullptr) {
        return true;
    }
    bool succeeded = !m_error;
    if (std::fclose(m_file) != 0) {
        succeeded = false;
    }
    m_file = nullptr;
    m_owned = false;
    m_error = false;
    m_atEnd = false;
    m_errorNumber = 0;
    return succeeded;
}

}  // namespace platform
