#include "anlsrslt/IncludeLocationMap.h"

#include <map>

#include "anlsrslt/RelationInclude.h"

namespace {

// Included file -> location of the directive that brought it in. Files are
// ordered by their canonical-path handles in the order of first interning
// (U_Filename's less-than, standing in for the handles' address order); the
// map is only searched, so the order is never seen.
std::map<U_Filename, U_Location>& includeLocationMap() {
    static std::map<U_Filename, U_Location> map;
    return map;
}

}  // namespace

U_Location makeLocation(const U_Filename& file, std::uint32_t line, std::uint32_t column) {
    const auto& map = includeLocationMap();
    auto found = map.find(file);
    // Lines and columns are u32 in the records and signed in locations: they
    // keep their bits.
    const auto signedLine = static_cast<std::int32_t>(line);
    const auto signedColumn = static_cast<std::int32_t>(column);
    if (found == map.end()) {
        return U_Location::create(file, signedLine, signedColumn);
    }
    return U_Location::create(found->second, file, signedLine, signedColumn);
}

void recordIncludeLocation(const U_CountedPtr<P_IncludeRelation>& relation) {
    const U_Filename including = relation->includingFile->getFilename();
    U_Location directive = makeLocation(including, relation->line, 0);
    includeLocationMap()[relation->includedFile->getFilename()] = directive;
}

void registerIncludeLocationRecorder() {
    registerIncludeCallback(recordIncludeLocation);
}
