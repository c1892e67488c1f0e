#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "anlsrslt/FilenameProxy.h"
#include "anlsrslt/P_IncludeRelation.h"
#include "util/U_CountedPtr.h"

// Include relations (unit "RelationInclude"): the "R" record lines of kind
// "I", "<R>I including-file included-file line", each file field a word or a
// text in double quotes (the field readers' file field). Every line read
// becomes a P_IncludeRelation that is handed to the include callbacks,
// whether or not any callback is registered; its two files become known as
// file proxies on the way.
//
// A line without an including or an included file (the field missing, or a
// quoted empty name) names no file: it is skipped, and no file proxy is made
// for the missing name. A missing line number, or one that is not a whole
// number, reads as 0.
//
// The callback set and the store are function-local statics: created on first
// use, never reset between record files, destroyed at process exit.
// Single-threaded.

// An include callback: receives each include relation read.
using P_IncludeCallback = void (*)(const U_CountedPtr<P_IncludeRelation>& relation);

// The stored include relations of the run, grouped by including file, the
// files in the order in which their names were first interned
// (FilenameProxyLess, standing in for the address order of the name texts:
// fixed within a run, neither alphabetical nor reading order); the relations
// of one including file stand in reading order. Repeated lines are all kept.
using P_IncludeMultimap =
    std::multimap<U_RefPtr<FilenameProxy>, U_CountedPtr<P_IncludeRelation>, FilenameProxyLess>;

// Reads one include line (the whole record line; readRelationRecord hands
// over the lines of kind "I") and calls the include callbacks with it. Throws
// std::bad_alloc and what the callbacks throw.
void readIncludeRecord(const std::string& line);

// Registers readRelationRecord for the tag "R" and adds callback to the
// include callbacks (once). The callbacks run in a fixed order:
// recordIncludeLocation first, then storeIncludeRelation, then the clients'
// callbacks in the order of their registration. A null callback changes
// nothing.
void registerIncludeCallback(P_IncludeCallback callback);

// Post-analysis interface: registers readRelationRecord for the tag "R" and
// storeIncludeRelation as include callback; calling it again changes nothing.
void P_enableIncludeRelations();

// The built-in include callback: inserts relation into the store after every
// relation of its including file.
void storeIncludeRelation(const U_CountedPtr<P_IncludeRelation>& relation);

// The store of the run, created empty on first use; the include iterator ids
// of the post-analysis interface walk it in its order. Valid until the
// process ends.
P_IncludeMultimap& includeStore();

// Accessors of the post-analysis interface. Each requires a non-null relation:
// a null one ends the process through the assertion
// "0 != rel && \"Dont dereference 0.\"" of unit "RelationInclude".
// The file names are the interned name texts of the files' proxies
// (FilenameProxy::getNameId), so a file always yields the same pointer.
std::uint32_t P_getIncludeLine(P_IncludeRelation* rel);
const char* P_getIncludingFile(P_IncludeRelation* rel);
const char* P_getIncludedFile(P_IncludeRelation* rel);
