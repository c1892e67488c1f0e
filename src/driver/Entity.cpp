#include "driver/Entity.h"

#include "anlsrslt/P_DefineQueries.h"
#include "driver/TrueCasePath.h"

void Entity::setFilePath(const char* path) {
    m_filePath = path == nullptr ? "" : path;
}

void Entity::setDefinitionPath(const char* path) {
    m_definitionPath = path == nullptr ? "" : path;
}

P_Define* entityDefine(const Entity& entity) {
    return entity.definition() != nullptr ? entity.definition() : entity.kindCDefine();
}

std::uint32_t entityLine(const Entity& entity) {
    if (!entity.hasFilePath() && entity.kindCDefine() != nullptr) {
        return P_getDefineLine(entity.kindCDefine());
    }
    return entity.line();
}

std::uint32_t entityDefinitionLine(const Entity& entity) {
    if (!entity.hasDefinitionPath() && entity.definition() != nullptr) {
        return P_getDefineLine(entity.definition());
    }
    return entity.definitionLine();
}

const char* entityFilePath(const Entity& entity) {
    if (!entity.hasFilePath() && entity.kindCDefine() != nullptr) {
        return trueCasePath(P_getDefineFile(entity.kindCDefine()));
    }
    return trueCasePath(entity.filePath().c_str());
}

const char* entityDefinitionFilePath(const Entity& entity) {
    if (!entity.hasDefinitionPath() && entity.definition() != nullptr) {
        return trueCasePath(P_getDefineFile(entity.definition()));
    }
    return trueCasePath(entity.definitionPath().c_str());
}
