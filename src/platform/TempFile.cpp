/*
 * Draws unique names from a mixed counter and builds temporary files on them. uniqueFileName only
 * checks that a name is free, while TempFile::create claims one with an exclusive open. A TempFile
 * buffers writes in a 64 KiB block and keeps one sticky failure flag that write, put, writeAll and
 * close all set or report. Its destructor unlinks its path.
 */
#include "platform/TempFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <random>

namespace platform {
namespace {

constexpr int kAttempts = 100;
constexpr std::size_t kSuffixLength = 6;

// A suffix of letters and digits that differs at every call: a process-wide
// counter mixed with random bits, so that names of concurrent processes with
// the same prefix rarely collide.
std::string nextSuffix() {
    // Seeded once per process from random_device, with two 32-bit draws combined into 64 bits.
    static std::uint64_t state = [] {
        std::random_device device;
        return (static_cast<std::uint64_t>(device()) << 32) ^ device();
    }();
    static std::uint64_t counter = 0;
    // splitmix64 step over the counter and the random start.
    std::uint64_t value = state + 0x9E3779B97F4A7C15ull * ++counter;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
    value ^= value >> 31;
    static const char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string suffix;
    for (std::size_t i = 0; i < kSuffixLength; ++i) {
        // Six base-36 digits give 2176782336 possible suffixes per prefix.
        suffix += kAlphabet[value % 36];
        value /= 36;
    }
    return suffix;
}

std::string pathIn(const std::string& directory, const std::string& name) {
    if (directory.empty()) {
        return name;
    }
    // Example: ("/tmp", "x") and ("/tmp/", "x") both give "/tmp/x", and ("", "x") gives "x".
    return directory.back() == '/' ? directory + name : directory + "/" + name;
}

bool isWritableDirectory(const std::string& directory) {
    const char* path = directory.empty() ? "." : directory.c_str();
    struct stat status {};
    return ::stat(path, &status) == 0 && S_ISDIR(status.st_mode) &&
           ::access(path, W_OK | X_OK) == 0;
}

}  // namespace

std::optional<std::string> uniqueFileName(const std::string& directory, const std::string& prefix) {
    if (!isWritableDirectory(directory)) {
        return std::nullopt;
    }
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        std::string path = pathIn(directory, prefix + nextSuffix());
        struct stat status {};
        // Any lstat failure other than ENOENT, such as a permission error, counts as a taken name,
        // and another suffix is tried.
        if (::lstat(path.c_str(), &status) != 0 && errno == ENOENT) {
            return path;
        }
    }
    return std::nullopt;
}

bool removeFile(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

std::unique_ptr<TempFile> TempFile::create(const std::string& directory, const std::string& prefix,
                                           std::string* triedPath) {
    std::string path;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        path = pathIn(directory, prefix + nextSuffix());
        // With O_EXCL the open fails with EEXIST when the name came into use after it was drawn,
        // so an existing file is never opened.
        int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (descriptor >= 0) {
            return std::unique_ptr<TempFile>(new TempFile(descriptor, std::move(path)));
        }
        // EEXIST and EINTR retry with a new suffix; any other error, such as a missing directory,
        // ends the attempts at once.
        if (errno != EEXIST && errno != EINTR) {
            break;
        }
    }
    if (triedPath != nullptr) {
        *triedPath = path;
    }
    return nullptr;
}

TempFile::TempFile(int descriptor, std::string path)
    : m_descriptor(descriptor), m_path(std::move(path)), m_buffer(new char[kBufferSize]) {}

TempFile::~TempFile() {
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
    }
    ::unlink(m_path.c_str());
}

bool TempFile::write(const char* data, std::size_t size) {
    if (m_descriptor < 0) {
        m_failed = true;
        return false;
    }
    // Only an empty buffer may be bypassed; otherwise these bytes would reach the file before the
    // buffered ones.
    if (m_used == 0 && size >= kBufferSize) {
        // A large block goes to the file directly.
        return writeAll(data, size);
    }
    while (size > 0) {
        if (m_used == kBufferSize && !flush()) {
            return false;
        }
        std::size_t room = kBufferSize - m_used;
        std::size_t count = size < room ? size : room;
        std::memcpy(m_buffer.get() + m_used, data, count);
        m_used += count;
        data += count;
        size -= count;
    }
    return !m_failed;
}

bool TempFile::flush() {
    // m_used is reset before writing, so after a failed flush the buffer is empty and later writes
    // still report the sticky failure.
    std::size_t used = m_used;
    m_used = 0;
    return writeAll(m_buffer.get(), used);
}

bool TempFile::writeAll(const char* data, std::size_t remaining) {
    if (m_failed || m_descriptor < 0) {
        m_failed = true;
        return false;
    }
    while (remaining > 0) {
        ssize_t written = ::write(m_descriptor, data, remaining);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            m_failed = true;
            return false;
        }
        data += written;
        remaining -= static_cast<std::size_t>(written);
    }
    return true;
}

bool TempFile::close() {
    if (m_descriptor < 0) {
        return !m_failed;
    }
    flush();
    // A close interrupted by a signal is not counted as a failure; the descriptor is dropped
    // either way.
    if (::close(m_descriptor) != 0 && errno != EINTR) {
        m_failed = true;
    }
    m_descriptor = -1;
    return !m_failed;
}

}  // namespace platform
