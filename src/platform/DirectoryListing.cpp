/*
 * Collects every entry name of one directory through opendir and readdir, and closes the stream
 * before the names are returned.
 */
#include "platform/DirectoryListing.h"

#include <dirent.h>

namespace platform {

std::optional<std::vector<std::string>> listDirectoryEntries(const std::string& directory) {
    DIR* stream = ::opendir(directory.empty() ? "." : directory.c_str());
    if (stream == nullptr) {
        return std::nullopt;
    }
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(stream)) {
        names.emplace_back(entry->d_name);
    }
    ::closedir(stream);
    return names;
}

}  // namespace platform
