#include "driver/TrellanDataWriter.h"

#include <algorithm>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/QL_TextConversion.h"
#include "driver/Entity.h"
#include "driver/EntityRegistry.h"
#include "driver/FileOccurrences.h"
#include "driver/FilePathKey.h"
#include "driver/FileSet.h"
#include "driver/InterfaceWalk.h"
#include "driver/ModelAccess.h"
#include "driver/PrimaryInputFile.h"
#include "driver/RelationLines.h"
#include "driver/TrellanDataFormat.h"
#include "driver/TrellanGathering.h"
#include "driver/TrellanOutputBuffer.h"
#include "driver/TrueCasePath.h"
#include "util/U_Path.h"

namespace {

// The rows of the section Files: the path key of file id n at index n - 1.
using FileIdRows = std::vector<QString>;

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
        QString key = filePathKey(path);
        occurrences[key];
        if (!fileIds.find(key)) {
            fileIds.set(key, static_cast<int>(rows.size()) + 1);
            rows.push_back(std::move(key));
        }
    }
}

void writeFilesSection(std::ostream& out, const FileIdRows& rows) {
    writeTrellanLine(out, numFilesLine(rows.size()));
    writeTrellanLine(out, "");
    writeMetricsSection(out);
    writeTrellanLine(out, "Files");
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const QByteArray path = filePathBytes(rows[index]);
        writeTrellanLine(out, fileRow(static_cast<int>(index) + 1,
                                      std::string_view(path.constData(), path.size())));
    }
    writeTrellanLine(out, "");
}

// The Names rows in entity id order; on the way, every entity with both a
// declaration and a definition gets its "d" relation.
void writeNamesSection(std::ostream& out, TrellanRelations& relations) {
    const EntityRegistry& registry = entityRegistry();
    writeTrellanLine(out, "Names");
    for (std::int32_t id = 1; id < registry.idEnd(); ++id) {
        const Entity* entity = registry.withId(id);
        if (entity == nullptr) {
            continue;
        }
        if (entity->kindCDefine() != nullptr && entity->definition() != nullptr) {
            relations.d.add(entity, entity, entityLine(*entity));
        }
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

// Adds the relation lines of one entity line to lines.
void addRelationLinesOf(const Occurrence& occurrence, const FileIdMap& fileIds,
                        const TrellanRelations& relations, TrellanLineSet& lines) {
    const Entity* entity = occurrence.first;
    P_Define* define = occurrence.second;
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
            const char* path = trueCasePath(P_getDefineFile(targetDefine));
            if (const std::optional<int> fileId = fileIds.findPath(path)) {
                lines.insert(
                    relationLine(*fileId, target->id(), "s", P_getDefineLine(targetDefine)));
            }
        }
    }
}

// The blocks of the section Entities in their order: by their paths as UTF-16
// text (trellanPathLess), each path's text made once.
std::vector<const FileOccurrenceMap::value_type*> entityBlocks() {
    struct Block {
        QString text;
        const FileOccurrenceMap::value_type* entry;
    };
    std::vector<Block> blocks;
    for (const auto& entry : fileOccurrences()) {
        blocks.push_back(Block{trellanPathText(entry.first), &entry});
    }
    std::sort(blocks.begin(), blocks.end(), [](const Block& a, const Block& b) {
        const int order = QString::compare(a.text, b.text, Qt::CaseSensitive);
        return order != 0 ? order < 0 : a.entry->first < b.entry->first;
    });
    std::vector<const FileOccurrenceMap::value_type*> entries;
    entries.reserve(blocks.size());
    for (const Block& block : blocks) {
        entries.push_back(block.entry);
    }
    return entries;
}

void writeEntitiesSection(std::ostream& out, FileIdMap& fileIds,
                          const TrellanRelations& relations) {
    IncludesByFile includesByFile;
    ForwardTargets forwardTargets;
    gatherIncludes(includesByFile, forwardTargets);
    fileIds.set(filePathKey(kNoFilePath), 0);
    const QString primaryKey = primaryInputFileKey();

    writeTrellanLine(out, "Entities");
    // One line set serves every group of lines in turn.
    TrellanLineSet lines;
    std::string line;
    for (const auto* block : entityBlocks()) {
        const QString& key = block->first;
        const std::optional<int> fileId = fileIds.find(key);
        if (!fileId || *fileId == 0) {
            continue;
        }
        const int id = *fileId;
        writeTrellanLine(out, fileLine(id));

        lines.clear();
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
                if (const std::optional<int> targetId = fileIds.findPath(target)) {
                    line.clear();
                    appendIncludeLine(line, *targetId, P_getIncludeLine(include));
                    lines.insert(line);
                }
            }
        }
        writeTrellanLines(out, lines);

        if (!primaryKey.isEmpty() && key == primaryKey) {
            lines.clear();
            primaryFileEntityLines("e", lines);
            writeTrellanLines(out, lines);
        }

        for (const Occurrence& occurrence : block->second) {
            if (occurrence.second == nullptr) {
                continue;
            }
            writeTrellanLine(out, entityOccurrenceLine(id, *occurrence.first, occurrence.second));
            lines.clear();
            addRelationLinesOf(occurrence, fileIds, relations, lines);
            writeTrellanLines(out, lines);
        }
    }
}

}  // namespace

void writeTrellanData() {
    writeTrellanData(std::cout, QDate::currentDate());
}

void writeTrellanData(std::ostream& out, const QDate& date) {
    // The whole text goes through one large buffer and the stream is flushed
    // once, at the end; a failed write leaves out failed all the same.
    TrellanOutputBuffer buffer(out);
    TrellanRelations relations = gatherTrellanModel();
    writeTrellanHeader(out, date);
    FileIdMap fileIds;
    FileIdRows rows;
    numberFiles(fileIds, rows);
    writeFilesSection(out, rows);
    writeNamesSection(out, relations);
    writeEntitiesSection(out, fileIds, relations);
    buffer.finish();
}
