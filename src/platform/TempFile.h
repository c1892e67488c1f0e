#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

// Stand-in for the temporary-file services of the C runtime (_tempnam and
// the file written under that name). A temporary file is created atomically
// (exclusive create, mode 0600) under the name prefix + a unique suffix, its
// writes and its close are checked, and it is removed when its owner goes,
// on every path.

namespace platform {

// The path of a file that does not exist now: directory, a '/' unless it
// ends with one, prefix and a unique suffix of letters and digits. Nothing
// when directory is not an existing directory the process may create files
// in, or no free name is found. An empty directory means the working
// directory (the result is then the bare name). Creates nothing.
std::optional<std::string> uniqueFileName(const std::string& directory, const std::string& prefix);

// Removes the file at path; returns whether it was removed.
bool removeFile(const std::string& path);

// One temporary file, created new and written by its owner; removed from the
// disk when the object is destroyed (closing it first when it is open).
class TempFile {
public:
    // Creates a new, empty file in directory under the name that
    // uniqueFileName would give, exclusively and with mode 0600, retrying
    // with another suffix when the name was taken in between. Null when no
    // file can be created; triedPath, when given, then receives the last name
    // tried. Throws std::bad_alloc.
    static std::unique_ptr<TempFile> create(const std::string& directory, const std::string& prefix,
                                            std::string* triedPath = nullptr);

    // Closes the file when it is open and removes it.
    ~TempFile();
    // Owns the file on disk: no copying.
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    // The full path of the file.
    const std::string& path() const { return m_path; }

    // Appends the bytes (buffered). Returns false when this or an earlier
    // write failed, or the file is closed; a failure sticks and close reports
    // it.
    bool write(const char* data, std::size_t size);

    // Appends one byte (buffered); see write.
    bool put(char byte) {
        if (m_descriptor < 0 || (m_used == kBufferSize && !flush())) {
            m_failed = true;
            return false;
        }
        m_buffer[m_used++] = byte;
        return !m_failed;
    }

    // Writes what is buffered and closes the file. Returns true only when
    // every write and the close succeeded. The file stays on disk until the
    // object is destroyed. Idempotent: later calls give the same answer.
    bool close();

private:
    TempFile(int descriptor, std::string path);

    bool flush();
    // Writes size bytes at data to the file, unbuffered; sets the failure.
    bool writeAll(const char* data, std::size_t size);

    static constexpr std::size_t kBufferSize = 64 * 1024;

    int m_descriptor;
    std::string m_path;
    bool m_failed = false;
    std::unique_ptr<char[]> m_buffer;
    std::size_t m_used = 0;
};

}  // namespace platform
