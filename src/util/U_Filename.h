#pragma once

#include <string>

#include "util/U_SingletonString.h"

// The identity of one file: two handles in the file-name store, first the
// canonical full path, which decides identity, then the name as the caller
// wrote it. The store folds A-Z, so spellings of one path that differ only
// in letter case are one file; since both texts share that store, the given
// name can come back in the letter case of an equal-length text interned
// earlier. Copied by value; both texts live until the process ends.
class U_Filename {
public:
    using Handle = U_SingletonString<FilenameStringCompare>;

    // Both handles unset.
    U_Filename() = default;
    // Interns both texts as they are (no conversion, no canonical form).
    U_Filename(const std::string& fullPath, const std::string& givenName);
    U_Filename(const Handle& fullPath, const Handle& givenName);

    // The file named by path: full path U_Path::canonicalPath(path), given
    // name path itself.
    static U_Filename fromPath(const std::string& path);

    // The full path as a string ("" when unset).
    std::string toString() const { return m_fullPath.str(); }
    // The given name as a string ("" when unset).
    std::string givenName() const { return m_givenName.str(); }

    // The two handles themselves.
    const Handle& fullPathHandle() const { return m_fullPath; }
    const Handle& givenNameHandle() const { return m_givenName; }

    // One file: the full-path handles are equal (the given names may differ).
    friend bool operator==(const U_Filename& a, const U_Filename& b) {
        return a.m_fullPath == b.m_fullPath;
    }
    // Order of the full paths' first interning (unset first): the order the
    // system keeps as the address order of the full-path handles, made the
    // same in every run.
    friend bool operator<(const U_Filename& a, const U_Filename& b) {
        return a.m_fullPath < b.m_fullPath;
    }

private:
    Handle m_fullPath;
    Handle m_givenName;
};
