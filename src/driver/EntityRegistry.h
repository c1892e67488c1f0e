#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "driver/Entity.h"

class P_Define;
class P_Symbol;

// What a lookup that finds or creates an entity gives: the entity (null when
// none is made) and whether it was found rather than created.
struct EntityLookup {
    Entity* entity = nullptr;
    bool found = false;
};

// The registry of entities: exactly one entity per (kind, name), each with an
// id of its own, 1, 2, 3 ... in order of creation, never reused.

// The registry's key order: the kind compared as a signed integer, then the
// name byte by byte as unsigned characters (names hold no NUL).
bool entityKeyLess(EntityKind kindA, std::string_view nameA, EntityKind kindB,
                   std::string_view nameB);
bool entityKeyLess(const Entity& a, const Entity& b);

// The process-wide registry (entityRegistry(): a function-local static,
// created on first use, destroyed at exit). The address of a stored entity
// stays valid until exit; callers may change its non-key fields in place,
// never its kind or name. A stored entity's name is a copy that the registry
// keeps until exit. Entities are found by key through a hash index and by id
// through an id-indexed table; EntityKeyOrderWalk walks them in key order.
// Entities enter it only through insert (insertEntity) and findOrCreate
// (findOrCreateEntity and the entities of defines and symbols).
// Not copyable; single-threaded.
class EntityRegistry {
public:
    EntityRegistry() = default;
    EntityRegistry(const EntityRegistry&) = delete;
    EntityRegistry& operator=(const EntityRegistry&) = delete;

    std::size_t size() const { return m_entities.size(); }
    bool empty() const { return m_entities.empty(); }

    // The stored entity of kind and name, or null.
    Entity* find(EntityKind kind, std::string_view name) const;

    // Stores a copy of entity under a copy of its name, unless an entity of
    // its kind and name is stored already; returns the stored one either way.
    // With nameIsKept set, the copy views the entity's name instead, which
    // must then stay at its address until exit (an interned text does). A
    // positive id that no stored entity has yet makes the copy the entity of
    // that id (withId); the table of ids holds a slot for every id up to the
    // largest. Throws std::bad_alloc.
    Entity* insert(const Entity& entity, bool nameIsKept = false);

    // The stored entity of the kind and name of entity, found with one probe
    // of the index; when there is none, a copy of entity stored as insert
    // stores it (nameIsKept alike) but with the next entity id
    // (takeNextEntityId), which is taken only then. Either way the entity is
    // remembered under defineName (as findRemembering does) when that is not null. Throws
    // std::bad_alloc.
    EntityLookup findOrCreate(const Entity& entity, bool nameIsKept, const char* defineName);

    // The entity stored first with the id, or null (for every id below 1).
    Entity* withId(std::int32_t id) const {
        return id > 0 && static_cast<std::size_t>(id) < m_byId.size() ? m_byId[id] : nullptr;
    }
    // One past the largest id of a stored entity; 1 while there is none.
    std::int32_t idEnd() const { return static_cast<std::int32_t>(m_byId.size()); }

    // The stored entity at index, 0 for the first stored (the order in which
    // they were stored, which is id order for the entities the registry
    // numbers itself). index must be below size().
    Entity& at(std::size_t index) { return m_entities[index]; }

    // A memory of the entities found for the encoded names of defines
    // (P_getDefineName texts, told apart by address): the entity of kind
    // remembered under defineName, or null.
    Entity* rememberedFor(const char* defineName, EntityKind kind) const;
    // find, with the entity found remembered under defineName for its kind;
    // defineName must stay at its address until exit (interned texts do). An
    // entity is remembered under one name only: a later name is not
    // remembered. Throws std::bad_alloc.
    Entity* findRemembering(EntityKind kind, std::string_view name, const char* defineName);

private:
    // A slot of the hash tables: the index of a stored entity plus 1; 0 for
    // a free slot.
    using Slot = std::uint32_t;

    // The slot of the stored entity of kind and name, or 0; then at is the
    // free index slot where the probe ended (any value for an empty index).
    Slot probe(EntityKind kind, std::string_view name, std::size_t& at) const;
    Slot findSlotOf(EntityKind kind, std::string_view name) const;
    // The stored entity of entity's key, or a new copy (with a new id when
    // takeId is set) and whether it was there already.
    std::pair<Slot, bool> findOrStore(const Entity& entity, bool nameIsKept, bool takeId);
    void rememberSlot(const char* defineName, Slot stored);
    std::string_view keepName(std::string_view name);
    void growIndex();
    void growRemembered();
    void rememberAt(Slot entity);

