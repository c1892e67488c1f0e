#pragma once

#include <optional>
#include <string>
#include <vector>

// Stand-in for the directory listing of Windows (QDir::entryList over the
// system's own directory calls): every entry name of one directory, for
// callers that match names themselves.

namespace platform {

// The names of all entries of directory, "." and ".." included, as the
// system lists them (no order promised, every byte of a name unchanged). An
// empty directory text means the working directory. Nothing when the
// directory cannot be opened for reading (missing, not a directory, no
// permission).
std::optional<std::vector<std::string>> listDirectoryEntries(const std::string& directory);

}  // namespace platform
