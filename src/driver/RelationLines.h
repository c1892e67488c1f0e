#pragma once

#include <cstdint>
#include <set>
#include <string_view>

#include "driver/FileIdMap.h"
#include "driver/RelationTable.h"
#include "driver/TrellanLineSet.h"

class Entity;
class P_Define;

// The relation lines of the section Entities and the entities that have an
// occurrence without file. None of these functions writes to the output: each
// adds finished lines to a TrellanLineSet that its caller writes afterwards,
// so equal lines are written once and in text order.

// Orders entities by id, standing in for the order of their addresses; null
// first.
struct EntityIdLess {
    bool operator()(const Entity* a, const Entity* b) const;
};

// The lines of one relation letter for the entity line of key with define d:
// for each target of key in table (the registry's entity of the target id)
// whose define (entityDefine) is set, when d
// is set and the target's file has an id: tab, "fileId:targetId", tab,
// letter, tab, line. The target's file is its definition file when its define
// is a definition, else its declaration file (the file ids looked up by
// FileIdMap::findPath). Nothing when table has no targets under key.
void writeRelationLines(P_Define* d, const Entity* key, const FileIdMap& fileIds,
                        std::string_view letter, const RelationTable& table, TrellanLineSet& lines);

// The line from a definition to its own declaration: when table has an entry
// under key (its targets are not read), d is set and key's kind-C define is
// set and of kind C, and key's declaration file has an id: tab,
// "fileId:keyId", tab, letter, tab, the declaration's line (entityLine).
void writeDeclarationLine(P_Define* d, const Entity* key, const FileIdMap& fileIds,
                          std::string_view letter, const RelationTable& table,
                          TrellanLineSet& lines);

// The entities that have an occurrence without file (a process-wide set,
// created on first use, destroyed at exit; it only grows). Filled by
// entityForSymbol and entityForDefine (FileOccurrences.h).
using EntitySet = std::set<Entity*, EntityIdLess>;
EntitySet& noFileEntities();

// One line per entity of noFileEntities whose define is set: tab,
// "0:entityId", tab, letter, tab, "0". The writer adds them, with the letter
// "e", to the block of the primary input file.
void primaryFileEntityLines(std::string_view letter, TrellanLineSet& lines);
