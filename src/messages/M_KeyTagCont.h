#pragma once

#include <functional>
#include <map>
#include <set>
#include <utility>

#include "util/U_Filename.h"
#include "util/U_Location.h"
#include "util/U_String.h"

class M_TagStoreTestAccess;

// A map from a key to a set of tags, each tag a text; the tag sets are in
// byte-wise text order. Nothing in this system adds entries: the containers
// of a tag store stay empty, and only the tests fill them (through
// M_TagStoreTestAccess). Copying copies the whole map.
template <class Key, class Compare = std::less<Key>>
class M_KeyTagCont {
public:
    using TagSet = std::set<U_String>;
    using Map = std::map<Key, TagSet, Compare>;

    M_KeyTagCont() = default;
    M_KeyTagCont(const M_KeyTagCont&) = default;
    M_KeyTagCont& operator=(const M_KeyTagCont&) = default;
    virtual ~M_KeyTagCont() = default;

    const Map& entries() const { return m_entries; }
    // The tags of key, or null when key has no entry.
    const TagSet* find(const Key& key) const {
        auto entry = m_entries.find(key);
        return entry == m_entries.end() ? nullptr : &entry->second;
    }

private:
    friend class M_TagStoreTestAccess;

    Map m_entries;
};

// Locations in the order of U_compareLocations (file by first interning of
// its full path, line, column).
struct M_IsLocationLess {
    bool operator()(const U_Location& a, const U_Location& b) const {
        return U_compareLocations(a, b) == -1;
    }
};

// Location ranges by their first locations, then by their second, each as
// M_IsLocationLess orders them.
struct M_IsLocationRangeLess {
    bool operator()(const std::pair<U_Location, U_Location>& a,
                    const std::pair<U_Location, U_Location>& b) const {
        const int first = U_compareLocations(a.first, b.first);
        return first != 0 ? first == -1 : U_compareLocations(a.second, b.second) == -1;
    }
};

// Tags of message numbers.
class M_MessageTagCont : public M_KeyTagCont<int> {};

// Tags of single locations.
class M_LocationTagCont : public M_KeyTagCont<U_Location, M_IsLocationLess> {};

// Tags of location ranges (first location, second location).
class M_LocationRangeTagCont
    : public M_KeyTagCont<std::pair<U_Location, U_Location>, M_IsLocationRangeLess> {};

// Tags of files, in the order of U_Filename's less-than: first interning of
// the full path, which stands for the address order of its handle.
class M_FilenameTagCont : public M_KeyTagCont<U_Filename> {};
