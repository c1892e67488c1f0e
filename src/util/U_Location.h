#pragma once

#include <cstdint>

#include "util/U_DeferredRelease.h"
#include "util/U_EntityDisplayName.h"
#include "util/U_Filename.h"
#include "util/U_LocationData.h"
#include "util/U_Ref.h"

class U_MacroHistory;

// A position in an analysed source file: one counted reference to a shared,
// immutable U_LocationData (file, signed line and column, and optionally an
// include location, a macro history, an HL file and line that presentation
// shows in place of the location's own, and an instantiated-from location
// with its depth and an entity display name). A default-constructed location
// is unset.
//
// Copying shares the data object and never copies it; a location with a new
// part is a new data object. Equality (==) is identity of the data object:
// two locations built separately from one position are not ==, but they
// compare 0 (U_compareLocations).
//
// Every member that reads the data requires a set location; the part
// accessors (macroHistory, hlFile, hlLine, instFromLoc, instFromDisplayName,
// instFromDepth) also require the part, so callers test the has-query first.
// A call outside these limits is an internal fault: it reports an assertion
// and ends the process; it never reads through a null pointer.
class U_Location {
public:
    // Unset location.
    U_Location() = default;
    U_Location(const U_Location&) = default;
    U_Location& operator=(const U_Location&) = default;
    // The last release of a data object deletes it without recursing into the
    // chains it holds (U_DeferredRelease.h).
    ~U_Location() { U_releaseWithoutRecursion(m_data); }

    // A location without optional parts.
    static U_Location create(const U_Filename& file, std::int32_t line, std::int32_t column);
    // With an include part when inclLoc is set.
    static U_Location create(const U_Location& inclLoc, const U_Filename& file, std::int32_t line,
                             std::int32_t column);
    // With a macro-history part when macroHistory is set.
    static U_Location create(const U_Filename& file, std::int32_t line, std::int32_t column,
                             const U_RefPtr<U_MacroHistory>& macroHistory);
    // With an include part when inclLoc is set and a macro-history part when
    // macroHistory is set.
    static U_Location create(const U_Location& inclLoc, const U_Filename& file, std::int32_t line,
                             std::int32_t column, const U_RefPtr<U_MacroHistory>& macroHistory);

    bool isSet() const { return m_data.isSet(); }

    // Same data object (two unset locations are equal).
    friend bool operator==(const U_Location& a, const U_Location& b) {
        return a.m_data == b.m_data;
    }
    friend bool operator!=(const U_Location& a, const U_Location& b) { return !(a == b); }

    // Set location required.
    const U_Filename& file() const;
    std::int32_t line() const;
    std::int32_t column() const;
    bool hasInclLoc() const;
    bool hasMacroHist() const;
    bool hasHLLoc() const;
    bool hasInstFromLoc() const;
    // The include location; unset when there is none.
    U_Location inclLoc() const;
    // The include location itself, null when there is none: for walks of
    // an include chain without copies. Valid as long as this location's
    // data lives. The location must be set.
    const U_Location* inclLocIfAny() const;

    // Set location with the part required.
    U_RefPtr<U_MacroHistory> macroHistory() const;
    U_Filename hlFile() const;
    std::int32_t hlLine() const;
    U_Location instFromLoc() const;
    U_RefPtr<U_EntityDisplayName> instFromDisplayName() const;
    // The number of instantiated-from links reachable from this location.
    std::uint32_t instFromDepth() const;

    // See U_LocationData::withHLLoc. Set location required; this location is
    // unchanged.
    U_Location withHLLoc(const U_Filename& file, std::int32_t line) const;
    // See U_LocationData::withInstFromLoc. This location and from must be set.
    U_Location withInstFromLoc(const U_Location& from,
                               const U_RefPtr<U_EntityDisplayName>& displayName) const;

    // True when both are the same data object (two unset locations
    // included); false when exactly one is unset; otherwise true exactly
    // when the files have the same full-path handle.
    bool sameFile(const U_Location& other) const;

private:
    explicit U_Location(U_RefPtr<U_LocationData> data) : m_data(data) {}

    // The data object; reports an assertion when the location is unset.
    const U_LocationData& data() const;

    friend int U_compareLocations(const U_Location& a, const U_Location& b);
    friend int U_compareLocationsByName(const U_Location& a, const U_Location& b);

    U_RefPtr<U_LocationData> m_data;
};

// The order of locations: -1, 0 or 1 as a comes before, with or after b. By
// file first, in the order the files' full paths were first interned (the
// system ordered them by the address of the full-path handle; the interning
// order gives an order that is the same in every run and means nothing
// else); then by line and then by column, both as signed numbers. Given
// names, optional parts and identity play no part. The order is total: an
// unset location comes before every set one, and two unset locations
// compare 0.
int U_compareLocations(const U_Location& a, const U_Location& b);

// U_compareLocations(a, b) is -1.
bool U_locationLess(const U_Location& a, const U_Location& b);

// True when a and b are the same data object (two unset locations
// included), and otherwise when U_compareLocations(a, b) is 0.
bool U_locationEquivalent(const U_Location& a, const U_Location& b);

// As U_compareLocations, but distinct files are ordered by the bytes of
// their full paths (unsigned, a path that is a prefix of the other first),
// so it never returns 0 for two different files; within one file both orders
// agree. (Two different full paths whose texts agree up to a NUL byte are
// ordered by first interning.) Unset locations come first, as there.
int U_compareLocationsByName(const U_Location& a, const U_Location& b);

// The position in the outermost file of the include chain: while the
// location has an include location, it is replaced by that. Returns the
// location itself when it has none, so the result is always a location that
// already exists (never a copy), valid as long as location's data lives. An
// unset location comes back as itself.
const U_Location& U_outermostLocation(const U_Location& location);

// U_MacroHistory holds a U_Location; it is included here, after U_Location is
// complete, so that the users of macroHistory() have the whole class.
#include "util/U_MacroHistory.h"
