/*
 * Builds diagnostic handles and keeps the run's posted set. A P_Diagnostic pairs an M_Diagnostic
 * with a file proxy. The message constructor derives both from a file text, while the sharing
 * constructor takes the proxy from the diagnostic's location. postDiagnostic keys a process-wide
 * hash map by diagnostic content, so equal diagnostics share one handle that the map keeps alive.
 * The getters check the handle; the two appenders do not.
 */
#include "anlsrslt/P_Diagnostic.h"

#include <unordered_map>
#include <string>
#include <vector>

#include "anlsrslt/IncludeLocationMap.h"
#include "app/QL_TextConversion.h"
#include "app/U_FilenameConversions.h"
#include "messages/M_DiagnosticOrder.h"
#include "util/U_Assert.h"

namespace {

const char* const kUnit = "Diagnostic";

// Hashes the diagnostic's content, not the pointer. Diagnostics that compareDiagnostics finds
// equal must land in one bucket for the map lookup to find them.
struct PostedDiagnosticHash {
    std::size_t operator()(const U_RefPtr<M_Diagnostic>& diagnostic) const {
        return hashDiagnostic(*diagnostic);
    }
};

struct PostedDiagnosticEqual {
    bool operator()(const U_RefPtr<M_Diagnostic>& a, const U_RefPtr<M_Diagnostic>& b) const {
        return compareDiagnostics(a, b) == 0;
    }
};

// Each posted handle under its diagnostic. Only looked up, never walked, so
// its order does not matter.
using PostedDiagnostics = std::unordered_map<U_RefPtr<M_Diagnostic>, U_RefPtr<P_Diagnostic>,
                                             PostedDiagnosticHash, PostedDiagnosticEqual>;

// A function-local static: built on first use, it holds a reference to every posted handle until
// process exit.
PostedDiagnostics& postedDiagnostics() {
    static PostedDiagnostics diagnostics;
    return diagnostics;
}

}  // namespace

P_Diagnostic::P_Diagnostic(std::uint32_t message, const char* file, std::uint32_t line,
                           std::uint32_t column) {
    // The path built from the file text gives makeLocation its file, so the new diagnostic carries
    // that file's recorded location.
    const U_Filename path = U_Filename::fromPath(std::string(file));
    diagnostic = new M_Diagnostic(message, makeLocation(path, line, column));
    m_filename = FilenameProxy::get(fromInternalPath(toInternalEncoding(std::string(file), 4)));
    // Stops the process when no proxy came back for the converted text.
    U_CHECK("P_Diagnostic", 39, m_filename.isSet() && "Null string for object.");
}

P_Diagnostic::P_Diagnostic(U_RefPtr<M_Diagnostic> from) : diagnostic(std::move(from)) {
    // The proxy comes from the diagnostic's own location file, so that location must already be
    // set.
    m_filename = FilenameProxy::get(diagnostic->location().file());
}

P_Diagnostic::~P_Diagnostic() = default;

std::pair<P_Diagnostic*, bool> postDiagnostic(const U_RefPtr<M_Diagnostic>& diagnostic) {
    PostedDiagnostics& posted = postedDiagnostics();
    // Lookup before insertion means the first diagnostic posted wins. A later equal one gets the
    // existing handle and false, and is not stored itself.
    const auto found = posted.find(diagnostic);
    if (found != posted.end()) {
        return {found->second.pointer(), false};
    }
    // The handle is owned by a U_RefPtr before it goes into the map. After emplace the map's copy
    // keeps it alive, so the returned raw pointer stays valid.
    const U_RefPtr<P_Diagnostic> handle(new P_Diagnostic(diagnostic));
    posted.emplace(diagnostic, handle);
    return {handle.pointer(), true};
}

P_Diagnostic* P_createDiagnostic(std::uint32_t message, const char* file, std::uint32_t line) {
    // The overload without a column places the diagnostic at column 0.
    return new P_Diagnostic(message, file, line, 0);
}

P_Diagnostic* P_createDiagnostic(std::uint32_t message, const char* file, std::uint32_t line,
                                 std::uint32_t column) {
    return new P_Diagnostic(message, file, line, column);
}

const char* P_getDiagnosticFile(P_Diagnostic* diag) {
    U_CHECK(kUnit, 99, 0 != diag && "Dont dereference 0.");
    return diag->m_filename->getNameId();
}

std::uint32_t P_getDiagnosticMessageNumber(P_Diagnostic* diag) {
    U_CHECK(kUnit, 105, 0 != diag && "Dont dereference 0.");
    return diag->diagnostic->messageNumber();
}

std::uint32_t P_getDiagnosticLine(P_Diagnostic* diag) {
    U_CHECK(kUnit, 111, 0 != diag && "Don't dereference 0.");
    return static_cast<std::uint32_t>(diag->diagnostic->location().line());
}

std::uint32_t P_getDiagnosticColumn(P_Diagnostic* diag) {
    U_CHECK(kUnit, 117, 0 != diag && "Don't dereference 0.");
    return static_cast<std::uint32_t>(diag->diagnostic->location().column());
}

void P_addDiagnosticParam(P_Diagnostic* diag, const char* text) {
    diag->diagnostic->addParam(std::string(text));
}

void P_addDiagnosticSubDiagnostic(P_Diagnostic* diag, P_Diagnostic* sub) {
    // The one-element list copies sub's M_Diagnostic pointer. That adds a reference, so sub may be
    // destroyed afterwards without affecting the parameter.
    const std::vector<U_RefPtr<M_Diagnostic>> subs{sub->diagnostic};
    diag->diagnostic->addParam(subs);
}
