/*
 * Looks a name up among a directory's entries with the letters A-Z folded, reading the whole
 * listing unless an exact match ends the scan early.
 */
#include "platform/DirectoryEntries.h"

#include <dirent.h>

#include "platform/Strings.h"

namespace platform {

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
        // Keeping the byte-wise smallest folded match makes the answer independent of the order in
        // which readdir returns entries.
        if (equalNoCaseAscii(entryName, name) && (!found || entryName < *found)) {
            found = std::move(entryName);
        }
    }
    ::closedir(stream);
    return found;
}

}  // namespace platform
