#include "anlsrslt/RelationKindStore.h"

#include <functional>

std::size_t RelationKindStore::MergeKeyHash::operator()(const MergeKey& value) const {
    std::size_t hash = std::hash<const char*>()(value.key);
    hash = hash * 31 + std::hash<const char*>()(value.match);
    hash = hash * 31 + value.line;
    return hash * 2 + (value.matchIsSubject ? 1 : 0);
}

RelationKindStore& RelationKindStore::instance() {
    static RelationKindStore store;
    return store;
}

RelationKindStore::Kind& RelationKindStore::kindEntry(char kind) {
    return m_kinds[static_cast<unsigned char>(kind)];
}

P_RelationMultimap& RelationKindStore::relationsOf(char kind) {
    return kindEntry(kind).relations;
}

const P_RelationMultimap* RelationKindStore::findRelationsOf(char kind) const {
    auto found = m_kinds.find(static_cast<unsigned char>(kind));
    return found == m_kinds.end() ? nullptr : &found->second.relations;
}

P_Relation* RelationKindStore::add(char kind, P_RelationNameField keyField,
                                   P_RelationNameField matchField,
                                   const U_CountedPtr<P_Relation>& relation) {
    Kind& entry = kindEntry(kind);
    P_Relation* added = relation.pointer();
    const char* key = added->*keyField;
    const bool matchIsSubject = matchField == &P_Relation::subject;

    auto found =
        entry.firstByMatch.find(MergeKey{key, added->*matchField, added->line, matchIsSubject});
    if (found != entry.firstByMatch.end()) {
        found->second->flags |= added->flags;
        return found->second;
    }

    // The multimap puts a new relation after every relation of its key.
    entry.relations.emplace(key, relation);
    // Index the relation under both of its name fields; an entry that is
    // already there belongs to a relation stored earlier and stays.
    entry.firstByMatch.emplace(MergeKey{key, added->object, added->line, false}, added);
    entry.firstByMatch.emplace(MergeKey{key, added->subject, added->line, true}, added);
    return added;
}
