/*
 * Tests the four message parameter kinds: string, list, entity and message list. The tests cover
 * rendering with toString, visitor dispatch through accept, copy assignment, and reference
 * counting of the diagnostics that a message list holds. KindRecorder logs which visit operation
 * ran and on which object. displayName wraps NumberedDisplayName so that entity renderings can
 * show which display texts were chosen.
 */
#include "messages/M_ParamType.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MessagesTestSupport.h"
#include "messages/M_Diagnostic.h"

namespace {

// Records which operation accept called, and with what.
class KindRecorder : public M_ParamVisitor {
public:
    void visitMsgList(const M_ParamMsgListType& parameter) override { seen("msglist", parameter); }
    void visitList(const M_ParamListType& parameter) override { seen("list", parameter); }
    void visitEntity(const M_ParamEntityType& parameter) override { seen("entity", parameter); }
    void visitString(const M_ParamStringType& parameter) override { seen("string", parameter); }

    // Names of the visits, in call order, separated by single spaces.
    std::string kinds;
    // Address of the last visited parameter, used to check that accept passes the object itself.
    const M_ParamType* last = nullptr;

private:
    // The first name goes in without a leading space.
    void seen(const char* kind, const M_ParamType& parameter) {
        kinds += kinds.empty() ? kind : std::string(" ") + kind;
        last = &parameter;
    }
};

U_RefPtr<U_EntityDisplayName> displayName(const std::string& text) {
    return new NumberedDisplayName(text);
}

// The display name built from one text: every rendering is that text.
class SingleTextDisplayName : public U_EntityDisplayName {
public:
    std::string displayText1() const override { return "x"; }
    std::string displayText2() const override { return "x"; }
    std::string displayText3() const override { return "x"; }
    std::string displayText4() const override { return "x"; }
    std::string displayText5() const override { return "x"; }
};

TEST(M_ParamTypeTest, RendersEachKindAsOneText) {
    const U_Filename file = fileNamed("/p/f.c");
    // The first diagnostic has a location and one parameter. The second has a default location,
    // which renders as "nofile.cc:0". The message list joins the two with " ; ".
    std::vector<U_RefPtr<M_Diagnostic>> two = {diagnosticWith(3, at(file, 1, 2), {"a"}),
                                               diagnosticWith(4, U_Location())};
    // List items are joined by commas without spaces, and commas or brackets inside an item pass
    // through unchanged. With the flag false an entity renders the texts ending in 1 and 3, and
    // with it true those ending in 2 and 4. A null display name renders two empty texts.
    struct Case {
        U_RefPtr<M_ParamType> parameter;
        const char* text;
    } cases[] = {
        {new M_ParamStringType(""), ""},
        {new M_ParamStringType("std::map<int, std::pair<A, B>>::operator[]"),
         "std::map<int, std::pair<A, B>>::operator[]"},
        {new M_ParamListType({}), "List={}"},
        {new M_ParamListType({"vector<int, alloc>"}), "List={vector<int, alloc>}"},
        {new M_ParamListType({"a", "b", "c"}), "List={a,b,c}"},
        {new M_ParamEntityType(displayName("Outer::Inner"), false),
         "Entity={Outer::Inner1,Outer::Inner3}"},
        {new M_ParamEntityType(displayName("Outer::Inner"), true),
         "Entity={Outer::Inner2,Outer::Inner4}"},
        {new M_ParamEntityType(new SingleTextDisplayName, true), "Entity={x,x}"},
        {new M_ParamEntityType(new SingleTextDisplayName, false), "Entity={x,x}"},
        {new M_ParamEntityType(U_RefPtr<U_EntityDisplayName>(), false), "Entity={,}"},
        {new M_ParamMsgListType({}), "MsgList={}"},
        {new M_ParamMsgListType(two),
         "MsgList={/p/f.c:1:2: Msg=3 #params=1 {a} ; nofile.cc:0: Msg=4 #params=0}"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.parameter->toString(), c.text);
    }
}

TEST(M_ParamTypeTest, AcceptCallsTheOperationOfItsOwnKind) {
    const U_RefPtr<M_ParamType> parameters[] = {
        new M_ParamMsgListType({}), new M_ParamListType({"a"}),
        new M_ParamEntityType(displayName("e"), false), new M_ParamStringType("s")};
    KindRecorder recorder;
    for (const U_RefPtr<M_ParamType>& parameter : parameters) {
        parameter->accept(recorder);
        // The visitor receives the very parameter that accept was called on.
        EXPECT_EQ(recorder.last, parameter.pointer());
    }
    EXPECT_EQ(recorder.kinds, "msglist list entity string");
}

TEST(M_ParamTypeTest, CopyAssigningAnEntityCarriesItsFlagAndDisplayName) {
    M_ParamEntityType target(displayName("T"), false);
    const M_ParamEntityType source(displayName("S"), true);
    target = source;
    EXPECT_TRUE(target.flag());
    // Assignment shares the source's display name object rather than building a new one.
    EXPECT_EQ(target.entity(), source.entity());
    EXPECT_EQ(target.toString(), "Entity={S2,S4}");
}

TEST(M_ParamTypeTest, MessageListKeepsItsDiagnosticsAlive) {
    U_RefPtr<M_ParamType> list;
    {
        std::vector<U_RefPtr<M_Diagnostic>> diagnostics = {diagnosticWith(7, U_Location(), {"p"})};
        list = new M_ParamMsgListType(diagnostics);
        // The local vector and the message list each hold one reference. Once the vector leaves
        // scope, the list alone keeps the diagnostic alive.
        EXPECT_EQ(diagnostics.front()->referenceCount(), 2u);
    }
    EXPECT_EQ(list->toString(), "MsgList={nofile.cc:0: Msg=7 #params=1 {p}}");
}

TEST(M_ParamTypeTest, MessageListAssignmentReplacesTheDiagnostics) {
    U_RefPtr<M_Diagnostic> first = diagnosticWith(1, U_Location());
    U_RefPtr<M_Diagnostic> second = diagnosticWith(2, U_Location());
    M_ParamMsgListType target({first});
    const M_ParamMsgListType source({second});
    target = source;
    const M_ParamMsgListType& self = target;
    // Self-assignment must leave the held diagnostics and their counts unchanged.
    target = self;
    // first is now held only by its local. second is held by its local, source and target, which
    // makes 3.
    EXPECT_EQ(first->referenceCount(), 1u);
    EXPECT_EQ(second->referenceCount(), 3u);
    EXPECT_EQ(target.toString(), "MsgList={nofile.cc:0: Msg=2 #params=0}");
}

TEST(M_ParamTypeTest, MakeDiagnosticListHoldsOneCountedCopy) {
    U_RefPtr<M_Diagnostic> diagnostic = diagnosticWith(5, U_Location());
    std::vector<U_RefPtr<M_Diagnostic>> list = makeDiagnosticList(diagnostic);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front(), diagnostic);
    // The vector's one element adds a single reference to the caller's.
    EXPECT_EQ(diagnostic->referenceCount(), 2u);
}

}  // namespace
