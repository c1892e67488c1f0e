#include "anlsrslt/P_Location.h"

#include <set>

#include "util/U_Assert.h"

namespace {

const char* const kUnit = "Location";

// Positions by file identity, line and column.
struct LocationHandleLess {
    bool operator()(const U_RefPtr<P_Location>& a, const U_RefPtr<P_Location>& b) const {
        return U_locationLess(a->location, b->location);
    }
};

std::set<U_RefPtr<P_Location>, LocationHandleLess>& internedLocations() {
    static std::set<U_RefPtr<P_Location>, LocationHandleLess> locations;
    return locations;
}

}  // namespace

P_Location::P_Location(const U_Location& from) : location(from) {
    if (!from.isSet()) {
        return;
    }
    line = static_cast<std::uint32_t>(from.line());
    column = static_cast<std::uint32_t>(from.column());
    file = FilenameProxy::get(from.file());
}

P_Location::~P_Location() = default;

P_Location* P_internLocation(const U_Location& location) {
    if (!location.isSet()) {
        return nullptr;
    }
    const U_RefPtr<P_Location> made(new P_Location(location));
    return internedLocations().insert(made).first->pointer();
}

const char* P_getLocationFile(P_Location* loc) {
    U_CHECK(kUnit, 28, 0 != loc && "Dont dereference 0.");
    return loc->file->getNameId();
}

std::uint32_t P_getLocationLine(P_Location* loc) {
    U_CHECK(kUnit, 34, 0 != loc && "Dont dereference 0.");
    return loc->line;
}

std::uint32_t P_getLocationColumn(P_Location* loc) {
    U_CHECK(kUnit, 40, 0 != loc && "Dont dereference 0.");
    return loc->column;
}
