#include "messages/M_DiagnosticOrder.h"

#include <cstdint>
#include <string_view>

namespace {

int compareTexts(std::string_view a, std::string_view b) {
    const int result = a.compare(b);
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

// The canonical path text of a file, up to its first NUL byte as the file's
// text is read everywhere else.
std::string_view pathText(const U_Filename& file) {
    return file.fullPathHandle().c_str();
}

// Message number (signed), parameter count, then the parameters' texts.
int compareContents(const M_Diagnostic& a, const M_Diagnostic& b) {
    int result = compareValues(static_cast<std::int32_t>(a.messageNumber()),
                               static_cast<std::int32_t>(b.messageNumber()));
    if (result != 0) {
        return result;
    }
    result = compareValues(a.paramCount(), b.paramCount());
    for (int index = 0; result == 0 && index < a.paramCount(); ++index) {
        result = compareValues(a.param(index)->toString(), b.param(index)->toString());
    }
    return result;
}

}  // namespace

int compareValues(int a, int b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

int compareValues(const std::string& a, const std::string& b) {
    return compareTexts(a, b);
}

int compareDiagnostics(const U_RefPtr<M_Diagnostic>& a, const U_RefPtr<M_Diagnostic>& b) {
    const int result = U_compareLocations(a->location(), b->location());
    return result != 0 ? result : compareContents(*a, *b);
}

int compareDiagnosticsInSourceOrder(const U_RefPtr<M_Diagnostic>& a,
                                    const U_RefPtr<M_Diagnostic>& b) {
    const U_Location& locationA = a->location();
    const U_Location& locationB = b->location();
    if (!locationA.isSet() || !locationB.isSet()) {
        if (locationA.isSet() != locationB.isSet()) {
            return locationA.isSet() ? 1 : -1;
        }
        return compareContents(*a, *b);
    }
    int result =
        compareValues(U_outermostLocation(locationA).line(), U_outermostLocation(locationB).line());
    if (result != 0) {
        return result;
    }
    const bool includedA = locationA.hasInclLoc();
    const bool includedB = locationB.hasInclLoc();
    if (includedA != includedB) {
        return includedA ? 1 : -1;
    }
    if (includedA) {
        result = compareTexts(pathText(locationA.file()), pathText(locationB.file()));
        if (result != 0) {
            return result;
        }
    }
    result = compareValues(locationA.line(), locationB.line());
    if (result == 0) {
        result = compareValues(locationA.column(), locationB.column());
    }
    if (result == 0) {
        result = compareContents(*a, *b);
    }
    if (result == 0 && !includedA) {
        // Two primary-file positions that agree in everything above are still
        // two diagnostics when their files differ; without this key one of
        // them would be dropped as a duplicate.
        result = compareTexts(pathText(locationA.file()), pathText(locationB.file()));
    }
    return result;
}

bool diagnosticBeforeInSourceOrder(const U_RefPtr<M_Diagnostic>& a,
                                   const U_RefPtr<M_Diagnostic>& b) {
    return compareDiagnosticsInSourceOrder(a, b) == -1;
}

bool diagnosticsSameInSourceOrder(const U_RefPtr<M_Diagnostic>& a,
                                  const U_RefPtr<M_Diagnostic>& b) {
    return compareDiagnosticsInSourceOrder(a, b) == 0;
}
