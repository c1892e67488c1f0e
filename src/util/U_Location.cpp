/*
 * Builds and reads location data objects. Each create overload checks which optional arguments are
 * set and picks a LocDataPropertyMap instantiation whose bases are the present or empty twin of
 * each of the four parts. The has-queries return the class's constant kPresent flags, and the part
 * accessors reach a part by dynamic_cast, asserting when it is absent. withHLLoc and
 * withInstFromLoc copy a data object into the instantiation that has the new part swapped in. The
 * comparison functions order set locations by file, then line, then column, with unset locations
 * first.
 */
#include "util/U_Location.h"

#include <cstring>

#include "util/U_Assert.h"
#include "util/U_MacroHistory.h"

namespace {

// Unit name passed, together with a number, to each U_CHECK in this file.
constexpr const char* kUnit = "U_Location.cpp";

// The four optional parts of a data object. A present part holds its values;
// its empty twin holds nothing and, as an empty base, costs no space. The
// concrete data class derives from one of each pair; a part accessor reaches
// its part by a cross-cast from U_LocationData, which fails for a data object
// without that part. The parts need no virtual functions of their own: the
// cast goes through the data object's type.

class InclLoc {
public:
    static constexpr bool kPresent = true;
    explicit InclLoc(const U_Location& inclLoc) : m_inclLoc(inclLoc) {}
    const U_Location& inclLoc() const { return m_inclLoc; }

private:
    // Copying this U_Location shares its data object and counts one more reference to it.
    U_Location m_inclLoc;  // set
};

struct NoInclLoc {
    static constexpr bool kPresent = false;
};

class MacroHist {
public:
    static constexpr bool kPresent = true;
    explicit MacroHist(const U_RefPtr<U_MacroHistory>& history) : m_history(history) {}
    MacroHist(const MacroHist&) = default;
    MacroHist& operator=(const MacroHist&) = delete;
    // Releases the history without recursing along its chain, as U_Location's destructor does for
    // its own data.
    ~MacroHist() { U_releaseWithoutRecursion(m_history); }
    const U_RefPtr<U_MacroHistory>& macroHistory() const { return m_history; }

private:
    U_RefPtr<U_MacroHistory> m_history;  // set
};

struct NoMacroHist {
    static constexpr bool kPresent = false;
};

class HLLoc {
public:
    static constexpr bool kPresent = true;
    HLLoc(const U_Filename& file, std::int32_t line) : m_file(file), m_line(line) {}
    const U_Filename& hlFile() const { return m_file; }
    std::int32_t hlLine() const { return m_line; }

private:
    U_Filename m_file;
    std::int32_t m_line;
};

struct NoHLLoc {
    static constexpr bool kPresent = false;
};

class InstFromLoc {
public:
    static constexpr bool kPresent = true;
    InstFromLoc(const U_Location& from, const U_RefPtr<U_EntityDisplayName>& displayName,
                std::uint32_t depth)
        : m_from(from), m_displayName(displayName), m_depth(depth) {}
    const U_Location& instFromLoc() const { return m_from; }
    const U_RefPtr<U_EntityDisplayName>& displayName() const { return m_displayName; }
    std::uint32_t depth() const { return m_depth; }

private:
    U_Location m_from;  // set
    U_RefPtr<U_EntityDisplayName> m_displayName;
    std::uint32_t m_depth;
};

struct NoInstFromLoc {
    static constexpr bool kPresent = false;
};

// One concrete data class for each combination of parts. The derivations
// copy file, line and column, share the parts they keep (copying a part
// counts its references) and put the new part in place of an old one.
template <class Incl, class Macro, class HL, class InstFrom>
class LocDataPropertyMap final : public U_LocationData,
                                 public Incl,
                                 public Macro,
                                 public HL,
                                 public InstFrom {
public:
    // Used by makeData for a fresh location. The HL and instantiated-from parts start
    // default-constructed, which only the empty twins NoHLLoc and NoInstFromLoc allow.
    LocDataPropertyMap(const U_Filename& file, std::int32_t line, std::int32_t column,
                       const Incl& incl, const Macro& macro)
        : U_LocationData(file, line, column), Incl(incl), Macro(macro), HL(), InstFrom() {}

    // Used by the with-methods. Passing *this for a part slices the existing object down to that
    // base, so each kept part is copied with its references counted, and the replaced part arrives
    // as a new value.
    LocDataPropertyMap(const U_LocationData& source, const Incl& incl, const Macro& macro,
                       const HL& hl, const InstFrom& instFrom)
        : U_LocationData(source), Incl(incl), Macro(macro), HL(hl), InstFrom(instFrom) {}

    const U_Location* inclLocation() const override {
        // if constexpr keeps the inclLoc() call out of instantiations built with NoInclLoc, which
        // has no such member.
        if constexpr (Incl::kPresent) {
            return &Incl::inclLoc();
        } else {
            return nullptr;
        }
    }

    // Each answer is constant for the class: LocDataPropertyMap<InclLoc, NoMacroHist, NoHLLoc,
    // NoInstFromLoc> answers true, false, false, false.
    bool hasInclLoc() const override { return Incl::kPresent; }
    bool hasMacroHist() const override { return Macro::kPresent; }
    bool hasHLLoc() const override { return HL::kPresent; }
    bool hasInstFromLoc() const override { return InstFrom::kPresent; }

    // Only the HL base changes type. A location with an HL part gets it replaced, and one without
    // gains one; Incl, Macro and InstFrom stay the same classes.
    U_RefPtr<U_LocationData> withHLLoc(const U_Filename& file, std::int32_t line) const override {
        return new LocDataPropertyMap<Incl, Macro, HLLoc, InstFrom>(*this, *this, *this,
                                                                    HLLoc(file, line), *this);
    }

    U_RefPtr<U_LocationData> withInstFromLoc(
        const U_Location& from, U_RefPtr<U_EntityDisplayName> displayName) const override {
        // The depth follows from's chain, not this location's old part. A from without an
        // instantiated-from part gives 1, and a from at depth 2 gives 3.
        std::uint32_t depth = from.hasInstFromLoc() ? from.instFromDepth() + 1 : 1;
        return new LocDataPropertyMap<Incl, Macro, HL, InstFromLoc>(
            *this, *this, *this, *this, InstFromLoc(from, displayName, depth));
    }
};

// Every new location starts with neither an HL nor an instantiated-from part; those parts come
// only through the with-methods.
template <class Incl, class Macro>
U_RefPtr<U_LocationData> makeData(const U_Filename& file, std::int32_t line, std::int32_t column,
                                  const Incl& incl, const Macro& macro) {
    return new LocDataPropertyMap<Incl, Macro, NoHLLoc, NoInstFromLoc>(file, line, column, incl,
                                                                       macro);
}

const MacroHist& macroPart(const U_LocationData& data) {
    // A cross-cast from U_LocationData to the sibling base MacroHist works because U_LocationData
    // is polymorphic. It yields null for a class built with NoMacroHist, which U_CHECK turns into
    // an assertion.
    const MacroHist* part = dynamic_cast<const MacroHist*>(&data);
    U_CHECK(kUnit, 137, 0 != part && "Location has no macro history.");
    return *part;
}

const HLLoc& hlPart(const U_LocationData& data) {
    const HLLoc* part = dynamic_cast<const HLLoc*>(&data);
    U_CHECK(kUnit, 143, 0 != part && "Location has no HL location.");
    return *part;
}

const InstFromLoc& instFromPart(const U_LocationData& data) {
    const InstFromLoc* part = dynamic_cast<const InstFromLoc*>(&data);
    U_CHECK(kUnit, 149, 0 != part && "Location has no instantiated-from location.");
    return *part;
}

int comparePositions(const U_LocationData& a, const U_LocationData& b) {
    if (a.line() != b.line()) {
        return a.line() < b.line() ? -1 : 1;
    }
    if (a.column() != b.column()) {
        return a.column() < b.column() ? -1 : 1;
    }
    return 0;
}

}  // namespace

