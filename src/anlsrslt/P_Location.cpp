/*
 * Interns source positions for the post-analysis interface. One static set, ordered by file
 * identity, line and column, holds one counted handle per distinct set position for the whole run.
 * P_internLocation looks a position up in that set without building a handle, and makes one only
 * when none is there. The accessors check their handle, then read the fields the constructor
 * copied from the location.
 */
#include "anlsrslt/P_Location.h"

#include <set>

#include "util/U_Assert.h"
#include "util/U_InternHandle.h"

namespace {

const char* const kUnit = "Location";

// Positions by file identity, line and column; a location can be looked up
// without making a handle for it.
struct LocationHandleLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        // Both sides reduce to a U_Location, so a stored handle and a bare location compare alike
        // during lookup.
        return U_locationLess(locationOf(a), locationOf(b));
    }
    static const U_Location& locationOf(const U_Location& location) { return location; }
    static const U_Location& locationOf(const U_RefPtr<P_Location>& handle) {
        return handle->location;
    }
};

std::set<U_RefPtr<P_Location>, LocationHandleLess>& internedLocations() {
    static std::set<U_RefPtr<P_Location>, LocationHandleLess> locations;
    return locations;
}

}  // namespace

P_Location::P_Location(const U_Location& from) : location(from) {
    // An unset location keeps the 0xFFFFFFFF defaults and no file proxy.
    if (!from.isSet()) {
        return;
    }
    line = static_cast<std::uint32_t>(from.line());
    column = static_cast<std::uint32_t>(from.column());
    file = FilenameProxy::get(from.file());
}

P_Location::~P_Location() = default;

P_Location* P_internLocation(const U_Location& location) {
    // Unset locations are never stored; the caller gets null instead of a handle.
    if (!location.isSet()) {
        return nullptr;
    }
    return U_internHandle(internedLocations(), location,
                          [&location] { return U_RefPtr<P_Location>(new P_Location(location)); });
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
