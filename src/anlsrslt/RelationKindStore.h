#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>

#include "anlsrslt/P_Relation.h"
#include "util/U_CountedPtr.h"
#include "util/U_InternName.h"

// The relations of one kind, grouped by key name: the key is the interned
// name that the kind keys by (the subject for kind 'X', the object for every
// other kind). Keys are ordered by when their names were first interned (in
// place of the address order of the interned texts: fixed within a run, not
// alphabetical, not reading order); relations of one key stand in the order in
// which they were first stored. The iterator ids of the post-analysis
// interface walk it in this order.
using P_RelationMultimap = std::multimap<const char*, U_CountedPtr<P_Relation>, U_InternedNameLess>;

// Selects one of the two name fields of a relation.
using P_RelationNameField = const char* P_Relation::*;

// The process-wide store of the relations of every enabled kind: for each
// kind character a P_RelationMultimap. The store owns its relations until the
// process ends; nothing is ever removed.
//
// Repeated relations merge: a relation with the same key name, the same
// match name (the other name field) and the same line as a stored one only
// ORs its flags into the stored one. The duplicate is found through an index
// by (key, match field, match name, line) that holds every stored relation
// under both of its name fields, so adding costs a logarithmic insertion or a
// constant-time merge, however many relations the key already holds.
// Single-threaded; not locked.
class RelationKindStore {
public:
    RelationKindStore(const RelationKindStore&) = delete;
    RelationKindStore& operator=(const RelationKindStore&) = delete;

    // The one store, created empty on first use, destroyed at process exit.
    static RelationKindStore& instance();

    // The relations of kind; an empty multimap is created for a kind that has
    // none. The reference stays valid until the process ends.
    P_RelationMultimap& relationsOf(char kind);
    // The relations of kind, or null when the kind has no entry yet (nothing
    // is created).
    const P_RelationMultimap* findRelationsOf(char kind) const;

    // Stores relation (set) under kind, keyed by its keyField name and
    // compared by its matchField name and its line: a stored relation with
    // the same key, match name and line (names compared as interned
    // pointers; symbols and flags take no part) receives the new flags and
    // the new relation is not kept; otherwise the relation is inserted after
    // every relation of its key. Returns the relation that holds the result
    // (the stored one after a merge). Throws std::bad_alloc.
    P_Relation* add(char kind, P_RelationNameField keyField, P_RelationNameField matchField,
                    const U_CountedPtr<P_Relation>& relation);

private:
    RelationKindStore() = default;

    // A stored relation under its key, seen through one of its name fields:
    // matchIsSubject tells which field match was taken from.
    struct MergeKey {
        const char* key;
        const char* match;
        std::uint32_t line;
        bool matchIsSubject;
        bool operator==(const MergeKey& other) const {
            return key == other.key && match == other.match && line == other.line &&
                   matchIsSubject == other.matchIsSubject;
        }
    };
    // Hashes the interned pointers: the index is only searched, never walked,
    // so its order is never seen.
    struct MergeKeyHash {
        std::size_t operator()(const MergeKey& value) const;
    };
    // The index keeps, for each MergeKey, the first relation stored with it:
    // the one that a scan of the key's relations in stored order would meet
    // first.
    struct Kind {
        P_RelationMultimap relations;
        std::unordered_map<MergeKey, P_Relation*, MergeKeyHash> firstByMatch;
    };

    Kind& kindEntry(char kind);

    std::map<unsigned char, Kind> m_kinds;
};