U_Location U_Location::create(const U_Filename& file, std::int32_t line, std::int32_t column) {
    // The data class built here has all four empty parts.
    return U_Location(makeData(file, line, column, NoInclLoc(), NoMacroHist()));
}

U_Location U_Location::create(const U_Location& inclLoc, const U_Filename& file, std::int32_t line,
                              std::int32_t column) {
    // An unset include location falls back to the plain overload, so no data object ever holds an
    // unset include part.
    if (inclLoc.isSet()) {
        return U_Location(makeData(file, line, column, InclLoc(inclLoc), NoMacroHist()));
    }
    return create(file, line, column);
}

U_Location U_Location::create(const U_Filename& file, std::int32_t line, std::int32_t column,
                              const U_RefPtr<U_MacroHistory>& macroHistory) {
    // An unset history falls back the same way, so hasMacroHist is true only when a history is
    // actually held.
    if (macroHistory.isSet()) {
        return U_Location(makeData(file, line, column, NoInclLoc(), MacroHist(macroHistory)));
    }
    return create(file, line, column);
}

U_Location U_Location::create(const U_Location& inclLoc, const U_Filename& file, std::int32_t line,
                              std::int32_t column, const U_RefPtr<U_MacroHistory>& macroHistory) {
    // Each unset argument is dropped by delegating to a narrower overload. With both unset, the
    // macro overload's own fallback reaches the plain create.
    if (inclLoc.isSet() && macroHistory.isSet()) {
        return U_Location(makeData(file, line, column, InclLoc(inclLoc), MacroHist(macroHistory)));
    }
    if (inclLoc.isSet()) {
        return create(inclLoc, file, line, column);
    }
    return create(file, line, column, macroHistory);
}

const U_LocationData& U_Location::data() const {
    // Every reading member goes through here, so an unset location asserts instead of
    // dereferencing null.
    U_CHECK(kUnit, 197, m_data.isSet() && "Dont dereference an unset location.");
    return *m_data;
}

