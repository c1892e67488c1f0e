#include "driver/RelationTable.h"

#include <algorithm>

#include "driver/Entity.h"

namespace {

std::int32_t idOf(const Entity* entity) {
    return entity == nullptr ? 0 : entity->id();
}

bool sameRelation(const RelationTable::Relation& a, const RelationTable::Relation& b) {
    return a.keyId == b.keyId && a.targetId == b.targetId && a.line == b.line;
}

bool relationLess(const RelationTable::Relation& a, const RelationTable::Relation& b) {
    if (a.keyId != b.keyId) {
        return a.keyId < b.keyId;
    }
    if (a.targetId != b.targetId) {
        return a.targetId < b.targetId;
    }
    return a.line < b.line;
}

}  // namespace

void RelationTable::add(const Entity* key, const Entity* target, std::uint32_t line) {
    if (m_relations.size() == m_relations.capacity()) {
        // Growing by half keeps less spare room than the vector's doubling.
        m_relations.reserve(std::max<std::size_t>(16, m_relations.size() + m_relations.size() / 2));
    }
    m_relations.push_back(Relation{idOf(key), idOf(target), line});
    m_unsorted = true;
}

std::span<const RelationTable::Relation> RelationTable::relationsOf(const Entity* key) const {
    sortOnce();
    const std::int32_t keyId = idOf(key);
    auto first = std::partition_point(m_relations.begin(), m_relations.end(),
                                      [keyId](const Relation& r) { return r.keyId < keyId; });
    // A key has few relations: they are walked rather than searched.
    auto last = first;
    while (last != m_relations.end() && last->keyId == keyId) {
        ++last;
    }
    return std::span<const Relation>(first, last);
}

void RelationTable::sortOnce() const {
    if (!m_unsorted) {
        return;
    }
    // Equal relations are alike in every field, so no stable sort is needed;
    // sorting in place takes no second buffer.
    std::sort(m_relations.begin(), m_relations.end(),
              [](const Relation& a, const Relation& b) { return relationLess(a, b); });
    m_relations.erase(std::unique(m_relations.begin(), m_relations.end(), sameRelation),
                      m_relations.end());
    m_relations.shrink_to_fit();
    m_unsorted = false;
}
