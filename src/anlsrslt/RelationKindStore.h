#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "anlsrslt/P_Relation.h"
#include "anlsrslt/PointerKeyMap.h"
#include "anlsrslt/RelationMergeIndex.h"
#include "util/FixedSizePool.h"
#include "util/U_CountedPtr.h"
#include "util/U_InternName.h"

// The relations of one kind, grouped by key name: the key is the interned
// name that the kind keys by (the subject for kind 'X', the object for every
// other kind). Keys are ordered by when their names were first interned (in
// place of the address order of the interned texts: fixed within a run, not
// alphabetical, not reading order); relations of one key stand in the order in
// which they were first stored. The iterator ids of the post-analysis
// interface walk it in this order. Its nodes, one per stored relation, come
// from a FixedSizePool.
using P_RelationMultimap =
    std::multimap<const char*, U_CountedPtr<P_Relation>, U_InternedNameLess,
                  FixedSizePoolAllocator<std::pair<const char* const, U_CountedPtr<P_Relation>>>>;

// The process-wide store of the relations of every enabled kind: for each
// kind character a P_RelationMultimap. The store owns its relations until the
// process ends; nothing is ever removed.
//
// Repeated relations merge: a relation with the same key name, the same
// match name (the other name field) and the same line as a stored one only
// ORs its flags into the stored one. The store keeps, per key, where its
// relations stand in the multimap and how many there are: a key with few
// relations (the common case: the calls of one function) is searched in
// stored order, a key with more has a RelationMergeIndex per match field,
// made when it is first needed and kept up to date from then on. A new
// relation goes in right after the last one of its key. So adding costs a
// bounded search or a constant-time lookup and, for a new relation, an
// amortised constant-time insertion, however many relations the key or the
// kind already holds.
// Single-threaded; not locked.
class RelationKindStore {
public:
    RelationKindStore(const RelationKindStore&) = delete;
    RelationKindStore& operator=(const RelationKindStore&) = delete;

    // The one store, created empty on first use, destroyed at process exit.
    static RelationKindStore& instance();

    // The relations of kind; an empty multimap is created for a kind that has
    // none. The reference stays valid until the process ends; only add
    // changes the multimap.
    const P_RelationMultimap& relationsOf(char kind);
    // The relations of kind, or null when the kind has no entry yet (nothing
    // is created).
    const P_RelationMultimap* findRelationsOf(char kind) const;

    // Stores relation (set) under kind, keyed by its keyField name and
    // compared by its matchField name and its line: a stored relation with
    // the same key, match name and line (names compared as interned
    // pointers; symbols and flags take no part) receives the new flags and
    // the new relation is not kept; otherwise the relation is inserted after
    // every relation of its key. The relation found is the first that a scan
    // of the key's relations in stored order would meet. Returns the
    // relation that holds the result (the stored one after a merge). Throws
    // std::bad_alloc.
    P_Relation* add(char kind, P_RelationNameField keyField, P_RelationNameField matchField,
                    const U_CountedPtr<P_Relation>& relation);

    // Gives up what only adding needs (where each key's relations stand, the
    // merge indexes), keeping every relation: for the end of reading, when
    // the memory is wanted elsewhere. A later add of a kind first makes that
    // state again from the kind's relations, in one walk, and then behaves
    // as if nothing had been given up.
    void releaseAddingState();

    // Up to this many relations of a key are searched one by one.
    static constexpr std::uint32_t kSearchedRelations = 16;

private:
    RelationKindStore() = default;

    // The merge indexes of a key with many relations, one per match field
    // (object, subject), each made when first needed.
    struct KeyIndexes {
        std::unique_ptr<RelationMergeIndex> byMatch[2];
    };

    // Where the relations of one key stand: the first and the last in the
    // multimap (iterators stay valid: nothing is erased), their number, and
    // the position of the key's indexes in Kind::indexes (0 for none, else
    // position + 1).
    struct KeyEntry {
        P_RelationMultimap::iterator first;
        P_RelationMultimap::iterator last;
        std::uint32_t count = 0;
        std::uint32_t indexes = 0;
    };

    struct Kind {
        P_RelationMultimap relations;
        PointerKeyMap<KeyEntry> keys;
        std::vector<KeyIndexes> indexes;
        // The key of the last add and its entry: the relations of one key
        // come in a row. Set again by every insertion into keys (which may move
        // the entries); null until the first add.
        const char* lastKey = nullptr;
        KeyEntry* lastKeyEntry = nullptr;
    };

    Kind& kindEntry(char kind);
    // Makes kind's key entries from its relations when they were released.
    static void restoreKeys(Kind& kind);
    // The first relation of the key of entry whose matchField name and line
    // are match and line, or null: a search of the key's relations in stored
    // order.
    static P_Relation* findStored(const KeyEntry& entry, P_RelationNameField matchField,
                                  const char* match, std::uint32_t line);
    // The index of matchField for the key of entry, made from its relations
    // when first asked for.
    static RelationMergeIndex& keyIndex(Kind& kind, KeyEntry& entry,
                                        P_RelationNameField matchField);

    std::map<unsigned char, Kind> m_kinds;
};
