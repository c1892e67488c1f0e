#pragma once

#include <cstdint>

#include "anlsrslt/FilenameProxy.h"
#include "util/U_Ref.h"

// One include directive, read from an "R" record line of kind "I"
// (RelationInclude.h): the file that holds the directive, the file it
// includes and the directive's line. A plain record, shared through
// U_CountedPtr<P_IncludeRelation>; the include store keeps the relations it
// stores until the process ends. The post-analysis interface hands out raw
// P_IncludeRelation pointers. The reader sets the fields once, before the
// include callbacks see the record.
struct P_IncludeRelation {
    U_RefPtr<FilenameProxy> includingFile;
    U_RefPtr<FilenameProxy> includedFile;
    std::uint32_t line = 0;
};
