#include "driver/FileOccurrences.h"

#include "anlsrslt/P_Define.h"
#include "anlsrslt/P_DefineQueries.h"
#include "driver/Entity.h"
#include "driver/EntityRegistry.h"
#include "driver/FilePathKey.h"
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

// Registers the declaration and the definition of a new entity under their
// files (or "../..") and marks an entity with an occurrence without file.
void registerOccurrences(Entity* entity, bool noFile) {
    FileOccurrenceMap& occurrences = fileOccurrences();
    bool withoutFile = false;
    if (P_Define* declaration = entity->kindCDefine()) {
        QString key;
        if (isWithoutFile(declaration, noFile)) {
            key = filePathKey(kNoFilePath);
            entity->setFilePath(kNoFilePath);
            withoutFile = true;
        } else {
            key = filePathKey(trueCasePath(P_getDefineFile(declaration)));
        }
        occurrences[key].insert(Occurrence(entity, declaration));
    }
    if (entity->hasDefinition()) {
        P_Define* definition = entityDefine(*entity);
        QString key;
        if (isWithoutFile(definition, noFile)) {
            key = filePathKey(kNoFilePath);
            entity->setDefinitionPath(kNoFilePath);
            withoutFile = true;
        } else {
            key = filePathKey(trueCasePath(P_getDefineFile(definition)));
        }
        occurrences[key].insert(Occurrence(entity, definition));
    }
    if (withoutFile) {
        noFileEntities().insert(entity);
    }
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
    return a.second->creationSerial() < b.second->creationSerial();
}

FileOccurrenceMap& fileOccurrences() {
    static FileOccurrenceMap occurrences;
    return occurrences;
}

Entity* entityForSymbol(P_Symbol* symbol, bool noFile) {
    if (Entity* existing = findEntityForSymbol(symbol)) {
        return existing;
    }
    Entity* entity = findOrCreateEntityForSymbol(symbol);
    if (entity == nullptr) {
        return nullptr;
    }
    if (entity->kindCDefine() == nullptr && entityDefine(*entity) == nullptr) {
        return entity;
    }
    registerOccurrences(entity, noFile);
    return entity;
}

Entity* entityForDefine(P_Define* define, bool noFile) {
    if (Entity* existing = findEntityForDefine(nullptr, define)) {
        return existing;
    }
    Entity* entity = findOrCreateEntityForDefine(nullptr, define);
    if (entity == nullptr) {
        return nullptr;
    }
    registerOccurrences(entity, noFile);
    return entity;
}
