/*
 * Builds the relation lines of the Trellan writer's Entities section. The two writers look up a
 * key's relations in a RelationTable, resolve the target entities through the entity registry and
 * map their files to ids with FileIdMap. They insert finished lines into a TrellanLineSet that the
 * caller writes. primaryFileEntityLines turns the process-wide noFileEntities set into lines with
 * file id 0.
 */
#include "driver/RelationLines.h"

#include <optional>
#include <string>

#include "driver/Entity.h"
#include "driver/EntityRegistry.h"
#include "driver/ModelAccess.h"
#include "driver/TrellanDataFormat.h"

namespace {

std::int32_t idOf(const Entity* entity) {
    return entity == nullptr ? 0 : entity->id();
}

}  // namespace

// Entity ids follow the order of creation, so these orders stand in for the
// address orders of the entities and are the same in every run.
bool EntityIdLess::operator()(const Entity* a, const Entity* b) const {
    return idOf(a) < idOf(b);
}

void writeRelationLines(P_Define* d, const Entity* key, const FileIdMap& fileIds,
                        std::string_view letter, const RelationTable& table,
                        TrellanLineSet& lines) {
    if (d == nullptr) {
        return;
    }
    // One buffer is cleared and refilled for each target, so its storage is reused across the
    // loop.
    std::string line;
    const EntityRegistry& registry = entityRegistry();
    for (const RelationTable::Relation& relation : table.relationsOf(key)) {
        const Entity* targetEntity = registry.withId(relation.targetId);
        // A target id with no registry entity, or an entity without a define, gives no line.
        if (targetEntity == nullptr) {
            continue;
        }
        const Entity& target = *targetEntity;
        P_Define* targetDefine = entityDefine(target);
        if (targetDefine == nullptr) {
            continue;
        }
        const char* path = P_isDefinition(targetDefine) ? entityDefinitionFilePath(target)
                                                        : entityFilePath(target);
        if (const std::optional<int> fileId = fileIds.findPath(path)) {
            line.clear();
            appendRelationLine(line, *fileId, target.id(), letter, relation.line);
            lines.insert(line);
        }
    }
}

void writeDeclarationLine(P_Define* d, const Entity* key, const FileIdMap& fileIds,
                          std::string_view letter, const RelationTable& table,
                          TrellanLineSet& lines) {
    if (!table.contains(key)) {
        return;
    }
    // The table only decides whether the line is written; the line number comes from the key
    // itself (entityLine).
    P_Define* declaration = key->kindCDefine();
    if (declaration == nullptr || d == nullptr || !P_isDefineKindC(declaration)) {
        return;
    }
    if (const std::optional<int> fileId = fileIds.findPath(entityFilePath(*key))) {
        lines.insert(relationLine(*fileId, key->id(), letter, entityLine(*key)));
    }
}

EntitySet& noFileEntities() {
    static EntitySet entities;
    return entities;
}

void primaryFileEntityLines(std::string_view letter, TrellanLineSet& lines) {
    for (const Entity* entity : noFileEntities()) {
        if (entityDefine(*entity) != nullptr) {
            lines.insert(relationLine(0, entity->id(), letter, 0));
        }
    }
}
