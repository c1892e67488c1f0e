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
    name.resize(blanked.size());
    // The bytes before the first to change are copied as they stand.
    char* out = std::copy(blanked.begin(), first, name.data());
    for (auto at = first; at != blanked.end(); ++at) {
        const char byte = *at;
        if (U_QualifiedNameMarker::isMarker(byte)) {
            *out++ = U_QualifiedNameMarker::punctuationOf(byte);
        } else if (byte != ' ') {
            *out++ = byte;
        }
    }
    name.resize(static_cast<std::size_t>(out - name.data()));
    return name;
}

// The entity that define makes for symbol under name and kind, before it is
// stored (it has no id yet).
Entity newEntity(P_Symbol* symbol, P_Define* define, std::string_view name, EntityKind kind) {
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
    return entity;
}

// One define on its way to its entity: its kind and encoded name, and its
// entity name once made (nameOf), which is made only when the entity
// remembered for the encoded name does not answer. The name is made in
// buffer, which the caller keeps and may reuse once the key is done with.
struct DefineKey {
    DefineKey(P_Define* of, std::string& nameBuffer)
        : define(of),
          kind(classifySymbol(nullptr, of)),
          defineName(of != nullptr ? P_getDefineName(of) : nullptr),
          buffer(nameBuffer) {}

    P_Define* define;
    EntityKind kind;
    const char* defineName;
    std::string_view name;
    bool nameIsKept = false;
    bool hasName = false;
    std::string& buffer;
};

Entity* rememberedEntity(const DefineKey& key) {
    return entityRegistry().rememberedFor(key.defineName, key.kind);
}

std::string_view nameOf(DefineKey& key) {
    if (!key.hasName) {
        key.name = entityNameText(key.define, key.buffer, key.nameIsKept);
        key.hasName = true;
    }
    return key.name;
}

// Whether two defines make one entity: they are of one kind, and their
// encoded names are one text (which makes one entity name) or their entity
// names are equal.
bool nameOneEntity(DefineKey& a, DefineKey& b) {
    return a.kind == b.kind && (a.defineName == b.defineName || nameOf(a) == nameOf(b));
}

// The entity of key's define in the registry, found or made for symbol (the
// remembered entities not asked): a new one is made of madeOf (key's define
// when null) and takes definition as its definition when that is set. The
// entity is remembered under key's encoded name.
EntityLookup findOrCreateUnremembered(P_Symbol* symbol, DefineKey& key,
                                      P_Define* definition = nullptr, P_Define* madeOf = nullptr) {
    Entity entity =
        newEntity(symbol, madeOf != nullptr ? madeOf : key.define, nameOf(key), key.kind);
    if (definition != nullptr) {
        entity.setDefinition(definition);
    }
    return entityRegistry().findOrCreate(entity, key.nameIsKept, key.defineName);
}

// The same, the remembered entity first.
EntityLookup findOrCreateOf(P_Symbol* symbol, DefineKey& key) {
    if (Entity* remembered = rememberedEntity(key)) {
        return {remembered, true};
    }
    return findOrCreateUnremembered(symbol, key);
}

