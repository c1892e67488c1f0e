/*
 * Implements the text forms and the visitor dispatch of the four parameter kinds, and the
 * reference handling of message lists. Each accept forwards to the visitor operation named after
 * its own class, so adding a kind means adding a visitor operation. A message list holds counted
 * references to its sub-diagnostics: copying copies those references, while assignment and
 * destruction hand each old one to U_releaseWithoutRecursion.
 */
#include "messages/M_ParamType.h"

#include "messages/M_Diagnostic.h"
#include "messages/M_DiagnosticText.h"
#include "util/U_DeferredRelease.h"

// The destructor is pure, yet a derived destructor still calls it, so it needs this definition.
M_ParamType::~M_ParamType() = default;

std::string M_ParamType::toString() const {
    return std::string();
}

std::string M_ParamStringType::toString() const {
    return m_value;
}

void M_ParamStringType::accept(M_ParamVisitor& visitor) const {
    visitor.visitString(*this);
}

std::string M_ParamEntityType::toString() const {
    std::string text = "Entity={";
    // Unset, the text is "Entity={,}"; set with the flag clear, it is "Entity={" + displayText1 +
    // "," + displayText3 + "}".
    if (m_entity.isSet()) {
        text += m_flag ? m_entity->displayText2() : m_entity->displayText1();
        text += ',';
        text += m_flag ? m_entity->displayText4() : m_entity->displayText3();
    } else {
        text += ',';
    }
    text += '}';
    return text;
}

void M_ParamEntityType::accept(M_ParamVisitor& visitor) const {
    visitor.visitEntity(*this);
}

std::string M_ParamListType::toString() const {
    std::string text = "List={";
    // The comma goes before every value but the first: {"a", "b"} gives "List={a,b}" and an empty
    // list gives "List={}".
    for (std::size_t index = 0; index < m_values.size(); ++index) {
        if (index > 0) {
            text += ',';
        }
        text += m_values[index];
    }
    text += '}';
    return text;
}

void M_ParamListType::accept(M_ParamVisitor& visitor) const {
    visitor.visitList(*this);
}

M_ParamMsgListType::M_ParamMsgListType(const std::vector<U_RefPtr<M_Diagnostic>>& diagnostics)
    : m_diagnostics(diagnostics) {}

M_ParamMsgListType::M_ParamMsgListType(const M_ParamMsgListType& other)
    : M_ParamType(other), m_diagnostics(other.m_diagnostics) {}

M_ParamMsgListType& M_ParamMsgListType::operator=(const M_ParamMsgListType& other) {
    if (this != &other) {
        // The copy counts the new diagnostics before the old ones go.
        std::vector<U_RefPtr<M_Diagnostic>> old(other.m_diagnostics);
        // After the swap this object holds the new references and old holds the previous ones,
        // which the loop below releases.
        old.swap(m_diagnostics);
        for (U_RefPtr<M_Diagnostic>& diagnostic : old) {
            U_releaseWithoutRecursion(diagnostic);
        }
    }
    return *this;
}

M_ParamMsgListType::~M_ParamMsgListType() {
    for (U_RefPtr<M_Diagnostic>& diagnostic : m_diagnostics) {
        U_releaseWithoutRecursion(diagnostic);
    }
}

std::string M_ParamMsgListType::toString() const {
    std::string text;
    // Appends into an empty text, so the result is only the list's own text.
    appendMessageListText(text, *this);
    return text;
}

void M_ParamMsgListType::accept(M_ParamVisitor& visitor) const {
    visitor.visitMsgList(*this);
}

std::vector<U_RefPtr<M_Diagnostic>> makeDiagnosticList(const U_RefPtr<M_Diagnostic>& diagnostic) {
    // A vector of size one copies the reference, so the diagnostic gains one count that the list
    // later releases.
    return std::vector<U_RefPtr<M_Diagnostic>>(1, diagnostic);
}
