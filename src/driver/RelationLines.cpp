#include "driver/RelationLines.h"

#include "anlsrslt/P_DefineQueries.h"
#include "driver/Entity.h"
#include "driver/FilePathKey.h"

namespace {

std::int32_t idOf(const Entity* entity) {
    return entity == nullptr ? 0 : entity->id();
}

// The file id of a path, or nothing when the path is not listed.
const int* fileIdOf(const FileIdMap& fileIds, const char* path) {
    auto found = fileIds.find(filePathKey(path));
    return found == fileIds.end() ? nullptr : &found->second;
}

}  // namespace

// Entity ids follow the order of creation, so these orders stand in for the
// address orders of the entities and are the same in every run.
bool EntityIdLess::operator()(const Entity* a, const Entity* b) const {
    return idOf(a) < idOf(b);
}

bool RelationTargetLess::operator()(const RelationTarget& a, const RelationTarget& b) const {
    if (idOf(a.first) != idOf(b.first)) {
        return idOf(a.first) < idOf(b.first);
    }
    return a.second < b.second;
}

void addRelation(RelationTable& table, const Entity* key, const Entity* target,
                 std::uint32_t line) {
    table[key].insert(RelationTarget(target, line));
}

void writeRelationLines(P_Define* d, const Entity* key, const FileIdMap& fileIds,
                        std::string_view letter, const RelationTable& table,
                        TrellanLineSet& lines) {
    auto entry = table.find(key);
    if (entry == table.end()) {
        return;
    }
    for (const RelationTarget& pair : entry->second) {
        const Entity& target = *pair.first;
        P_Define* targetDefine = entityDefine(target);
        if (targetDefine == nullptr || d == nullptr) {
            continue;
        }
        const char* path = P_isDefinition(targetDefine) ? entityDefinitionFilePath(target)
                                                        : entityFilePath(target);
        if (const int* fileId = fileIdOf(fileIds, path)) {
            lines.insert(relationLine(*fileId, target.id(), letter, pair.second));
        }
    }
}

void writeDeclarationLine(P_Define* d, const Entity* key, const FileIdMap& fileIds,
                          std::string_view letter, const RelationTable& table,
                          TrellanLineSet& lines) {
    if (table.find(key) == table.end()) {
        return;
    }
    P_Define* declaration = key->kindCDefine();
    if (declaration == nullptr || d == nullptr || !P_isDefineKindC(declaration)) {
        return;
    }
    if (const int* fileId = fileIdOf(fileIds, entityFilePath(*key))) {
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
