#pragma once

#include <cstdint>

#include "anlsrslt/FilenameProxy.h"
#include "util/U_Location.h"
#include "util/U_Ref.h"

// The handle of one source position (file, line, column) of the
// post-analysis interface. Positions are interned (P_internLocation): the
// library keeps one handle per distinct position for the whole run, so
// handles compare by identity. Held by the interning set until process exit.
struct P_Location : public U_Ref {
    // An unset location leaves file unset and line and column 0xFFFFFFFF;
    // otherwise they are the location's file proxy, line and column. The
    // location is kept with all its optional parts.
    explicit P_Location(const U_Location& from);
    P_Location(const P_Location&) = delete;
    P_Location& operator=(const P_Location&) = delete;
    ~P_Location() override;

    U_RefPtr<FilenameProxy> file;
    std::uint32_t line = 0xFFFFFFFF;
    std::uint32_t column = 0xFFFFFFFF;
    U_Location location;
};

// The one handle of location's position (file identity, line, column; the
// optional parts take no part, so the first location interned for a position
// is the one its handle keeps), made on first request and kept until process
// exit. Null for an unset location, which interns nothing.
P_Location* P_internLocation(const U_Location& location);

// The interned canonical path of the position's file. loc must be set
// (checked, unit "Location").
const char* P_getLocationFile(P_Location* loc);
// The position's line and column. loc must be set (checked).
std::uint32_t P_getLocationLine(P_Location* loc);
std::uint32_t P_getLocationColumn(P_Location* loc);
