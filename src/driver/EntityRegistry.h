#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "driver/Entity.h"

class P_Define;
class P_Symbol;

// The registry of entities: exactly one entity per (kind, name), each with an
// id of its own, 1, 2, 3 ... in order of creation, never reused.

// The registry's key and its order: the kind compared as a signed integer,
// then the name byte by byte as unsigned characters (names hold no NUL). In
// the registry the name views the stored entity's own name, which never
// changes there, so each name is held once.
struct EntityKey {
    EntityKind kind = EntityKinds::kNone;
    std::string_view name;
};
struct EntityKeyLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        return less(a.kind, a.name, b.kind, b.name);
    }
    static bool less(EntityKind kindA, std::string_view nameA, EntityKind kindB,
                     std::string_view nameB);
};

// The process-wide registry (a function-local static, created on first use,
// destroyed at exit), walked in key order. The address of a stored entity
// stays valid until exit; callers may change its non-key fields in place,
// never its kind or name. Inserting while walking is allowed: std::map keeps
// every iterator, and an entity inserted after the current one is reached.
// Entities enter it only through insertEntity and findOrCreateEntity, which
// make their keys; since a key views its own entity's name, the registry is
// never copied.
using EntityRegistry = std::map<EntityKey, Entity, EntityKeyLess>;
EntityRegistry& entityRegistry();

// Takes the next entity id: 1 for the first call of the process, then 2, 3 ...
std::uint32_t takeNextEntityId();

// The stored entity of kind and name, or null. Only kind and name take part;
// the symbol and the define do not change the answer.
Entity* findEntity(P_Symbol* symbol, P_Define* define, std::string_view name, EntityKind kind);

// Stores a copy of entity, unchanged (its id included), unless an entity of
// its kind and name is stored already; returns the stored one either way.
// Throws std::bad_alloc.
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
// The find form never creates one; the other creates it when new.
Entity* findEntityForDefine(P_Symbol* symbol, P_Define* define);
Entity* findOrCreateEntityForDefine(P_Symbol* symbol, P_Define* define);

// The entity of a symbol, looked up by its definition (findDefinitionDefine),
// else by its kind-C define (findKindCDefine). Null for a null symbol or
// when none exists. Never creates one.
Entity* findEntityForSymbol(P_Symbol* symbol);

// The entity of a symbol, created when new: named after its kind-C define
// when it has one that makes an entity, and then given the symbol's
// definition (when it has one) even when the entity existed already;
// otherwise the entity of its definition. Null for a null symbol or when
// neither define makes an entity. Throws std::bad_alloc.
Entity* findOrCreateEntityForSymbol(P_Symbol* symbol);
