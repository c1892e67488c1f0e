#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "util/U_Assert.h"

// The iterator ids of one family of the post-analysis interface. A client
// never sees a container of the model: it walks one through an id, a small
// integer that names one entry of itStore holding the walk's current and end
// positions. "first" makes an id (newIterator), "next" moves it on
// (advance), "current" reads the element under it (through the family's
// element access), "at end" tells whether the walk is over (atEnd).
//
// Ids of a family count from 0; entries are never removed, so entry n always
// has id n. An id is live while its walk is in use and free once its walk is
// over: advance frees it when it moves the walk onto its end, and release
// frees it when a client (the library or the Trellan writer) leaves a walk
// before its end. Free ids are reused by newIterator, the most recently freed
// first. A walk over an empty range is at its end at once and stays live
// until it is released. A freed entry keeps its positions (it answers "at
// end") until its id is reused.
//
// Position is the position type of the walked container: copyable,
// comparable with ==, and moved one element on by prefix ++ (a tree-container
// iterator, or P_VectorPosition). Positions stay valid as long as their
// container is not changed; the interface is used after reading, when the
// stores no longer change.
//
// One instance per family, a function-local static of the family's unit,
// created on first use and destroyed at process exit. Not copyable.
// Single-threaded; nothing is locked. Making, advancing, testing and
// releasing an id is constant time and allocates only when itStore or the
// free list grows.
//
// Internal faults end the process through the assertion report of unit
// "IterCont" (exit code 19 through the fatal-signal handler): an id that no
// newIterator made (negative ids included), "key < nextId && \"Iterator Id
// is out of range.\"" at line 67 (advance), 80 (current), 93 (at end) and
// 104 (release); the release of an id that is not live (released twice, or
// already freed by advance), "live[key] && \"Iterator Id is not in use.\""
// at line 105.
template <class Position>
class IterCont {
public:
    // One walk: its id, its current position and its end position.
    struct Entry {
        std::int32_t id;
        Position current;
        Position end;
    };

    IterCont() = default;
    IterCont(const IterCont&) = delete;
    IterCont& operator=(const IterCont&) = delete;

    // Makes a walk from begin to end under a reused free id (the most
    // recently freed one) or, when none is free, under the next new id.
    // Returns the walk's entry; the reference is valid until the next
    // newIterator of this instance. Throws std::bad_alloc.
    const Entry& newIterator(const Position& begin, const Position& end) {
        if (!(static_cast<std::size_t>(m_nextId) >= m_itStore.size())) {
            U_assertAbort("IterCont", 46,
                          "nextId >= itStore.size () && \"STL container out of sink with Id "
                          "numbers.\"");
        }
        std::int32_t id;
        if (!m_freeIds.empty()) {
            id = m_freeIds.back();
            m_freeIds.pop_back();
            m_itStore[static_cast<std::size_t>(id)].current = begin;
            m_itStore[static_cast<std::size_t>(id)].end = end;
        } else {
            id = m_nextId;
            m_itStore.push_back(Entry{id, begin, end});
            m_live.push_back(false);
            ++m_nextId;
        }
        m_live[static_cast<std::size_t>(id)] = true;
        return m_itStore[static_cast<std::size_t>(id)];
    }

    // Moves the walk of key one element on and returns true when this step
    // reached the end; the id is then free. A walk already at its end does
    // not move, is not freed again and gives true.
    bool advance(std::int32_t key) {
        Entry& entry = checkedEntry(key, 67);
        if (entry.current == entry.end) {
            return true;
        }
        ++entry.current;
        if (entry.current == entry.end) {
            free(key);
            return true;
        }
        return false;
    }

    // Whether the walk of key is at its end.
    bool atEnd(std::int32_t key) const {
        const Entry& entry = checkedEntry(key, 93);
        return entry.current == entry.end;
    }

    // The element under the walk of key, read by access(position), or none
    // when the walk is at its end.
    template <class Element, class Access>
    Element current(std::int32_t key, Element none, Access access) const {
        const Entry& entry = checkedEntry(key, 80);
        if (entry.current == entry.end) {
            return none;
        }
        return access(entry.current);
    }

    // Frees the live id key of a walk that its user leaves before its end
    // (or of a walk over an empty range). The entry keeps its positions.
    void release(std::int32_t key) {
        checkedEntry(key, 104);
        if (!m_live[static_cast<std::size_t>(key)]) {
            U_assertAbort("IterCont", 105, "live[key] && \"Iterator Id is not in use.\"");
        }
        free(key);
    }

    // Whether key names a live walk (false for a free or unknown id).
    bool isLive(std::int32_t key) const {
        return inRange(key) && m_live[static_cast<std::size_t>(key)];
    }

    // The number of ids made so far (nextId): every id below it has an entry.
    std::int32_t idCount() const { return m_nextId; }
    // The number of free ids waiting for reuse.
    std::size_t freeCount() const { return m_freeIds.size(); }

private:
    bool inRange(std::int32_t key) const {
        // Compared without sign, so that a negative id is out of range too.
        return static_cast<std::uint32_t>(key) < static_cast<std::uint32_t>(m_nextId);
    }

    Entry& checkedEntry(std::int32_t key, int line) {
        if (!inRange(key)) {
            U_assertAbort("IterCont", line, "key < nextId && \"Iterator Id is out of range.\"");
        }
        return m_itStore[static_cast<std::size_t>(key)];
    }
    const Entry& checkedEntry(std::int32_t key, int line) const {
        return const_cast<IterCont*>(this)->checkedEntry(key, line);
    }

    void free(std::int32_t key) {
        m_live[static_cast<std::size_t>(key)] = false;
        m_freeIds.push_back(key);
    }

    std::int32_t m_nextId = 0;
    std::vector<Entry> m_itStore;
    std::deque<std::int32_t> m_freeIds;
    // Whether each id's walk is live; beside itStore so that an entry keeps
    // the shape the interface hands out (id, current, end).
    std::vector<bool> m_live;
};

// A position in a std::vector held by index, so that it stays valid when the
// vector grows (a walk's end stays where it was when the walk began).
template <class T>
struct P_VectorPosition {
    const std::vector<T>* container = nullptr;
    std::size_t index = 0;

    const T& operator*() const { return (*container)[index]; }
    const T* operator->() const { return &(*container)[index]; }
    P_VectorPosition& operator++() {
        ++index;
        return *this;
    }
    friend bool operator==(const P_VectorPosition& a, const P_VectorPosition& b) {
        return a.container == b.container && a.index == b.index;
    }
};

// The positions of the whole of container: its first and its end.
template <class T>
P_VectorPosition<T> vectorBegin(const std::vector<T>& container) {
    return P_VectorPosition<T>{&container, 0};
}
template <class T>
P_VectorPosition<T> vectorEnd(const std::vector<T>& container) {
    return P_VectorPosition<T>{&container, container.size()};
}
