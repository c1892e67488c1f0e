#include "driver/EntityRegistry.h"

#include "anlsrslt/P_DefineDerivedNames.h"
#include "anlsrslt/P_DefineQueries.h"
#include "driver/SymbolDefineChoice.h"

namespace {

// A key for lookups that copies no name.
struct EntityKeyView {
    EntityKind kind;
    std::string_view name;
};

std::uint32_t& entityIdCounter() {
    static std::uint32_t counter = 0;
    return counter;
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
    auto found = registry.find(EntityKeyView{kind, name});
    return found == registry.end() ? nullptr : &found->second;
}

Entity* insertEntity(const Entity& entity) {
    EntityRegistry& registry = entityRegistry();
    auto found = registry.find(EntityKeyView{entity.kind(), entity.name()});
    if (found != registry.end()) {
        return &found->second;
    }
    return &registry.emplace(EntityKey{entity.kind(), entity.name()}, entity).first->second;
}

Entity* findOrCreateEntity(P_Symbol* symbol, P_Define* define, std::string_view name,
                           EntityKind kind) {
    if (Entity* existing = findEntity(symbol, define, name, kind)) {
        return existing;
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
    return insertEntity(entity);
}

std::string entityNameOfDefine(P_Define* define) {
    const char* printable = P_getNormalisedName(P_getDefineNameBlanked(define));
    std::string name;
    for (const char* byte = printable; byte != nullptr && *byte != '\0'; ++byte) {
        if (*byte != ' ') {
            name.push_back(*byte);
        }
    }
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