    // The entities in the order they were stored; a deque keeps every
    // address when it grows.
    std::deque<Entity> m_entities;
    // The define name each stored entity is remembered under, or null.
    std::vector<const char*> m_defineNames;
    // Open addressing over the stored entities by key, linear probing, at
    // most three quarters full.
    std::vector<Slot> m_index;
    // The same over the remembered entities by define name and kind.
    std::vector<Slot> m_remembered;
    std::size_t m_rememberedCount = 0;
    // Slot id holds the entity of that id, slot 0 none.
    std::vector<Entity*> m_byId = std::vector<Entity*>(1, nullptr);
    // The names of the stored entities, packed into blocks that never move.
    std::vector<std::unique_ptr<char[]>> m_nameBlocks;
    std::size_t m_nameBlockFree = 0;
    char* m_nameBlockEnd = nullptr;
};
EntityRegistry& entityRegistry();

// A walk over the registry in key order, like a walk over an ordered map: the
// entities stored while it walks are reached when they sort after the entity
// reached last, and never otherwise. The registry must outlive the walk. Not
// copyable; single-threaded.
class EntityKeyOrderWalk {
public:
    // Starts before the first entity. Throws std::bad_alloc.
    explicit EntityKeyOrderWalk(EntityRegistry& registry);
    EntityKeyOrderWalk(const EntityKeyOrderWalk&) = delete;
    EntityKeyOrderWalk& operator=(const EntityKeyOrderWalk&) = delete;

    // The next entity in key order, or null at the end. Throws
    // std::bad_alloc.
    Entity* next();

private:
    EntityRegistry& m_registry;
    // The entities stored when the walk began, in key order.
    std::vector<Entity*> m_sorted;
    std::size_t m_position = 0;
    // The entities stored since that sort after the current one, a heap
    // with the least on top.
    std::vector<Entity*> m_later;
    std::size_t m_seen = 0;
    Entity* m_current = nullptr;
};

// Takes the next entity id: 1 for the first call of the process, then 2, 3 ...
std::uint32_t takeNextEntityId();

// The stored entity of kind and name, or null. Only kind and name take part;
// the symbol and the define do not change the answer.
Entity* findEntity(P_Symbol* symbol, P_Define* define, std::string_view name, EntityKind kind);

// Stores a copy of entity, unchanged (its id included) but for the name,
// which the registry copies, unless an entity of its kind and name is stored
// already; returns the stored one either way. Throws std::bad_alloc.
Entity* insertEntity(const Entity& entity);

// The stored entity of kind and name; when there is none, a new one with the
// next id, owner symbol, and, for a non-null define, that define as its
// kind-C define and, when it is a definition, as its definition. Never null.
// Throws std::bad_alloc.
Entity* findOrCreateEntity(P_Symbol* symbol, P_Define* define, std::string_view name,
                           EntityKind kind);

// The entity name of a define: the printable form (P_getNormalisedName) of
// P_getDefineNameBlanked with every blank (0x20) removed. define must be set.
std::string entityNameOfDefine(P_Define* define);

// The entity of a define (kind classifySymbol, name entityNameOfDefine):
// null when the define makes no entity (kind 0, a null define included).
// The find form never creates one; the other creates it when new. The kind
// and the encoded name decide the entity name (only functions have their
// first parameter blanked), so an entity found for a define is remembered
// under its encoded name (EntityRegistry::remember), and later calls for
// that name find it without making the entity name again.
Entity* findEntityForDefine(P_Symbol* symbol, P_Define* define);
Entity* findOrCreateEntityForDefine(P_Symbol* symbol, P_Define* define);

// The entity of a symbol, looked up by its definition (findDefinitionDefine),
// else by its kind-C define (findKindCDefine). Null for a null symbol or
// when none exists. Never creates one.
Entity* findEntityForSymbol(P_Symbol* symbol);

// findEntityForDefine, else findOrCreateEntityForDefine, in one lookup of the
// registry: found is set when the entity existed. Throws std::bad_alloc.
EntityLookup lookUpEntityForDefine(P_Symbol* symbol, P_Define* define);

// The entity of a symbol, created when new: named after its kind-C define
// when it has one that makes an entity, and then given the symbol's
// definition (when it has one) even when the entity existed already;
// otherwise the entity of its definition. Null for a null symbol or when
// neither define makes an entity. Throws std::bad_alloc.
Entity* findOrCreateEntityForSymbol(P_Symbol* symbol);

// findEntityForSymbol, else findOrCreateEntityForSymbol, in one pass: the
// symbol's definition and kind-C define are chosen once, each classified
// once, and where both name one entity the registry is probed once, finding
// or creating it. found is set when findEntityForSymbol would have given the
// entity; otherwise the entity is the one findOrCreateEntityForSymbol gives,
// which may have existed under the kind-C define's name already (and is then
// given the symbol's definition). Throws std::bad_alloc.
EntityLookup lookUpEntityForSymbol(P_Symbol* symbol);
