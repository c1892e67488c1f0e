#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The on-disk spelling of names among the entries of a directory, matched
// A-Z-insensitively and literally ('*', '?' and '[' are ordinary bytes). Each
// directory is listed once (platform::listDirectoryEntries) and remembered
// for the lifetime of the object: later changes on disk are not seen. Not
// copyable; single-threaded.
class DirectoryNameLookup {
public:
    DirectoryNameLookup() = default;
    DirectoryNameLookup(const DirectoryNameLookup&) = delete;
    DirectoryNameLookup& operator=(const DirectoryNameLookup&) = delete;

    // The entry of directory (its text as the caller spells it; "" is the
    // working directory) whose name equals name with A-Z folded: the entry
    // spelled exactly as name when there is one, else the byte-wise smallest
    // match. "." and ".." match as the listing has them. Nothing for an empty
    // name, when no entry matches, or when the directory cannot be listed.
    // Throws std::bad_alloc.
    std::optional<std::string> find(const std::string& directory, std::string_view name);

    // How many directories were listed (or tried) so far.
    std::size_t listedCount() const { return m_directories.size(); }

private:
    // Entry names of one directory under their folded name, each group
    // sorted byte-wise; nothing when the directory could not be listed.
    using FoldedEntries = std::unordered_map<std::string, std::vector<std::string>>;

    const std::optional<FoldedEntries>& entriesOf(const std::string& directory);

    std::unordered_map<std::string, std::optional<FoldedEntries>> m_directories;
};
