/*
 * Maps path keys to file ids in an ordered map. findPath caches its answers by the address of the
 * path text, and set empties that cache so that no answer from before a change survives it.
 */
#include "driver/FileIdMap.h"

#include "driver/FilePathKey.h"

FileIdMap::FileIdMap(std::initializer_list<std::pair<QString, int>> ids) {
    for (const auto& [key, id] : ids) {
        set(key, id);
    }
}

void FileIdMap::set(const QString& key, int id) {
    m_ids[key] = id;
    m_byPath.clear();
}

std::optional<int> FileIdMap::find(const QString& key) const {
    auto found = m_ids.find(key);
    if (found == m_ids.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::optional<int> FileIdMap::findPath(const char* path) const {
    auto remembered = m_byPath.find(path);
    if (remembered != m_byPath.end()) {
        return remembered->second;
    }
    const std::optional<int> id = find(filePathKey(path));
    // A missing id is remembered too, so a path with no id is turned into a key only once.
    m_byPath.emplace(path, id);
    return id;
}
