#pragma once

#include <string>
#include <vector>

#include "util/U_EntityDisplayName.h"
#include "util/U_Ref.h"

class M_Diagnostic;
class M_ParamEntityType;
class M_ParamListType;
class M_ParamMsgListType;
class M_ParamStringType;

// A visitor over the four kinds of diagnostic parameter. M_ParamType::accept
// calls exactly one operation, the one of the parameter's own kind, with the
// parameter itself.
class M_ParamVisitor {
public:
    virtual ~M_ParamVisitor() = default;

    virtual void visitMsgList(const M_ParamMsgListType& parameter) = 0;
    virtual void visitList(const M_ParamListType& parameter) = 0;
    virtual void visitEntity(const M_ParamEntityType& parameter) = 0;
    virtual void visitString(const M_ParamStringType& parameter) = 0;
};

// One parameter of a diagnostic: a value that the message text inserts at one
// of its numbered places. Created with new and held at once by a
// U_RefPtr<M_ParamType> in the diagnostic's parameter list; never changed
// afterwards, so one parameter may be shared by several diagnostics (copies of
// a diagnostic share their parameters). Each kind is its own class, and the
// dynamic type is part of the interface: a message list is recognised by its
// class.
class M_ParamType : public U_Ref {
public:
    ~M_ParamType() override = 0;

    // The parameter as one text, inserted into message texts and compared by
    // the equality and the orders of diagnostics. The base gives "".
    virtual std::string toString() const;
    // The text that toString gives, when the parameter holds it as it is
    // (a plain text); null otherwise. Lets the orders compare without
    // building texts.
    virtual const std::string* plainText() const { return nullptr; }
    // The texts of a list of texts; null for the other kinds. Two lists with
    // equal texts give equal toString texts.
    virtual const std::vector<std::string>* listTexts() const { return nullptr; }

    // Calls the visitor's operation for this parameter's kind with itself.
    virtual void accept(M_ParamVisitor& visitor) const = 0;

protected:
    M_ParamType() = default;
    M_ParamType(const M_ParamType&) = default;
    M_ParamType& operator=(const M_ParamType&) = default;
};

// A plain text.
class M_ParamStringType : public M_ParamType {
public:
    explicit M_ParamStringType(const std::string& value) : m_value(value) {}
    M_ParamStringType(const M_ParamStringType&) = default;
    M_ParamStringType& operator=(const M_ParamStringType&) = default;

    const std::string& value() const { return m_value; }

    // The text itself.
    std::string toString() const override;
    const std::string* plainText() const override { return &m_value; }
    void accept(M_ParamVisitor& visitor) const override;

private:
    std::string m_value;
};

// A named program entity, shown through its display name. The flag selects
// which two of the display name's texts are shown.
class M_ParamEntityType : public M_ParamType {
public:
    // Takes a counted reference to entity (which may be unset).
    M_ParamEntityType(const U_RefPtr<U_EntityDisplayName>& entity, bool flag)
        : m_entity(entity), m_flag(flag) {}
    M_ParamEntityType(const M_ParamEntityType&) = default;
    // Counts the new display name before it releases the old one.
    M_ParamEntityType& operator=(const M_ParamEntityType&) = default;

    const U_RefPtr<U_EntityDisplayName>& entity() const { return m_entity; }
    bool flag() const { return m_flag; }

    // "Entity={", two texts of the display name separated by ",", "}": the
    // first and third with the flag clear, the second and fourth with it set.
    // An unset display name shows two empty texts.
    std::string toString() const override;
    void accept(M_ParamVisitor& visitor) const override;

private:
    U_RefPtr<U_EntityDisplayName> m_entity;
    bool m_flag;
};

// A list of texts, in the order given.
class M_ParamListType : public M_ParamType {
public:
    explicit M_ParamListType(const std::vector<std::string>& values) : m_values(values) {}
    M_ParamListType(const M_ParamListType&) = default;
    M_ParamListType& operator=(const M_ParamListType&) = default;

    const std::vector<std::string>& values() const { return m_values; }

    // "List={", the values joined by "," (no blank), "}".
    std::string toString() const override;
    const std::vector<std::string>* listTexts() const override { return &m_values; }
    void accept(M_ParamVisitor& visitor) const override;

private:
    std::vector<std::string> m_values;
};

// A list of sub-diagnostics, in the order given. Holds a counted reference to
// each, so a sub-diagnostic lives as long as any list that holds it. A
// diagnostic must not be put into its own lists, directly or through others.
class M_ParamMsgListType : public M_ParamType {
public:
    explicit M_ParamMsgListType(const std::vector<U_RefPtr<M_Diagnostic>>& diagnostics);
    M_ParamMsgListType(const M_ParamMsgListType& other);
    M_ParamMsgListType& operator=(const M_ParamMsgListType& other);
    // Releases the sub-diagnostics without recursing into their own lists, so
    // that deeply nested lists do not exhaust the stack.
    ~M_ParamMsgListType() override;

    const std::vector<U_RefPtr<M_Diagnostic>>& diagnostics() const { return m_diagnostics; }

    // "MsgList={", the sub-diagnostics' debug texts (M_Diagnostic::toString)
    // joined by " ; ", "}".
    std::string toString() const override;
    void accept(M_ParamVisitor& visitor) const override;

private:
    std::vector<U_RefPtr<M_Diagnostic>> m_diagnostics;
};

// A new list holding one counted copy of diagnostic; what a single
// sub-diagnostic parameter is built from.
std::vector<U_RefPtr<M_Diagnostic>> makeDiagnosticList(const U_RefPtr<M_Diagnostic>& diagnostic);
