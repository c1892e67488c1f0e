#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "anlsrslt/P_Relation.h"

// The lookup through which the relation store merges a repeated relation
// into a key that holds many relations: among the relations entered, the
// first with a given key name, match name and line. Each index compares one match field (the object
// or the subject name); the key name of a relation is the name field it was stored under. Names are
// interned texts, compared as pointers and never read.
//
// Open addressing with linear probing in one array of small slots (a relation
// pointer and bits of the hash): a lookup costs one probe run in one array and
// reads a relation only when the hash bits agree; adding allocates only when
// the array grows (it doubles at three quarters full). Entries are never
// removed. The table is only searched, never walked, so its layout is never
// seen. The relations must outlive the index and keep their names and lines.
// Single-threaded.
class RelationMergeIndex {
public:
    explicit RelationMergeIndex(P_RelationNameField matchField) : m_matchField(matchField) {}
    RelationMergeIndex(const RelationMergeIndex&) = delete;
    RelationMergeIndex& operator=(const RelationMergeIndex&) = delete;

    // The relation entered with key name key, match name match (the index's
    // match field) and line, or null.
    P_Relation* find(const char* key, const char* match, std::uint32_t line) const;

    // Enters relation (not null), whose key name is its keyField name, unless
    // a relation with the same key name, match name and line is entered: the
    // first relation entered stays. Throws std::bad_alloc when the array has
    // to grow (the index is then unchanged); right after reserveOneMore it
    // neither allocates nor throws.
    void add(P_Relation* relation, P_RelationNameField keyField);

    // Grows the array now if the next add would have to. Throws
    // std::bad_alloc (the index is then unchanged).
    void reserveOneMore();

    // Number of entries.
    std::size_t size() const { return m_size; }

private:
    // An empty slot has a null relation. bits holds the entry's hash, its
    // lowest bit replaced by whether the relation's key name is its subject
    // (kKeyIsSubject): the hash spares reading the relation on every probe
    // and when the array grows.
    struct Slot {
        P_Relation* relation = nullptr;
        std::uint64_t bits = 0;
    };
    static constexpr std::uint64_t kKeyIsSubject = 1;

    // The hash of an entry; its lowest bit is not used.
    static std::uint64_t hashOf(const char* key, const char* match, std::uint32_t line);
    // The first slot of the probe run of hash.
    std::size_t homeOf(std::uint64_t hash) const {
        return static_cast<std::size_t>(hash >> 1) & m_mask;
    }
    // The slot that holds the entry for (key, match, line), or the empty slot
    // where it belongs. The array must have an empty slot.
    std::size_t slotOf(const char* key, const char* match, std::uint32_t line,
                       std::uint64_t hash) const;
    void grow();

    P_RelationNameField m_matchField;
    std::vector<Slot> m_slots;
    std::size_t m_size = 0;
    std::size_t m_mask = 0;
};
