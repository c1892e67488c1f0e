#pragma once

#include <string>

// A fresh directory under the system's temporary directory, removed with
// everything in it when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return m_path; }
    // Writes a file below the directory (creating parent directories) and
    // returns its full path.
    std::string writeFile(const std::string& relativePath, const std::string& contents) const;
    // Creates a directory below it and returns its full path.
    std::string makeDirectory(const std::string& relativePath) const;

private:
    std::string m_path;
};

// The whole contents of a file; throws std::runtime_error when it cannot be read.
std::string readWholeFile(const std::string& path);
