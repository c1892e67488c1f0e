#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "util/U_SingletonString.h"

// The key of a message level ("fatal", "warn" ...): a handle of the level's
// name interned in the store of SimpleStringCompare. Equal names give equal
// keys; names are compared byte by byte, so "Fatal" and "fatal" are two
// levels. A default-constructed key holds no name.
//
// Keys are ordered by their handles, that is in the order the names were
// first interned (the system ordered them by the address of the stored name;
// the interning order is the same in every run). Copied by value.
class M_Level {
public:
    using Handle = U_SingletonString<SimpleStringCompare>;

    // No name.
    M_Level() = default;
    // The level of that name (every byte of it).
    explicit M_Level(std::string_view name) : m_name(intern(name)) {}
    explicit M_Level(const Handle& name) : m_name(name) {}

    // Whether the key holds a name (the empty name included).
    bool isSet() const { return m_name.isSet(); }
    // The name; "" for a key without one.
    std::string text() const { return m_name.str(); }
    const Handle& handle() const { return m_name; }

    friend bool operator==(const M_Level& a, const M_Level& b) { return a.m_name == b.m_name; }
    friend bool operator!=(const M_Level& a, const M_Level& b) { return !(a == b); }
    friend bool operator<(const M_Level& a, const M_Level& b) { return a.m_name < b.m_name; }

    // Writes the name.
    friend std::ostream& operator<<(std::ostream& stream, const M_Level& level) {
        return stream << level.m_name;
    }

private:
    static Handle intern(std::string_view name);

    Handle m_name;
};
