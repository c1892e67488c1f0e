#include "platform/DirectoryEntries.h"

#include <dirent.h>

namespace platform {
namespace {

char lowerAscii(char byte) {
    unsigned char value = static_cast<unsigned char>(byte);
    return static_cast<char>(value >= 'A' && value <= 'Z' ? value + ('a' - 'A') : value);
}

bool equalNoCaseAscii(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lowerAscii(a[i]) != lowerAscii(b[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<std::string> findEntryNoCase(const std::string& directory, const std::string& name) {
    if (name.empty() || name == "." || name == "..") {
        return std::nullopt;
    }
    DIR* stream = ::opendir(directory.empty() ? "." : directory.c_str());
    if (stream == nullptr) {
        return std::nullopt;
    }
    std::optional<std::string> found;
    while (const dirent* entry = ::readdir(stream)) {
        std::string entryName(entry->d_name);
        if (entryName == name) {
            found = std::move(entryName);
            break;
        }
        if (equalNoCaseAscii(entryName, name) && (!found || entryName < *found)) {
            found = std::move(entryName);
        }
    }
    ::closedir(stream);
    return found;
}

}  // namespace platform
