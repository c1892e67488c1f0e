/*
 * Finds the on-disk spelling of a name by listing each directory once, grouping its entries under
 * their lower-cased names, and caching the result under the directory text.
 */
#include "driver/DirectoryNameLookup.h"

#include <algorithm>

#include "platform/DirectoryListing.h"
#include "util/U_Characters.h"

namespace {

std::string foldedName(std::string_view name) {
    std::string folded;
    U_appendLowerCase(folded, name.data(), name.size());
    return folded;
}

}  // namespace

const std::optional<DirectoryNameLookup::FoldedEntries>& DirectoryNameLookup::entriesOf(
    const std::string& directory) {
    auto found = m_directories.find(directory);
    if (found != m_directories.end()) {
        return found->second;
    }
    // A directory that cannot be listed is cached as nothing too, so it is not listed again.
    std::optional<FoldedEntries> entries;
    if (std::optional<std::vector<std::string>> names = platform::listDirectoryEntries(directory)) {
        entries.emplace();
        for (std::string& name : *names) {
            std::string folded = foldedName(name);
            (*entries)[std::move(folded)].push_back(std::move(name));
        }
        for (auto& group : *entries) {
            // Sorted groups let find test for the exact spelling by binary search and take the
            // byte-wise smallest spelling as the front.
            std::sort(group.second.begin(), group.second.end());
        }
    }
    // References to unordered_map elements survive later insertions, so the returned reference
    // stays valid while other directories are added.
    return m_directories.emplace(directory, std::move(entries)).first->second;
}

std::optional<std::string> DirectoryNameLookup::find(const std::string& directory,
                                                     std::string_view name) {
    if (name.empty()) {
        return std::nullopt;
    }
    const std::optional<FoldedEntries>& entries = entriesOf(directory);
    if (!entries) {
        return std::nullopt;
    }
    auto group = entries->find(foldedName(name));
    if (group == entries->end()) {
        return std::nullopt;
    }
    const std::vector<std::string>& spellings = group->second;
    if (std::binary_search(spellings.begin(), spellings.end(), name)) {
        return std::string(name);
    }
    // E.g. entries README and Readme with the name readme: there is no exact match, so README,
    // whose 'E' sorts below 'e', is returned.
    return spellings.front();
}
