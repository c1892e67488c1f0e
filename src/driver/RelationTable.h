#pragma once

#include <cstdint>
#include <span>
#include <vector>

class Entity;

// One relation table of the Trellan writer, one per relation letter: for a key
// entity (on whose entity lines the relation lines are written) its targets,
// each an entity and a line number.
//
// The gathering half adds relations and the writing half reads them, so the
// table collects them in one flat vector and sorts it once, when it is first
// read after an add: by the key's id, then the target's id, then the line,
// each relation once. Ids follow the order of creation, so this order stands
// in for the order of the entities' addresses and is the same in every run.
// A relation holds the two ids and the line only: entities are told apart by
// their ids alone, and the entity of an id is the registry's
// (EntityRegistry::withId). While it grows, the table keeps at most half its
// size again in spare room, and it gives the spare room back once sorted.
// A plain value; single-threaded.
class RelationTable {
public:
    // One relation: key → (target, line), by the entities' ids (0 for none).
    struct Relation {
        std::int32_t keyId;
        std::int32_t targetId;
        std::uint32_t line;
    };

    // Adds (target, line) under key; a null entity counts as id 0. Throws
    // std::bad_alloc.
    void add(const Entity* key, const Entity* target, std::uint32_t line);

    // The relations under key (an entity with key's id), in order; empty when
    // there are none. Valid until the next add. Throws std::bad_alloc.
    std::span<const Relation> relationsOf(const Entity* key) const;

    // Whether any relation was added under key.
    bool contains(const Entity* key) const { return !relationsOf(key).empty(); }

private:
    void sortOnce() const;

    // Sorted and without repeats unless m_unsorted; sorting changes neither
    // what the table holds nor what it answers, so the const reads may do it.
    mutable std::vector<Relation> m_relations;
    mutable bool m_unsorted = false;
};