// The entity of key's define, or null; a found one is remembered under the
// define's encoded name.
Entity* findOf(DefineKey& key) {
    if (Entity* remembered = rememberedEntity(key)) {
        return remembered;
    }
    return entityRegistry().findRemembering(key.kind, nameOf(key), key.defineName);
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

EntityRegistry::Slot EntityRegistry::probe(EntityKind kind, std::string_view name,
                                           std::size_t& at) const {
    if (m_index.empty()) {
        return 0;
    }
    const std::size_t mask = m_index.size() - 1;
    for (at = keyHash(kind, name) & mask;; at = (at + 1) & mask) {
        const Slot entity = m_index[at];
        if (entity == 0) {
            return 0;
        }
        const Entity& stored = m_entities[entity - 1];
        if (stored.kind() == kind && stored.name() == name) {
            return entity;
        }
    }
}

EntityRegistry::Slot EntityRegistry::findSlotOf(EntityKind kind, std::string_view name) const {
    std::size_t at = 0;
    return probe(kind, name, at);
}

Entity* EntityRegistry::find(EntityKind kind, std::string_view name) const {
    const Slot entity = findSlotOf(kind, name);
    return entity == 0 ? nullptr : const_cast<Entity*>(&m_entities[entity - 1]);
}

std::pair<EntityRegistry::Slot, bool> EntityRegistry::findOrStore(const Entity& entity,
                                                                  bool nameIsKept, bool takeId) {
    std::size_t at = 0;
    if (const Slot found = probe(entity.kind(), entity.name(), at)) {
        return {found, true};
    }
    if (!hasRoomForOneMore(m_entities.size(), m_index.size())) {
        growIndex();
        probe(entity.kind(), entity.name(), at);
    }
    // The id is taken only once the entity is sure to be new.
    const std::int32_t id = takeId ? static_cast<std::int32_t>(takeNextEntityId()) : entity.id();
    if (id > 0 && static_cast<std::size_t>(id) >= m_byId.size()) {
        // Ids come in creation order, one more slot at a time, so the table
        // grows by the vector's usual factor.
        m_byId.resize(static_cast<std::size_t>(id) + 1, nullptr);
    }
    m_defineNames.push_back(nullptr);
    Entity& stored = m_entities.emplace_back(entity);
    stored.setId(id);
    if (!nameIsKept) {
        stored.setName(keepName(entity.name()));
    }
    if (id > 0 && m_byId[id] == nullptr) {
        m_byId[id] = &stored;
    }
    m_index[at] = static_cast<Slot>(m_entities.size());
    return {static_cast<Slot>(m_entities.size()), false};
}

Entity* EntityRegistry::insert(const Entity& entity, bool nameIsKept) {
    return &m_entities[findOrStore(entity, nameIsKept, false).first - 1];
}

EntityLookup EntityRegistry::findOrCreate(const Entity& entity, bool nameIsKept,
                                          const char* defineName) {
    const auto [stored, found] = findOrStore(entity, nameIsKept, true);
    if (defineName != nullptr) {
        rememberSlot(defineName, stored);
    }
    return {&m_entities[stored - 1], found};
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

Entity* EntityRegistry::findRemembering(EntityKind kind, std::string_view name,
                                        const char* defineName) {
    const Slot stored = findSlotOf(kind, name);
    if (stored == 0) {
        return nullptr;
    }
    rememberSlot(defineName, stored);
    return &m_entities[stored - 1];
}

void EntityRegistry::rememberSlot(const char* defineName, Slot stored) {
    if (m_defineNames[stored - 1] != nullptr) {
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
    return entityRegistry()
        .findOrCreate(newEntity(symbol, define, name, kind), false, nullptr)
        .entity;
}

std::string entityNameOfDefine(P_Define* define) {
    std::string buffer;
    bool kept = false;
    return std::string(entityNameText(define, buffer, kept));
}

Entity* findEntityForDefine(P_Symbol* /*symbol*/, P_Define* define) {
    static std::string name;
    DefineKey key(define, name);
    return key.kind == EntityKinds::kNone ? nullptr : findOf(key);
}

Entity* findOrCreateEntityForDefine(P_Symbol* symbol, P_Define* define) {
    return lookUpEntityForDefine(symbol, define).entity;
}

EntityLookup lookUpEntityForDefine(P_Symbol* symbol, P_Define* define) {
    static std::string name;
    DefineKey key(define, name);
    if (key.kind == EntityKinds::kNone) {
        return {};
    }
    return findOrCreateOf(symbol, key);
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

// The entity is looked for under the definition (else the kind-C define) and
// made under the kind-C define (else the definition). Where both are one
// define, or name one entity, one probe finds or makes it; only two defines
// that name two entities take a find and then a find-or-create.
EntityLookup lookUpEntityForSymbol(P_Symbol* symbol) {
    if (symbol == nullptr) {
        return {};
    }
    static std::string lookedName;
    static std::string madeName;
    P_Define* definition = findDefinitionDefine(symbol);
    DefineKey looked(definition != nullptr ? definition : findKindCDefine(symbol), lookedName);
    if (looked.kind != EntityKinds::kNone) {
        if (Entity* remembered = rememberedEntity(looked)) {
            return {remembered, true};
        }
    }
    P_Define* kindCDefine = definition != nullptr ? findKindCDefine(symbol) : looked.define;
    if (kindCDefine == looked.define) {
        if (looked.kind == EntityKinds::kNone) {
            return {};
        }
        return findOrCreateUnremembered(symbol, looked, definition);
    }
    // Here looked is the definition, and kindCDefine another define or null.
    DefineKey made(kindCDefine, madeName);
    if (made.kind == EntityKinds::kNone) {
        if (looked.kind == EntityKinds::kNone) {
            return {};
        }
        return findOrCreateUnremembered(symbol, looked);
    }
    if (looked.kind != EntityKinds::kNone) {
        if (nameOneEntity(looked, made)) {
            return findOrCreateUnremembered(symbol, looked, definition, kindCDefine);
        }
        if (Entity* found = findOf(looked)) {
            return {found, true};
        }
    }
    // Not found under the definition: the kind-C define's entity, found or
    // made, takes the definition.
    EntityLookup lookup = findOrCreateOf(symbol, made);
    lookup.entity->setDefinition(definition);
    lookup.found = false;
    return lookup;
}
