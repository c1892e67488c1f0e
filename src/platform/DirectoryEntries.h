#pragma once

#include <optional>
#include <string>

// Stand-in for the case-insensitive file lookup of Windows: Linux file names
// are case-sensitive, so a name whose on-disk letter case may differ from its
// spelling is looked up among the entries of its directory.

namespace platform {

// The name of the entry of directory whose name equals name with the letters
// A-Z folded (no other byte folded). An entry spelled exactly as name is
// preferred; among several other matches the byte-wise smallest name is
// taken, so the answer does not depend on the order the system lists the
// entries in. Nothing when the directory cannot be read or holds no such
// entry; "." and ".." are never answered. The entry may be of any type.
std::optional<std::string> findEntryNoCase(const std::string& directory, const std::string& name);

}  // namespace platform
