#pragma once

#include <cstdint>

#include "util/U_EntityDisplayName.h"
#include "util/U_Filename.h"
#include "util/U_Ref.h"

class U_Location;

// The shared, immutable data behind a U_Location: file, line and column, and
// whichever of the four optional parts (include location, macro history, HL
// file and line, instantiated-from location) the concrete class holds. The
// concrete classes are private to the location unit, one for each
// combination of parts; a data object stores only the parts it has, and the
// has-queries are constant answers of its class. Nothing changes a data
// object after construction; it is held by counted pointers and deleted with
// the last of them. Build data objects through U_Location::create.
class U_LocationData : public U_Ref {
public:
    U_LocationData& operator=(const U_LocationData&) = delete;
    ~U_LocationData() override = default;

    const U_Filename& file() const { return m_file; }
    std::int32_t line() const { return m_line; }
    std::int32_t column() const { return m_column; }

    // The location of the include part; null when there is none.
    virtual const U_Location* inclLocation() const = 0;

    virtual bool hasInclLoc() const = 0;
    virtual bool hasMacroHist() const = 0;
    virtual bool hasHLLoc() const = 0;
    virtual bool hasInstFromLoc() const = 0;

    // A new data object with the same file, line, column, include part,
    // macro-history part and instantiated-from part (shared, not copied) and
    // the given HL file and line, which replace an HL part this one has.
    virtual U_RefPtr<U_LocationData> withHLLoc(const U_Filename& file, std::int32_t line) const = 0;

    // A new data object with the same file, line, column, include part,
    // macro-history part and HL part (shared, not copied) and an
    // instantiated-from part that replaces one this one has: from's data
    // object, the display name and a depth of 1 more than from's own
    // instantiated-from depth (1 when from has none). from must be set.
    virtual U_RefPtr<U_LocationData> withInstFromLoc(
        const U_Location& from, U_RefPtr<U_EntityDisplayName> displayName) const = 0;

protected:
    U_LocationData(const U_Filename& file, std::int32_t line, std::int32_t column)
        : m_file(file), m_line(line), m_column(column) {}
    // Copies file, line and column into a new object (a count of its own).
    U_LocationData(const U_LocationData& source) = default;

private:
    U_Filename m_file;
    std::int32_t m_line;
    std::int32_t m_column;
};
