#pragma once

#include <cstdint>
#include <deque>
#include <unordered_map>

#include "util/U_Filename.h"
#include "util/U_Identifier.h"
#include "util/U_Location.h"

// The id tables of a layout-3 error file. Within a block of the file every
// identifier, file name and location is written in full once and named by
// its id afterwards; each table maps the ids of one kind to what they name.
// A reset record of the file empties all three (R_BinaryFile::clearTables).

// What the error-file input asks of every id table.
class R_ReaderDataInterface {
public:
    // Whether id names an entry: id is below the number of entries. A
    // negative id is never contained.
    virtual bool contains(std::int32_t id) const = 0;
    // Removes every entry, releasing what entries hold.
    virtual void clear() = 0;

protected:
    R_ReaderDataInterface() = default;
    ~R_ReaderDataInterface() = default;
};

// A table whose new entries go at the end: an entry's id is its position,
// whatever id the file gave it. Used for identifiers and file names.
template <class T>
class R_ReaderSimpleData : public R_ReaderDataInterface {
public:
    bool contains(std::int32_t id) const override {
        return id >= 0 && static_cast<std::size_t>(id) < m_entries.size();
    }
    void clear() override { m_entries.clear(); }

    // Adds entry at the end; its id is the former size.
    void append(const T& entry) { m_entries.push_back(entry); }
    // The entry at id, which must be contained.
    const T& get(std::int32_t id) const { return m_entries[static_cast<std::size_t>(id)]; }
    std::size_t size() const { return m_entries.size(); }

private:
    std::deque<T> m_entries;
};

// The location table: a location is stored at the id the file gave it, so
// ids may skip slots; a skipped slot reads as an unset location. The table's
// size is the highest id stored + 1, but skipped slots cost little: an id of
// 0x7FFFFFF0 costs one entry. Each entry also keeps the nesting depth of its
// location (the longest chain of locations and macro steps inside it, itself
// included), which the reader bounds.
//
// Ids are stored in a dense part, indexed by id, as long as the id is near
// the ids stored before, in whatever order they come (a writer numbers an
// outer location before the nested ones that the file stores first); a far
// id goes to a sparse part until the dense part grows to reach it. The dense
// part holds at most 64 slots more than twice the number of stores into it,
// so far ids cannot make it large.
class R_ReaderLocData : public R_ReaderDataInterface {
public:
    bool contains(std::int32_t id) const override {
        return id >= 0 && static_cast<std::uint32_t>(id) < m_size;
    }
    void clear() override;

    // Stores location with its depth at id (not negative), replacing what id
    // held; the table grows to id + 1 entries when id is not below its size.
    void set(std::int32_t id, const U_Location& location, std::uint32_t depth);
    // The location at id, which must be contained; unset for a skipped slot.
    U_Location get(std::int32_t id) const;
    // The depth stored with the location at id (0 for a skipped slot).
    std::uint32_t depth(std::int32_t id) const;
    std::uint32_t size() const { return m_size; }
    // The number of entries held in the sparse part; for tests and
    // measurements of the layout.
    std::size_t sparseSize() const { return m_sparse.size(); }

private:
    struct Entry {
        U_Location location;
        std::uint32_t depth = 0;
    };
    const Entry* find(std::int32_t id) const;
    // Whether the dense part may grow to hold index.
    bool isNear(std::uint32_t index) const;
    // Grows the dense part to size slots, moving the sparse entries that it
    // now covers into it.
    void growDense(std::uint32_t size);

    // Ids 0 to m_dense.size() - 1; a slot that nothing was stored at reads as
    // a skipped one.
    std::deque<Entry> m_dense;
    // The number of stores into the dense part (a slot stored twice counts
    // twice), which bounds its growth.
    std::uint32_t m_denseStores = 0;
    std::unordered_map<std::uint32_t, Entry> m_sparse;
    std::uint32_t m_size = 0;
};

// The three tables of one error file, in this order.
struct R_ReaderData {
    R_ReaderSimpleData<U_Identifier> identifiers;
    R_ReaderSimpleData<U_Filename> filenames;
    R_ReaderLocData locations;
};
