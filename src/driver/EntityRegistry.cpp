#include "driver/EntityRegistry.h"

#include <utility>

#include "anlsrslt/P_DefineDerivedNames.h"
#include "anlsrslt/P_DefineQueries.h"
#include "driver/SymbolDefineChoice.h"

namespace {

std::uint32_t& entityIdCounter() {
    static std::uint32_t counter = 0;
    return counter;
}

// Stores entity in the registry at place, the position where its key belongs,
// under a key that views the stored entity's name.
Entity* storeEntity(EntityRegistry::const_iterator place, Entity entity) {
    // A node made apart from the registry gets its key once the entity is in
    // it; the node and so the name stay where they are when it moves in.
    EntityRegistry single;
    auto node = single.extract(single.emplace(EntityKey{}, std::move(entity)).first);
    node.key() = EntityKey{node.mapped().kind(), node.mapped().name()};
    return &entityRegistry().insert(place, std::move(node))->second;
}

}  // namespace

bool EntityKeyLess::less(EntityKind kindA, std::string_view nameA, EntityKind kindB,
                         std::string_view nameB) {
    const auto signedA = static_cast<std::int32_t>(kindA);
    const auto signedB = static_cast<std::int32_t>(kindB);
    if (signedA != signedB) {
        return signedA < signedB;
    }
    // std::char_traits<char> compares bytes as unsigned characters.
    return nameA.compare(nameB) < 0;
}

EntityRegistry& entityRegistry() {
    static EntityRegistry registry;
    return registry;
}

std::uint32_t takeNextEntityId() {
    return ++entityIdCounter();
}

Entity* findEntity(P_Symbol* /*symbol*/, P_Define* /*define*/, std::string_view name,
                   EntityKind kind) {
    EntityRegistry& registry = entityRegistry();
    auto found = registry.find(EntityKey{kind, name});
    return found == registry.end() ? nullptr : &found->second;
}

Entity* insertEntity(const Entity& entity) {
    EntityRegistry& registry = entityRegistry();
    const EntityKey key{entity.kind(), entity.name()};
    auto place = registry.lower_bound(key);
    if (place != registry.end() && !EntityKeyLess()(key, place->first)) {
        return &place->second;
    }
    return storeEntity(place, entity);
}

Entity* findOrCreateEntity(P_Symbol* symbol, P_Define* define, std::string_view name,
                           EntityKind kind) {
    EntityRegistry& registry = entityRegistry();
    const EntityKey key{kind, name};
    // One search finds the entity or the place of the new one.
    auto place = registry.lower_bound(key);
    if (place != registry.end() && !EntityKeyLess()(key, place->first)) {
        return &place->second;
    }
    Entity entity;
    entity.setName(std::string(name));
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
    return storeEntity(place, std::move(entity));
}

std::string entityNameOfDefine(P_Define* define) {
    const char* printable = P_getNormalisedName(P_getDefineNameBlanked(define));
    std::string name = printable != nullptr ? printable : "";
    std::erase(name, ' ');
    return name;
}

Entity* findEntityForDefine(P_Symbol* symbol, P_Define* define) {
    const EntityKind kind = classifySymbol(symbol, define);
    if (kind == EntityKinds::kNone) {
        return nullptr;
    }
    return findEntity(symbol, define, entityNameOfDefine(define), kind);
}

Entity* findOrCreateEntityForDefine(P_Symbol* symbol, P_Define* define) {
    const EntityKind kind = classifySymbol(symbol, define);
    if (kind == EntityKinds::kNone) {
        return nullptr;
    }
    return findOrCreateEntity(symbol, define, entityNameOfDefine(define), kind);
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
