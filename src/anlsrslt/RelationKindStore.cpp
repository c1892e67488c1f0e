#include "anlsrslt/RelationKindStore.h"

#include <iterator>
#include <utility>
#include <vector>

namespace {

// The name field of relation that its key name was taken from (when both
// names are the key, either field gives it).
P_RelationNameField keyFieldOf(const char* key, const P_Relation* relation) {
    return key == relation->subject ? &P_Relation::subject : &P_Relation::object;
}

int indexOf(P_RelationNameField matchField) {
    return matchField == &P_Relation::subject ? 1 : 0;
}

}  // namespace

RelationKindStore& RelationKindStore::instance() {
    static RelationKindStore store;
    return store;
}

RelationKindStore::Kind& RelationKindStore::kindEntry(char kind) {
    return m_kinds[static_cast<unsigned char>(kind)];
}

const P_RelationMultimap& RelationKindStore::relationsOf(char kind) {
    return kindEntry(kind).relations;
}

const P_RelationMultimap* RelationKindStore::findRelationsOf(char kind) const {
    auto found = m_kinds.find(static_cast<unsigned char>(kind));
    return found == m_kinds.end() ? nullptr : &found->second.relations;
}

P_Relation* RelationKindStore::findStored(const KeyEntry& entry, P_RelationNameField matchField,
                                          const char* match, std::uint32_t line) {
    for (auto stored = entry.first;; ++stored) {
        P_Relation* relation = stored->second.pointer();
        if (relation->*matchField == match && relation->line == line) {
            return relation;
        }
        if (stored == entry.last) {
            return nullptr;
        }
    }
}

RelationMergeIndex& RelationKindStore::keyIndex(Kind& kind, KeyEntry& entry,
                                                P_RelationNameField matchField) {
    if (entry.indexes == 0) {
        kind.indexes.emplace_back();
        entry.indexes = static_cast<std::uint32_t>(kind.indexes.size());
    }
    std::unique_ptr<RelationMergeIndex>& index =
        kind.indexes[entry.indexes - 1].byMatch[indexOf(matchField)];
    if (!index) {
        // In stored order, so that of the relations with one match name and
        // line the first is the one entered.
        auto made = std::make_unique<RelationMergeIndex>(matchField);
        const char* key = entry.first->first;
        for (auto stored = entry.first;; ++stored) {
            P_Relation* relation = stored->second.pointer();
            made->add(relation, keyFieldOf(key, relation));
            if (stored == entry.last) {
                break;
            }
        }
        index = std::move(made);
    }
    return *index;
}

void RelationKindStore::releaseAddingState() {
    for (auto& [character, kind] : m_kinds) {
        kind.keys = PointerKeyMap<KeyEntry>();
        kind.indexes = std::vector<KeyIndexes>();
        kind.lastKey = nullptr;
        kind.lastKeyEntry = nullptr;
    }
}

void RelationKindStore::restoreKeys(Kind& kind) {
    if (!kind.keys.empty() || kind.relations.empty()) {
        return;
    }
    // Made aside, so that a failure leaves the kind as it was.
    PointerKeyMap<KeyEntry> keys;
    for (auto stored = kind.relations.begin(); stored != kind.relations.end();) {
        const char* key = stored->first;
        KeyEntry entry{stored, stored, 0, 0};
        for (; stored != kind.relations.end() && stored->first == key; ++stored) {
            entry.last = stored;
            ++entry.count;
        }
        keys.insert(key, entry);
    }
    kind.keys = std::move(keys);
}

P_Relation* RelationKindStore::add(char kind, P_RelationNameField keyField,
                                   P_RelationNameField matchField,
                                   const U_CountedPtr<P_Relation>& relation) {
    Kind& entry = kindEntry(kind);
    restoreKeys(entry);
    P_Relation* added = relation.pointer();
    const char* key = added->*keyField;

    KeyEntry* keyEntry = entry.lastKey == key ? entry.lastKeyEntry : nullptr;
    if (keyEntry == nullptr) {
        auto [inserted, isNewKey] = entry.keys.insert(key, KeyEntry{});
        // The insertion may have moved every entry.
        entry.lastKey = key;
        entry.lastKeyEntry = keyEntry = inserted;
        if (isNewKey) {
            // The first relation of its key goes where the multimap puts it.
            try {
                auto stored = entry.relations.emplace(key, relation);
                *keyEntry = KeyEntry{stored, stored, 1, 0};
            } catch (...) {
                entry.keys.erase(key);
                entry.lastKey = nullptr;
                throw;
            }
            return added;
        }
    }

    // Everything that may fail comes before the first change, so that a
    // failure leaves the store as it was: the index, the room in the key's
    // indexes, the relation in the multimap (right after the key's last
    // one); then the entries, which cannot fail any more.
    RelationMergeIndex* index = nullptr;
    if (keyEntry->count > kSearchedRelations || keyEntry->indexes != 0) {
        index = &keyIndex(entry, *keyEntry, matchField);
    }
    const char* match = added->*matchField;
    P_Relation* stored = index != nullptr ? index->find(key, match, added->line)
                                          : findStored(*keyEntry, matchField, match, added->line);
    if (stored != nullptr) {
        stored->flags |= added->flags;
        return stored;
    }
    if (keyEntry->indexes != 0) {
        for (auto& each : entry.indexes[keyEntry->indexes - 1].byMatch) {
            if (each) {
                each->reserveOneMore();
            }
        }
    }
    keyEntry->last = entry.relations.emplace_hint(std::next(keyEntry->last), key, relation);
    ++keyEntry->count;
    if (keyEntry->indexes != 0) {
        for (auto& each : entry.indexes[keyEntry->indexes - 1].byMatch) {
            if (each) {
                each->add(added, keyField);
            }
        }
    }
    return added;
}
