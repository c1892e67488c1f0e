#pragma once

#include <QString>
#include <initializer_list>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>

// The file ids of the Trellan data by path key (filePathKey): positive for a
// listed file, 0 for the placeholder "../..".
//
// The writer asks for the id of the same few paths over and over (the file of
// every relation target), each time by a trueCasePath text. findPath remembers
// its answer under the text's address, so each such text is made a key once.
// A plain value; single-threaded.
class FileIdMap {
public:
    FileIdMap() = default;
    // The map of these keys and ids (a later pair replaces an earlier one).
    FileIdMap(std::initializer_list<std::pair<QString, int>> ids);

    // Gives key the id, replacing the one it had; forgets every remembered
    // answer of findPath. Throws std::bad_alloc.
    void set(const QString& key, int id);

    // The id of key, or nothing.
    std::optional<int> find(const QString& key) const;

    // The id of filePathKey(path), or nothing. path must keep its text at its
    // address as long as the map is used: trueCasePath texts do until exit.
    // Throws std::bad_alloc.
    std::optional<int> findPath(const char* path) const;

private:
    std::map<QString, int> m_ids;
    // The answers of findPath by the address of the path text; filled by the
    // const lookups, which it only speeds up.
    mutable std::unordered_map<const char*, std::optional<int>> m_byPath;
};
