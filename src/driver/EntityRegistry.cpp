#include "driver/EntityRegistry.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "driver/ModelAccess.h"
#include "driver/SymbolDefineChoice.h"
#include "util/U_QualifiedNameEncoding.h"
#include "util/U_QualifiedNameParts.h"

namespace {

constexpr std::size_t kNameBlockSize = 64 * 1024;
constexpr std::size_t kFirstTableSize = 1024;

std::uint32_t& entityIdCounter() {
    static std::uint32_t counter = 0;
    return counter;
}

std::size_t mixed(std::uint64_t value) {
    value ^= value >> 31;
    value *= 0x9E3779B97F4A7C15ULL;
    value ^= value >> 29;
    return static_cast<std::size_t>(value);
}

std::size_t keyHash(EntityKind kind, std::string_view name) {
    return mixed(std::hash<std::string_view>()(name) + kind);
}

std::size_t defineNameHash(const char* defineName, EntityKind kind) {
    return mixed(reinterpret_cast<std::uintptr_t>(defineName) + kind);
}

// Whether a table of size slots takes one entry more beside count.
bool hasRoomForOneMore(std::size_t count, std::size_t size) {
    return 4 * (count + 1) <= 3 * size;
}

// The entity name of define: the printable form of its blanked name (the
// name with the first parameter of a function's parameter list blanked)
// without the blanks. A name that needs no change is returned where it is
// kept; else the name is made in name, decoded and stripped in one pass.
std::string_view entityNameText(P_Define* define, std::string& name, bool& kept) {
    const char* defineName = P_getDefineName(define);
    if (defineName == nullptr) {
        kept = true;
        return std::string_view();
    }
    thread_local std::string blankedBuffer;
    const std::string_view encoded(defineName);
    const std::string_view blanked =
        P_isFunction(define) ? blankFirstParameter(encoded, blankedBuffer) : encoded;
    const auto needsChange = [](char byte) {
        return byte == ' ' || U_QualifiedNameMarker::isMarker(byte);
    };
    const auto first = std::find_if(blanked.begin(), blanked.end(), needsChange);
    kept = first == blanked.end() && blanked.data() == encoded.data();
    if (kept) {
        return blanked;
    }
    static constexpr char kPlain[] = {'<', '>', '(', ')', ','};
    name.resize(blanked.size());
    // The bytes before the first to change are copied as they stand.
    char* out = std::copy(blanked.begin(), first, name.data());
    for (auto at = first; at != blanked.end(); ++at) {
        const char byte = *at;
        if (U_QualifiedNameMarker::isMarker(byte)) {
            *out++ = kPlain[static_cast<unsigned char>(byte) - 0x8C];
        } else if (byte != ' ') {
            *out++ = byte;
        }
    }
    name.resize(static_cast<std::size_t>(out - name.data()));
    return name;
}

Entity* createEntity(P_Symbol* symbol, P_Define* define, std::string_view name, EntityKind kind,
                     bool nameIsKept) {
    EntityRegistry& registry = entityRegistry();
    if (Entity* found = registry.find(kind, name)) {
        return found;
    }
    Entity entity;
    entity.setName(name);
    entity.setKind(kind);
    entity.setOwner(symbol);
    if (define != nullptr) {
        if (P_isDefinition(define)) {
            entity.setDefinition(define);
        }
        entity.setKindCDefine(define);
    }
    // The id is taken only once the entity is sure to be new.
    entity.setId(static_cast<std::int32_t>(takeNextEntityId()));
    return registry.insert(entity, nameIsKept);
}

// The entity name that entityOfKind made last, with the define name and kind
// it was made for: a symbol's entity is looked for before it is made, and
// both ask for the same name.
struct LastEntityName {
    const char* defineName = nullptr;
    EntityKind kind = EntityKinds::kNone;
    bool kept = false;
    std::string_view name;
    std::string buffer;
};

// The entity of kind for define: the one remembered for its encoded name;
// else the one found (or, when create is set, made) under the entity name,
// which is then remembered.
Entity* entityOfKind(P_Symbol* symbol, P_Define* define, EntityKind kind, bool create) {
    EntityRegistry& registry = entityRegistry();
    const char* defineName = P_getDefineName(define);
    if (Entity* remembered = registry.rememberedFor(defineName, kind)) {
        return remembered;
    }
    static LastEntityName last;
    if (defineName != last.defineName || kind != last.kind) {
        last.name = entityNameText(define, last.buffer, last.kept);
        last.defineName = defineName;
        last.kind = kind;
    }
    const std::string_view name = last.name;
    Entity* entity =
        create ? createEntity(symbol, define, name, kind, last.kept) : registry.find(kind, name);
    if (entity != nullptr) {
        registry.remember(defineName, entity);
    }
    return entity;
}

}  // namespace

