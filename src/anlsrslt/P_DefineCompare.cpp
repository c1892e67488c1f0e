#include "anlsrslt/P_DefineCompare.h"

#include <cstdint>

#include "util/U_InternName.h"

bool P_DefineCompare::less(const P_Define& a, const P_Define& b) {
    if (a.file() != b.file()) {
        // The file's canonical-path handle, in the order of its first
        // interning (U_Filename's order, kept by the proxy), stands in for
        // the handle's address.
        const std::uint64_t fileA = a.file()->fileOrder();
        const std::uint64_t fileB = b.file()->fileOrder();
        if (fileA != fileB) {
            return fileA < fileB;
        }
    }
    if (a.line() != b.line()) {
        return a.line() < b.line();
    }
    if (a.type() != b.type()) {
        // First interning stands in for pointer order.
        return internedOrdinal(a.type()) < internedOrdinal(b.type());
    }
    if (a.kind() != b.kind()) {
        return a.kind() < b.kind();
    }
    if (a.flag() != b.flag()) {
        return a.flag() < b.flag();
    }
    if (a.nameSpace() != b.nameSpace()) {
        return a.nameSpace() < b.nameSpace();
    }
    if (a.category() != b.category()) {
        return a.category() < b.category();
    }
    if (a.linkage() != b.linkage()) {
        return a.linkage() < b.linkage();
    }
    return a.attributes() < b.attributes();
}

bool P_eraseDefineByIdentity(P_DefineSet& set, const P_Define& def) {
    U_RefPtr<P_Define> key(const_cast<P_Define*>(&def));
    auto [first, last] = set.equal_range(key);
    for (auto it = first; it != last; ++it) {
        if (it->pointer() == &def) {
            set.erase(it);
            return true;
        }
    }
    return false;
}