const U_Filename& U_Location::file() const {
    return data().file();
}
std::int32_t U_Location::line() const {
    return data().line();
}
std::int32_t U_Location::column() const {
    return data().column();
}
bool U_Location::hasInclLoc() const {
    return data().hasInclLoc();
}
bool U_Location::hasMacroHist() const {
    return data().hasMacroHist();
}
bool U_Location::hasHLLoc() const {
    return data().hasHLLoc();
}
bool U_Location::hasInstFromLoc() const {
    return data().hasInstFromLoc();
}

U_Location U_Location::inclLoc() const {
    // Copies the include location, which shares its data; inclLocIfAny avoids even this copy.
    const U_Location* outer = data().inclLocation();
    return outer != nullptr ? *outer : U_Location();
}

const U_Location* U_Location::inclLocIfAny() const {
    return data().inclLocation();
}

U_RefPtr<U_MacroHistory> U_Location::macroHistory() const {
    return macroPart(data()).macroHistory();
}

U_Filename U_Location::hlFile() const {
    return hlPart(data()).hlFile();
}
std::int32_t U_Location::hlLine() const {
    return hlPart(data()).hlLine();
}
U_Location U_Location::instFromLoc() const {
    return instFromPart(data()).instFromLoc();
}

U_RefPtr<U_EntityDisplayName> U_Location::instFromDisplayName() const {
    return instFromPart(data()).displayName();
}

std::uint32_t U_Location::instFromDepth() const {
    return instFromPart(data()).depth();
}

U_Location U_Location::withHLLoc(const U_Filename& file, std::int32_t line) const {
    return U_Location(data().withHLLoc(file, line));
}

U_Location U_Location::withInstFromLoc(const U_Location& from,
                                       const U_RefPtr<U_EntityDisplayName>& displayName) const {
    // data() is called first, so an unset this location asserts before from is checked.
    const U_LocationData& source = data();
    U_CHECK(kUnit, 257, from.isSet() && "Dont instantiate from an unset location.");
    return U_Location(source.withInstFromLoc(from, displayName));
}

bool U_Location::sameFile(const U_Location& other) const {
    // The identity test covers two unset locations and skips the file comparison for locations
    // that share data.
    if (m_data == other.m_data) {
        return true;
    }
    if (!isSet() || !other.isSet()) {
        return false;
    }
    return m_data->file() == other.m_data->file();
}

int U_compareLocations(const U_Location& a, const U_Location& b) {
    // The identity short-cut also gives 0 for two unset locations. When exactly one is unset, the
    // set one is greater, so (set, unset) gives 1.
    if (a.m_data == b.m_data) {
        return 0;
    }
    if (!a.isSet() || !b.isSet()) {
        return a.isSet() ? 1 : -1;
    }
    const U_LocationData& left = *a.m_data;
    const U_LocationData& right = *b.m_data;
    // Different files decide the order on their own; line and column matter only within one file.
    if (!(left.file() == right.file())) {
        // First-interning order of the full paths stands in for the order of
        // their handles' addresses.
        return left.file() < right.file() ? -1 : 1;
    }
    return comparePositions(left, right);
}

bool U_locationLess(const U_Location& a, const U_Location& b) {
    // Tests for exactly -1, which works because U_compareLocations returns only -1, 0 or 1.
    return U_compareLocations(a, b) == -1;
}

bool U_locationEquivalent(const U_Location& a, const U_Location& b) {
    return U_compareLocations(a, b) == 0;
}

int U_compareLocationsByName(const U_Location& a, const U_Location& b) {
    // Follows the same steps as U_compareLocations except at the step for different files.
    if (a.m_data == b.m_data) {
        return 0;
    }
    if (!a.isSet() || !b.isSet()) {
        return a.isSet() ? 1 : -1;
    }
    const U_LocationData& left = *a.m_data;
    const U_LocationData& right = *b.m_data;
    if (!(left.file() == right.file())) {
        // strcmp compares as unsigned bytes, as the standard string does.
        int order = std::strcmp(left.file().fullPathHandle().c_str(),
                                right.file().fullPathHandle().c_str());
        if (order == 0) {
            // Two distinct paths that agree up to a NUL byte.
            order = left.file() < right.file() ? -1 : 1;
        }
        // strcmp may return any negative or positive value; it is folded to -1 or 1.
        return order < 0 ? -1 : 1;
    }
    return comparePositions(left, right);
}

const U_Location& U_outermostLocation(const U_Location& location) {
    if (!location.isSet()) {
        return location;
    }
    // Walks by pointers into each data object's include part, so no reference count changes. For
    // c.h included from b.h, which is included from a.cpp, the loop stops at the a.cpp position,
    // where inclLocIfAny gives null.
    const U_Location* at = &location;
    while (const U_Location* outer = at->inclLocIfAny()) {
        at = outer;
    }
    return *at;
}
