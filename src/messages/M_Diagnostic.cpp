/*
 * Builds and compares diagnostics: each addParam overload wraps its value in a new parameter
 * object that append stores at the end of the list. Copying and assignment share those objects
 * between diagnostics, and parameters leaving a diagnostic are handed to
 * U_releaseWithoutRecursion. Equality renders parameters to text, and toString hands the debug
 * text to appendDiagnosticText.
 */
#include "messages/M_Diagnostic.h"

#include "app/QL_TextConversion.h"
#include "messages/M_DiagnosticText.h"
#include "util/U_DeferredRelease.h"
#include "util/U_StringUtils.h"

M_Diagnostic::M_Diagnostic() = default;

M_Diagnostic::M_Diagnostic(std::uint32_t messageNumber) : m_messageNumber(messageNumber) {}

M_Diagnostic::M_Diagnostic(std::uint32_t messageNumber, const U_Location& location)
    : m_messageNumber(messageNumber), m_location(location) {}

// The vector is copied, so both diagnostics hold handles to the same parameter objects, yet a
// parameter added to one later does not appear in the other.
M_Diagnostic::M_Diagnostic(const M_Diagnostic& other)
    : U_Ref(other),
      m_messageNumber(other.m_messageNumber),
      m_location(other.m_location),
      m_params(other.m_params),
      m_hiddenByPragma(other.m_hiddenByPragma),
      m_hiddenByUser(other.m_hiddenByUser),
      m_hidden(other.m_hidden),
      m_alwaysReported(other.m_alwaysReported) {}

M_Diagnostic& M_Diagnostic::operator=(const M_Diagnostic& other) {
    if (this == &other) {
        return *this;
    }
    m_messageNumber = other.m_messageNumber;
    m_location = other.m_location;
    // The new parameters are counted before the old ones are released.
    Params old(other.m_params);
    // After the swap, old holds this diagnostic's former parameters, which the loop below
    // releases.
    old.swap(m_params);
    for (U_RefPtr<M_ParamType>& parameter : old) {
        U_releaseWithoutRecursion(parameter);
    }
    m_hiddenByPragma = other.m_hiddenByPragma;
    m_hiddenByUser = other.m_hiddenByUser;
    m_hidden = other.m_hidden;
    m_alwaysReported = other.m_alwaysReported;
    return *this;
}

M_Diagnostic::~M_Diagnostic() {
    for (U_RefPtr<M_ParamType>& parameter : m_params) {
        U_releaseWithoutRecursion(parameter);
    }
}

void M_Diagnostic::append(M_ParamType* parameter) {
    // append is the only path into m_params; each addParam passes a freshly created object, so no
    // stored handle is unset.
    m_params.emplace_back(parameter);
}

void M_Diagnostic::addParam(const std::string& text) {
    append(new M_ParamStringType(text));
}

void M_Diagnostic::addParam(const char* text) {
    // A null pointer gives an empty text parameter, not a missing parameter.
    append(new M_ParamStringType(text != nullptr ? std::string(text) : std::string()));
}

void M_Diagnostic::addParam(const U_String& text) {
    append(new M_ParamStringType(fromInternalEncoding(text, kEncodingEuc)));
}

void M_Diagnostic::addParam(const U_Filename& file) {
    append(new M_ParamStringType(diagnosticFilenameText(file)));
}

void M_Diagnostic::addParam(int value) {
    append(new M_ParamStringType(U_intToString(value)));
}

void M_Diagnostic::addParam(const U_RefPtr<U_EntityDisplayName>& entity, const bool& flag) {
    append(new M_ParamEntityType(entity, flag));
}

void M_Diagnostic::addParam(const std::vector<std::string>& values) {
    append(new M_ParamListType(values));
}

void M_Diagnostic::addParam(const std::vector<U_RefPtr<M_Diagnostic>>& diagnostics) {
    append(new M_ParamMsgListType(diagnostics));
}

void M_Diagnostic::addParam(const U_RefPtr<M_Diagnostic>& diagnostic) {
    // Wrapped by makeDiagnosticList into a list parameter, so hasSubDiagnostics sees it like any
    // other message list.
    append(new M_ParamMsgListType(makeDiagnosticList(diagnostic)));
}

bool M_Diagnostic::hasSubDiagnostics() const {
    for (const U_RefPtr<M_ParamType>& parameter : m_params) {
        // Parameters of other kinds yield null from dynamic_cast and are skipped; a list with no
        // diagnostics does not count.
        const auto* list = dynamic_cast<const M_ParamMsgListType*>(parameter.pointer());
        if (list != nullptr && !list->diagnostics().empty()) {
            return true;
        }
    }
    return false;
}

bool M_Diagnostic::operator==(const M_Diagnostic& other) const {
    // The cheap fields and the parameter count are checked first; parameters are rendered only
    // when all of these agree.
    if (!U_locationEquivalent(m_location, other.m_location) ||
        m_messageNumber != other.m_messageNumber || m_hiddenByPragma != other.m_hiddenByPragma ||
        m_hiddenByUser != other.m_hiddenByUser || m_hidden != other.m_hidden ||
        m_alwaysReported != other.m_alwaysReported || m_params.size() != other.m_params.size()) {
        return false;
    }
    for (std::size_t index = 0; index < m_params.size(); ++index) {
        if (m_params[index]->toString() != other.m_params[index]->toString()) {
            return false;
        }
    }
    return true;
}

std::string M_Diagnostic::toString() const {
    std::string text;
    appendDiagnosticText(text, *this);
    return text;
}