bool entityKeyLess(EntityKind kindA, std::string_view nameA, EntityKind kindB,
                   std::string_view nameB) {
    const auto signedA = static_cast<std::int32_t>(kindA);
    const auto signedB = static_cast<std::int32_t>(kindB);
    if (signedA != signedB) {
        return signedA < signedB;
    }
    // std::char_traits<char> compares bytes as unsigned characters.
    return nameA.compare(nameB) < 0;
}

bool entityKeyLess(const Entity& a, const Entity& b) {
    return entityKeyLess(a.kind(), a.name(), b.kind(), b.name());
}

EntityRegistry::Slot EntityRegistry::findSlotOf(EntityKind kind, std::string_view name) const {
    if (m_index.empty()) {
        return 0;
    }
    const std::size_t mask = m_index.size() - 1;
    for (std::size_t slot = keyHash(kind, name) & mask;; slot = (slot + 1) & mask) {
        const Slot entity = m_index[slot];
        if (entity == 0) {
            return 0;
        }
        const Entity& stored = m_entities[entity - 1];
        if (stored.kind() == kind && stored.name() == name) {
            return entity;
        }
    }
}

Entity* EntityRegistry::find(EntityKind kind, std::string_view name) const {
    const Slot entity = findSlotOf(kind, name);
    return entity == 0 ? nullptr : const_cast<Entity*>(&m_entities[entity - 1]);
}

Entity* EntityRegistry::insert(const Entity& entity, bool nameIsKept) {
    if (Entity* stored = find(entity.kind(), entity.name())) {
        return stored;
    }
    if (!hasRoomForOneMore(m_entities.size(), m_index.size())) {
        growIndex();
    }
    const std::int32_t id = entity.id();
    if (id > 0 && static_cast<std::size_t>(id) >= m_byId.size()) {
        // Ids come in creation order, one more slot at a time, so the table
        // grows by the vector's usual factor.
        m_byId.resize(static_cast<std::size_t>(id) + 1, nullptr);
    }
    m_defineNames.push_back(nullptr);
    Entity& stored = m_entities.emplace_back(entity);
    if (!nameIsKept) {
        stored.setName(keepName(entity.name()));
    }
    if (id > 0 && m_byId[id] == nullptr) {
        m_byId[id] = &stored;
    }
    const std::size_t mask = m_index.size() - 1;
    std::size_t slot = keyHash(stored.kind(), stored.name()) & mask;
    while (m_index[slot] != 0) {
        slot = (slot + 1) & mask;
    }
    m_index[slot] = static_cast<Slot>(m_entities.size());
    return &stored;
}

Entity* EntityRegistry::rememberedFor(const char* defineName, EntityKind kind) const {
    if (m_remembered.empty()) {
        return nullptr;
    }
    const std::size_t mask = m_remembered.size() - 1;
    for (std::size_t slot = defineNameHash(defineName, kind) & mask;; slot = (slot + 1) & mask) {
        const Slot entity = m_remembered[slot];
        if (entity == 0) {
            return nullptr;
        }
        if (m_defineNames[entity - 1] == defineName && m_entities[entity - 1].kind() == kind) {
            return const_cast<Entity*>(&m_entities[entity - 1]);
        }
    }
}

void EntityRegistry::remember(const char* defineName, const Entity* entity) {
    const Slot stored = findSlotOf(entity->kind(), entity->name());
    if (stored == 0 || m_defineNames[stored - 1] != nullptr) {
        return;
    }
    if (!hasRoomForOneMore(m_rememberedCount, m_remembered.size())) {
        growRemembered();
    }
    m_defineNames[stored - 1] = defineName;
    rememberAt(stored);
    ++m_rememberedCount;
}

void EntityRegistry::rememberAt(Slot entity) {
    const std::size_t mask = m_remembered.size() - 1;
    std::size_t slot =
        defineNameHash(m_defineNames[entity - 1], m_entities[entity - 1].kind()) & mask;
    while (m_remembered[slot] != 0) {
        slot = (slot + 1) & mask;
    }
    m_remembered[slot] = entity;
}

std::string_view EntityRegistry::keepName(std::string_view name) {
    if (name.size() > m_nameBlockFree) {
        const std::size_t size = std::max(kNameBlockSize, name.size());
        m_nameBlocks.push_back(std::make_unique_for_overwrite<char[]>(size));
        m_nameBlockEnd = m_nameBlocks.back().get();
        m_nameBlockFree = size;
    }
    char* kept = m_nameBlockEnd;
    if (!name.empty()) {
        std::memcpy(kept, name.data(), name.size());
    }
    m_nameBlockEnd += name.size();
    m_nameBlockFree -= name.size();
    return std::string_view(kept, name.size());
}

