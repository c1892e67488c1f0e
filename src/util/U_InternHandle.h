#pragma once

#include <utility>

// "Look up, else create and insert" for a set of interned handles: an ordered
// set of U_RefPtr<T> whose order is transparent, so that a key is looked up
// without making a handle for it.
//
// Returns the object of the handle in set that orders equal to key. When set
// holds none, make() is called once to create the handle (a U_RefPtr<T>
// whose object orders equal to key), which is inserted. The object stays
// owned by set.
template <class Set, class Key, class Make>
auto U_internHandle(Set& set, const Key& key, Make&& make) {
    const auto found = set.find(key);
    if (found != set.end()) {
        return found->pointer();
    }
    return set.insert(std::forward<Make>(make)()).first->pointer();
}
