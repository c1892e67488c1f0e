#include "driver/FileOccurrences.h"

#include <algorithm>

#include "driver/Entity.h"
#include "driver/EntityRegistry.h"
#include "driver/FilePathKey.h"
#include "driver/ModelAccess.h"
#include "driver/RelationLines.h"
#include "driver/TrellanDataFormat.h"
#include "driver/TrueCasePath.h"

namespace {

// Whether the occurrence of define is one without file: the caller says so,
// or the define is of kind S (S or P, but neither P nor X).
bool isWithoutFile(P_Define* define, bool noFile) {
    return noFile ||
           (P_isDefineKindSOrP(define) && !P_isDefineKindP(define) && !P_isDefineKindX(define));
}

// The occurrences under the key of a path: trueCasePath texts and
// kNoFilePath, whose texts stay unchanged at their addresses until exit. Since
// fileOccurrences only grows, its sets are remembered by those addresses, so
// that each path is made a key once.
OccurrenceSet& occurrencesOfPath(const char* path) {
    static std::unordered_map<const char*, OccurrenceSet*> byPath;
    auto known = byPath.find(path);
    if (known != byPath.end()) {
        return *known->second;
    }
    OccurrenceSet& occurrences = fileOccurrences()[filePathKey(path)];
    byPath.emplace(path, &occurrences);
    return occurrences;
}

// Registers the declaration and the definition of a new entity under their
// files (or "../..") and marks an entity with an occurrence without file.
void registerOccurrences(Entity* entity, bool noFile) {
    bool withoutFile = false;
    // One occurrence under its file, or under "../.." with the entity's path
    // (set by setPath) marking it.
    auto registerOccurrence = [&](P_Define* define, void (Entity::*setPath)(const char*)) {
        const char* path = kNoFilePath;
        if (isWithoutFile(define, noFile)) {
            (entity->*setPath)(kNoFilePath);
            withoutFile = true;
        } else {
            path = trueCasePath(P_getDefineFile(define));
        }
        occurrencesOfPath(path).insert(Occurrence(entity, define));
    };
    if (P_Define* declaration = entity->kindCDefine()) {
        registerOccurrence(declaration, &Entity::setFilePath);
    }
    if (entity->hasDefinition()) {
        registerOccurrence(entityDefine(*entity), &Entity::setDefinitionPath);
    }
    if (withoutFile) {
        noFileEntities().insert(entity);
    }
}

// The entity of a lookup; one that was not found registers its occurrences
// when it has a define.
Entity* withOccurrences(const EntityLookup& lookup, bool noFile) {
    Entity* entity = lookup.entity;
    if (entity == nullptr || lookup.found ||
        (entity->kindCDefine() == nullptr && entityDefine(*entity) == nullptr)) {
        return entity;
    }
    registerOccurrences(entity, noFile);
    return entity;
}

}  // namespace

// Entity ids and define creation serials stand in for the address orders of
// entities and defines, so the occurrences of a file come in the same order
// in every run.
bool OccurrenceLess::operator()(const Occurrence& a, const Occurrence& b) const {
    if (a.first->id() != b.first->id()) {
        return a.first->id() < b.first->id();
    }
    const std::uint32_t lineA = P_getDefineLine(a.second);
    const std::uint32_t lineB = P_getDefineLine(b.second);
    if (lineA != lineB) {
        return lineA < lineB;
    }
    return defineCreationSerial(a.second) < defineCreationSerial(b.second);
}

OccurrenceSet::OccurrenceSet(std::initializer_list<Occurrence> occurrences) {
    for (const Occurrence& occurrence : occurrences) {
        insert(occurrence);
    }
}

void OccurrenceSet::insert(const Occurrence& occurrence) {
    if (m_occurrences.size() == m_occurrences.capacity()) {
        sortOnce();
        // Grow only when dropping the repeats left less than a quarter free.
        if (4 * m_occurrences.size() >= 3 * m_occurrences.capacity()) {
            m_occurrences.reserve(
                std::max<std::size_t>(4, m_occurrences.size() + m_occurrences.size() / 2));
        }
    }
    m_occurrences.push_back(occurrence);
    m_unsorted = true;
}

OccurrenceSet::const_iterator OccurrenceSet::begin() const {
    sortOnce();
    return m_occurrences.begin();
}

OccurrenceSet::const_iterator OccurrenceSet::end() const {
    sortOnce();
    return m_occurrences.end();
}

std::size_t OccurrenceSet::size() const {
    sortOnce();
    return m_occurrences.size();
}

void OccurrenceSet::sortOnce() const {
    if (!m_unsorted) {
        return;
    }
    // Stable, so that of equivalent occurrences the one added first stays.
    const OccurrenceLess less;
    std::stable_sort(m_occurrences.begin(), m_occurrences.end(), less);
    m_occurrences.erase(
        std::unique(m_occurrences.begin(), m_occurrences.end(),
                    [&less](const Occurrence& a, const Occurrence& b) { return !less(a, b); }),
        m_occurrences.end());
    m_unsorted = false;
}

FileOccurrenceMap& fileOccurrences() {
    static FileOccurrenceMap occurrences;
    return occurrences;
}

Entity* entityForSymbol(P_Symbol* symbol, bool noFile) {
    return withOccurrences(lookUpEntityForSymbol(symbol), noFile);
}

Entity* SymbolEntityMemory::entityForSymbol(P_Symbol* symbol, bool noFile) {
    auto remembered = m_found.find(symbol);
    if (remembered != m_found.end()) {
        return remembered->second;
    }
    const EntityLookup lookup = lookUpEntityForSymbol(symbol);
    if (lookup.found) {
        m_found.emplace(symbol, lookup.entity);
    }
    return withOccurrences(lookup, noFile);
}

Entity* entityForDefine(P_Define* define, bool noFile) {
    return withOccurrences(lookUpEntityForDefine(nullptr, define), noFile);
}
