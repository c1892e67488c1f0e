#include "driver/Entity.h"

#include <unordered_map>

#include "driver/ModelAccess.h"
#include "driver/TrueCasePath.h"
#include "util/U_InternName.h"

namespace {

// The true-case path of define's file. The file texts of defines are
// interned and trueCasePath's answers never change during a run, so each
// answer is remembered under the text's address: one pointer lookup instead
// of hashing the path text again for every relation target.
const char* trueCaseFileOf(P_Define* define) {
    static std::unordered_map<const char*, const char*> byFile;
    const char* file = P_getDefineFile(define);
    auto known = byFile.find(file);
    if (known != byFile.end()) {
        return known->second;
    }
    const char* path = trueCasePath(file);
    byFile.emplace(file, path);
    return path;
}

}  // namespace

void Entity::setName(std::string_view name) {
    m_name = name.data() != nullptr ? name.data() : "";
    m_nameSize = static_cast<std::uint32_t>(name.size());
}

void Entity::setFilePath(const char* path) {
    m_filePath = path == nullptr || *path == '\0' ? "" : internName(path);
}

void Entity::setDefinitionPath(const char* path) {
    m_definitionPath = path == nullptr || *path == '\0' ? "" : internName(path);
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
        return trueCaseFileOf(entity.kindCDefine());
    }
    return trueCasePath(entity.filePath());
}

const char* entityDefinitionFilePath(const Entity& entity) {
    if (!entity.hasDefinitionPath() && entity.definition() != nullptr) {
        return trueCaseFileOf(entity.definition());
    }
    return trueCasePath(entity.definitionPath());
}
