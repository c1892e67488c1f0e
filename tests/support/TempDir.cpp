/*
 * Manages a temporary directory for tests: the constructor makes a unique directory with mkdtemp,
 * and writeFile and makeDirectory build paths below it, creating any parents. The destructor
 * removes the whole tree and ignores errors.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

TempDir::TempDir() {
    // mkdtemp overwrites the six X characters in place in the string's buffer, so pattern holds
    // the created path afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "trelimp-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    m_path = pattern;
}

TempDir::~TempDir() {
    // The error_code overload keeps the destructor from throwing.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::string TempDir::writeFile(const std::string& relativePath, const std::string& contents) const {
    std::filesystem::path full = std::filesystem::path(m_path) / relativePath;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream stream(full, std::ios::binary);
    stream << contents;
    // Checked after writing, so both a failed open and a failed write throw.
    if (!stream) {
        throw std::runtime_error("cannot write " + full.string());
    }
    return full.string();
}

std::string TempDir::makeDirectory(const std::string& relativePath) const {
    std::filesystem::path full = std::filesystem::path(m_path) / relativePath;
    std::filesystem::create_directories(full);
    return full.string();
}

std::string readWholeFile(const std::string& path) {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        throw std::runtime_error("cannot read " + path);
    }
    std::ostringstream contents;
    contents << stream.rdbuf();
    return contents.str();
}