void EntityRegistry::growIndex() {
    std::vector<Slot> index(std::max(kFirstTableSize, 2 * m_index.size()), 0);
    const std::size_t mask = index.size() - 1;
    for (const Slot entity : m_index) {
        if (entity == 0) {
            continue;
        }
        const Entity& stored = m_entities[entity - 1];
        std::size_t slot = keyHash(stored.kind(), stored.name()) & mask;
        while (index[slot] != 0) {
            slot = (slot + 1) & mask;
        }
        index[slot] = entity;
    }
    m_index = std::move(index);
}

void EntityRegistry::growRemembered() {
    std::vector<Slot> old = std::move(m_remembered);
    m_remembered.assign(std::max(kFirstTableSize, 2 * old.size()), 0);
    for (const Slot entity : old) {
        if (entity != 0) {
            rememberAt(entity);
        }
    }
}

EntityRegistry& entityRegistry() {
    static EntityRegistry registry;
    return registry;
}

EntityKeyOrderWalk::EntityKeyOrderWalk(EntityRegistry& registry)
    : m_registry(registry), m_seen(registry.size()) {
    m_sorted.reserve(registry.size());
    for (std::size_t index = 0; index < registry.size(); ++index) {
        m_sorted.push_back(&registry.at(index));
    }
    std::sort(m_sorted.begin(), m_sorted.end(),
              [](const Entity* a, const Entity* b) { return entityKeyLess(*a, *b); });
}

Entity* EntityKeyOrderWalk::next() {
    const auto laterOnTop = [](const Entity* a, const Entity* b) { return entityKeyLess(*b, *a); };
    for (; m_seen < m_registry.size(); ++m_seen) {
        Entity* stored = &m_registry.at(m_seen);
        if (m_current == nullptr || entityKeyLess(*m_current, *stored)) {
            m_later.push_back(stored);
            std::push_heap(m_later.begin(), m_later.end(), laterOnTop);
        }
    }
    const bool sortedLeft = m_position < m_sorted.size();
    if (!m_later.empty() &&
        (!sortedLeft || entityKeyLess(*m_later.front(), *m_sorted[m_position]))) {
        std::pop_heap(m_later.begin(), m_later.end(), laterOnTop);
        m_current = m_later.back();
        m_later.pop_back();
        return m_current;
    }
    if (!sortedLeft) {
        return nullptr;
    }
    m_current = m_sorted[m_position++];
    return m_current;
}

std::uint32_t takeNextEntityId() {
    return ++entityIdCounter();
}

Entity* findEntity(P_Symbol* /*symbol*/, P_Define* /*define*/, std::string_view name,
                   EntityKind kind) {
    return entityRegistry().find(kind, name);
}

Entity* insertEntity(const Entity& entity) {
    return entityRegistry().insert(entity);
}

Entity* findOrCreateEntity(P_Symbol* symbol, P_Define* define, std::string_view name,
                           EntityKind kind) {
    return createEntity(symbol, define, name, kind, false);
}

std::string entityNameOfDefine(P_Define* define) {
    std::string buffer;
    bool kept = false;
    return std::string(entityNameText(define, buffer, kept));
}

Entity* findEntityForDefine(P_Symbol* symbol, P_Define* define) {
    const EntityKind kind = classifySymbol(symbol, define);
    if (kind == EntityKinds::kNone) {
        return nullptr;
    }
    return entityOfKind(symbol, define, kind, false);
}

Entity* findOrCreateEntityForDefine(P_Symbol* symbol, P_Define* define) {
    const EntityKind kind = classifySymbol(symbol, define);
    if (kind == EntityKinds::kNone) {
        return nullptr;
    }
    return entityOfKind(symbol, define, kind, true);
}

Entity* findEntityForSymbol(P_Symbol* symbol) {
    if (symbol == nullptr) {
        return nullptr;
    }
    P_Define* define = findDefinitionDefine(symbol);
    if (define == nullptr) {
        define = findKindCDefine(symbol);
    }
    return findEntityForDefine(symbol, define);
}

Entity* findOrCreateEntityForSymbol(P_Symbol* symbol) {
    if (symbol == nullptr) {
        return nullptr;
    }
    P_Define* kindCDefine = findKindCDefine(symbol);
    P_Define* definition = findDefinitionDefine(symbol);
    if (kindCDefine != nullptr) {
        if (Entity* entity = findOrCreateEntityForDefine(symbol, kindCDefine)) {
            if (definition != nullptr) {
                entity->setDefinition(definition);
            }
            return entity;
        }
    }
    if (definition != nullptr) {
        return findOrCreateEntityForDefine(symbol, definition);
    }
    return nullptr;
}
