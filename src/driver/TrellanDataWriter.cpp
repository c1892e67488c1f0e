#include "driver/TrellanDataWriter.h"

#include <algorithm>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "anlsrslt/IncludeIterators.h"
#include "anlsrslt/P_DefineDerivedNames.h"
#include "anlsrslt/P_DefineQueries.h"
#include "anlsrslt/RelationInclude.h"
#include "app/QL_TextConversion.h"
#include "driver/Entity.h"
#include "driver/EntityRegistry.h"
#include "driver/FileOccurrences.h"
#include "driver/FilePathKey.h"
#include "driver/FileSet.h"
#include "driver/InterfaceWalk.h"
#include "driver/PrimaryInputFile.h"
#include "driver/RelationLines.h"
#include "driver/TrellanDataFormat.h"
#include "driver/TrellanGathering.h"
#include "driver/TrueCasePath.h"
#include "util/U_Path.h"

namespace {

// The rows of the section Files: file id to path key.
using FileIdRows = std::map<int, QString>;

// The include relations, by the path key of the including file.
using IncludesByFile = std::map<QString, std::vector<P_IncludeRelation*>>;

// The included file that an including file of the same file name forwards
// to (a.h including other/a.h), by the true-case path texts, compared by
// identity: equal texts share one cache entry.
using ForwardTargets = std::map<const char*, const char*>;

// Numbers the files of the file set in its order (the order in which they
// were first added) and makes sure each has an entry in fileOccurrences.
void numberFiles(FileIdMap& fileIds, FileIdRows& rows) {
    FileOccurrenceMap& occurrences = fileOccurrences();
    for (const char* path : fileSet()) {
        const QString key = filePathKey(path);
        occurrences[key];
        if (fileIds.find(key) == fileIds.end()) {
            const int id = static_cast<int>(rows.size()) + 1;
            fileIds[key] = id;
            rows[id] = key;
        }
    }
}

void writeFilesSection(std::ostream& out, const FileIdRows& rows) {
    writeTrellanLine(out, numFilesLine(rows.size()));
    writeTrellanLine(out, "");
    writeMetricsSection(out);
    writeTrellanLine(out, "Files");
    for (const auto& [id, key] : rows) {
        const QByteArray path = filePathBytes(key);
        writeTrellanLine(out, fileRow(id, std::string_view(path.constData(), path.size())));
    }
    writeTrellanLine(out, "");
}

// The Names rows in entity id order; on the way, every entity with both a
// declaration and a definition gets its "d" relation.
void writeNamesSection(std::ostream& out, TrellanRelations& relations) {
    std::map<std::int32_t, const Entity*> idToEntity;
    for (const auto& [key, entity] : entityRegistry()) {
        idToEntity[entity.id()] = &entity;
        if (entity.kindCDefine() != nullptr && entity.definition() != nullptr) {
            addRelation(relations.d, &entity, &entity, entityLine(entity));
        }
    }
    writeTrellanLine(out, "Names");
    for (const auto& [id, entity] : idToEntity) {
        if (P_Define* define = entityDefine(*entity)) {
            writeTrellanLine(out, namesRow(*entity, define));
        }
    }
    writeTrellanLine(out, "");
}

// The text of a path as the include comparison reads it: in the internal
// encoding, with '/' separators.
std::string internalSlashPath(const char* path) {
    return U_Path::toSlashes(toInternalEncoding(std::string(path)));
}

// The file name part of a path, from its last '/' on; nothing without '/'.
std::string_view fileNameTail(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string_view() : std::string_view(path).substr(slash);
}

void gatherIncludes(IncludesByFile& includesByFile, ForwardTargets& forwardTargets) {
    walkToEnd(getFirstInclude(), isIncludeAtEnd, getCurrentInclude, getNextInclude,
              releaseIncludeIterator, [&](P_IncludeRelation* include) {
                  const char* including = trueCasePath(P_getIncludingFile(include));
                  const char* included = trueCasePath(P_getIncludedFile(include));
                  const std::string from = internalSlashPath(including);
                  const std::string to = internalSlashPath(included);
                  const std::string_view fromName = fileNameTail(from);
                  if (!fromName.empty() && fromName == fileNameTail(to)) {
                      forwardTargets[including] = included;
                  }
                  includesByFile[filePathKey(including)].push_back(include);
              });
}

// The relation lines of one entity line, sorted.
TrellanLineSet relationLinesOf(const Occurrence& occurrence, const FileIdMap& fileIds,
                               const TrellanRelations& relations) {
    const Entity* entity = occurrence.first;
    P_Define* define = occurrence.second;
    TrellanLineSet lines;
    writeRelationLines(define, entity, fileIds, "b", relations.b, lines);
    if (P_isDefinition(define) || P_isDefineTemplate(define)) {
        writeRelationLines(define, entity, fileIds, "c", relations.c, lines);
        writeRelationLines(define, entity, fileIds, "h", relations.h, lines);
        writeRelationLines(define, entity, fileIds, "e", relations.e, lines);
        writeDeclarationLine(define, entity, fileIds, "d", relations.d, lines);
    }
    writeRelationLines(define, entity, fileIds, "r", relations.r, lines);
    writeRelationLines(define, entity, fileIds, "g", relations.g, lines);
    auto chain = relations.chainTargets.find(entity);
    if (chain != relations.chainTargets.end()) {
        const Entity* target = chain->second;
        if (P_Define* targetDefine = entityDefine(*target)) {
            const QString key = filePathKey(trueCasePath(P_getDefineFile(targetDefine)));
            auto fileId = fileIds.find(key);
            if (fileId != fileIds.end()) {
                lines.insert(
                    relationLine(fileId->second, target->id(), "s", P_getDefineLine(targetDefine)));
            }
        }
    }
    return lines;
}

void writeEntitiesSection(std::ostream& out, FileIdMap& fileIds,
                          const TrellanRelations& relations) {
    IncludesByFile includesByFile;
    ForwardTargets forwardTargets;
    gatherIncludes(includesByFile, forwardTargets);
    fileIds[filePathKey(kNoFilePath)] = 0;
    const QString primaryKey = primaryInputFileKey();

    // The blocks come in the order of their paths as UTF-16 text.
    const FileOccurrenceMap& occurrences = fileOccurrences();
    std::vector<const FileOccurrenceMap::value_type*> blocks;
    for (const auto& entry : occurrences) {
        blocks.push_back(&entry);
    }
    std::stable_sort(blocks.begin(), blocks.end(), [](const auto* a, const auto* b) {
        return trellanPathLess(a->first, b->first);
    });

    writeTrellanLine(out, "Entities");
    for (const auto* block : blocks) {
        const QString& key = block->first;
        auto fileId = fileIds.find(key);
        if (fileId == fileIds.end() || fileId->second == 0) {
            continue;
        }
        const int id = fileId->second;
        writeTrellanLine(out, fileLine(id));

        TrellanLineSet includeLines;
        auto includes = includesByFile.find(key);
        if (includes != includesByFile.end()) {
            for (P_IncludeRelation* include : includes->second) {
                const char* target = trueCasePath(P_getIncludedFile(include));
                if (relations.forwardIncludes) {
                    auto forward = forwardTargets.find(target);
                    if (forward != forwardTargets.end()) {
                        target = forward->second;
                    }
                }
                auto targetId = fileIds.find(filePathKey(target));
                if (targetId != fileIds.end()) {
                    includeLines.insert(includeLine(targetId->second, P_getIncludeLine(include)));
                }
            }
        }
        writeTrellanLines(out, includeLines);

        if (!primaryKey.isEmpty() && key == primaryKey) {
            TrellanLineSet entityLines;
            primaryFileEntityLines("e", entityLines);
            writeTrellanLines(out, entityLines);
        }

        for (const Occurrence& occurrence : block->second) {
            if (occurrence.second == nullptr) {
                continue;
            }
            writeTrellanLine(out, entityOccurrenceLine(id, *occurrence.first, occurrence.second));
            writeTrellanLines(out, relationLinesOf(occurrence, fileIds, relations));
        }
    }
}

}  // namespace

void writeTrellanData() {
    writeTrellanData(std::cout, QDate::currentDate());
}

void writeTrellanData(std::ostream& out, const QDate& date) {
    TrellanRelations relations = gatherTrellanModel();
    writeTrellanHeader(out, date);
    FileIdMap fileIds;
    FileIdRows rows;
    numberFiles(fileIds, rows);
    writeFilesSection(out, rows);
    writeNamesSection(out, relations);
    writeEntitiesSection(out, fileIds, relations);
}
