#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "util/U_InternTable.h"
#include "util/U_StringCompare.h"

// The process-wide store of interned strings for one Compare
// (FilenameStringCompare or SimpleStringCompare). A text, once stored, is
// never removed and never moves until the process ends; texts that Compare
// finds equal are stored once, in the spelling that came first. Every stored
// text carries its ordinal in the store: 1 for the first text interned, 2 for
// the next, and so on.
//
// The store is a function-local static: built on first use, destroyed at
// process exit. Not locked: one thread only.
template <class Compare>
class U_SingletonStringStore {
public:
    U_SingletonStringStore(const U_SingletonStringStore&) = delete;
    U_SingletonStringStore& operator=(const U_SingletonStringStore&) = delete;
    virtual ~U_SingletonStringStore() = default;

    // The one store of this Compare, built on the first call.
    static U_SingletonStringStore& instance() {
        static U_SingletonStringStore store;
        return store;
    }

    // The stored text equal to text under Compare, stored first when it is
    // new. The result ends with a NUL byte (after any NUL bytes text holds).
    // Finding a known text allocates nothing. Throws std::bad_alloc.
    const char* intern(std::string_view text) { return m_table.intern(text); }

    // Number of distinct texts stored.
    std::size_t size() const { return m_table.size(); }

    // The ordinal of a text that intern() returned.
    static std::uint64_t ordinalOf(const char* stored) { return U_TextArena::ordinalOf(stored); }

private:
    U_SingletonStringStore() = default;

    U_InternTable<Compare> m_table;
};

// Handle of one string interned in U_SingletonStringStore<Compare>: a pointer
// to the stored text, null for an unset handle. Two handles are equal exactly
// when their texts are equal under Compare. Copying copies the pointer; the
// text lives until the process ends.
template <class Compare>
class U_SingletonString {
public:
    using Store = U_SingletonStringStore<Compare>;

    // Unset handle.
    U_SingletonString() { Store::instance(); }
    // Interns all bytes of text, NUL bytes included.
    explicit U_SingletonString(const std::string& text) : m_text(Store::instance().intern(text)) {}
    // Interns text up to its NUL byte; a null pointer gives an unset handle.
    explicit U_SingletonString(const char* text) : m_text(internText(text)) {}

    // False for an unset handle only; the empty text is a set handle.
    bool isSet() const { return m_text != nullptr; }

    // The stored text up to its first NUL byte; "" for an unset handle.
    std::string str() const { return std::string(c_str()); }

    // The stored text as a NUL-terminated text; "" for an unset handle.
    const char* c_str() const { return m_text != nullptr ? m_text : ""; }

    // The text's ordinal in its store (1 for the first text interned), 0 for
    // an unset handle. Used as a hash key in place of the stored copy's
    // address, so that tables keyed by it behave alike in every run.
    std::uint64_t hashValue() const { return m_text != nullptr ? Store::ordinalOf(m_text) : 0; }

    // Same stored text: equal under Compare.
    friend bool operator==(const U_SingletonString& a, const U_SingletonString& b) {
        return a.m_text == b.m_text;
    }
    // Order of first interning (an unset handle first). The system orders
    // handles as if by the stored copy's address; the ordinal gives such an
    // order that is the same in every run.
    friend bool operator<(const U_SingletonString& a, const U_SingletonString& b) {
        return a.hashValue() < b.hashValue();
    }

    // Writes the text up to its first NUL byte; nothing for an unset handle.
    friend std::ostream& operator<<(std::ostream& stream, const U_SingletonString& handle) {
        return stream << handle.c_str();
    }

private:
    static const char* internText(const char* text) {
        Store& store = Store::instance();
        return text != nullptr ? store.intern(text) : nullptr;
    }

    const char* m_text = nullptr;
};
