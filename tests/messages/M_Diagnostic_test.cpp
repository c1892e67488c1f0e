#include "messages/M_Diagnostic.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MessagesTestSupport.h"

namespace {

class M_DiagnosticTest : public MessagesTest {
protected:
    const U_Filename m_source = fileNamed("s.c");
    const U_Filename m_header = fileNamed("h.h");
    const U_Location m_includeSite = at(m_source, 10, 1);
};

TEST_F(M_DiagnosticTest, NewDiagnosticsStartEmpty) {
    const M_Diagnostic plain;
    const M_Diagnostic numbered(42);
    const M_Diagnostic located(42, m_includeSite);
    // All three constructors must start with no parameters and every hiding and reporting flag
    // off.
    for (const M_Diagnostic* diagnostic : {&plain, &numbered, &located}) {
        EXPECT_EQ(diagnostic->paramCount(), 0);
        EXPECT_FALSE(diagnostic->isHiddenByPragma() || diagnostic->isHiddenByUser() ||
                     diagnostic->isHidden() || diagnostic->isAlwaysReported());
    }
    EXPECT_EQ(plain.messageNumber(), 0u);
    EXPECT_FALSE(plain.location().isSet());
    EXPECT_EQ(numbered.messageNumber(), 42u);
    EXPECT_FALSE(numbered.location().isSet());
    EXPECT_EQ(located.location(), m_includeSite);
}

TEST_F(M_DiagnosticTest, DebugTextShowsLocationNumberParametersAndHiding) {
    const U_Location header = includedAt(m_includeSite, m_header, 3, 5);
    struct Case {
        std::function<void(M_Diagnostic&)> build;
        const char* text;
    } cases[] = {
        {[](M_Diagnostic&) {}, "h.h:3:5: Msg=42 #params=0"},
        {[](M_Diagnostic& d) { d.setLocation(U_Location()); }, "nofile.cc:0: Msg=42 #params=0"},
        {[&](M_Diagnostic& d) { d.setLocation(at(m_source, 7, 0)); }, "s.c:7: Msg=42 #params=0"},
        {[&](M_Diagnostic& d) { d.setLocation(at(m_source, 7, -3)); }, "s.c:7: Msg=42 #params=0"},
        {[](M_Diagnostic& d) { d.addParam("x"); }, "h.h:3:5: Msg=42 #params=1 {x}"},
        {[](M_Diagnostic& d) {
             d.addParam("a");
             d.addParam(std::vector<std::string>{"b", "c"});
             d.addParam(-7);
         },
         "h.h:3:5: Msg=42 #params=3 {a, List={b,c}, -7}"},
        {[](M_Diagnostic& d) { d.setHiddenByPragma(true); },
         "h.h:3:5: Msg=42 #params=0 hidden by pragma"},
        {[](M_Diagnostic& d) { d.setHiddenByUser(true); },
         "h.h:3:5: Msg=42 #params=0 hidden by user"},
        {[](M_Diagnostic& d) {
             d.setHiddenByPragma(true);
             d.setHiddenByUser(true);
         },
         "h.h:3:5: Msg=42 #params=0 hidden by pragma, user"},
        {[](M_Diagnostic& d) {
             d.setHidden(true);
             d.setReportedAlways(true);
         },
         "h.h:3:5: Msg=42 #params=0"},
        {[&](M_Diagnostic& d) { d.setLocation(header.withHLLoc(fileNamed("gen.y"), 88)); },
         "gen.y:88:5: Msg=42 #params=0"},
    };
    for (const Case& c : cases) {
        // A fresh diagnostic per case keeps one case's changes out of the next.
        M_Diagnostic diagnostic(42, header);
        c.build(diagnostic);
        EXPECT_EQ(diagnostic.toString(), c.text);
    }
}

TEST_F(M_DiagnosticTest, MessageNumbersAboveTheSignedRangeShowNegative) {
    // 0xFFFFFFFE read as a signed 32-bit number is -2.
    EXPECT_EQ(M_Diagnostic(0xFFFFFFFEu).toString(), "nofile.cc:0: Msg=-2 #params=0");
}

TEST_F(M_DiagnosticTest, DebugWordsAddTheIncludeAndInstantiationChains) {
    // With these debug words, each include level prints its include site as a nested "incl {...}",
    // and an instantiation adds "inst {...}".
    installOptions({"-debug", "showInclLoc", "-debug", "showInstLoc"});
    const U_Location outer = at(fileNamed("main.cc"), 2, 0);
    const U_Location middle = includedAt(outer, m_source, 10, 1);
    const U_Location header = includedAt(middle, m_header, 3, 5);
    const U_Location instantiated =
        header.withInstFromLoc(at(fileNamed("tpl.h"), 30, 4), new NumberedDisplayName("f<int>"));

    // Only one include level here, since m_includeSite is itself a plain location in s.c. Inside a
    // chain a column of 0 is still printed (main.cc:2:0), unlike on the diagnostic's own location.
    M_Diagnostic example(42, includedAt(m_includeSite, m_header, 3, 5));
    example.addParam("x");
    example.setHiddenByUser(true);
    EXPECT_EQ(example.toString(),
              "h.h:3:5: Msg=42 #params=1 {x} hidden by user incl {s.c:10:1: Msg=1599 #params=0}");

    EXPECT_EQ(M_Diagnostic(1, instantiated).toString(),
              "h.h:3:5: Msg=1 #params=0"
              " incl {s.c:10:1: Msg=1599 #params=0 incl {main.cc:2:0: Msg=1599 #params=0}}"
              " inst {tpl.h:30:4: Msg=1597 #params=0}");
    // Without a location, no chain text is added even with the debug words on.
    EXPECT_EQ(M_Diagnostic(1).toString(), "nofile.cc:0: Msg=1 #params=0");
}

TEST_F(M_DiagnosticTest, FilesShowAsWrittenWhenExpandfilenamesIsOff) {
    // The file carries an expanded path and the path as written. Turning off -expandfilenames
    // switches both the location and a file parameter to the written form.
    const U_Filename file = fileNamed("/work/src/a.c", "src/a.c");
    M_Diagnostic expanded(1, at(file, 4, 0));
    expanded.addParam(file);
    EXPECT_EQ(expanded.toString(), "/work/src/a.c:4: Msg=1 #params=1 {/work/src/a.c}");

    installOptions({"-expandfilenames-"});
    M_Diagnostic asWritten(1, at(file, 4, 0));
    asWritten.addParam(file);
    EXPECT_EQ(asWritten.toString(), "src/a.c:4: Msg=1 #params=1 {src/a.c}");
}

// std::string, const char*, U_String and int all become string parameters, the int written in
// decimal. A vector of strings becomes a list. A vector of diagnostics and a single diagnostic
// both become message lists.
TEST_F(M_DiagnosticTest, AddParamMakesTheKindOfItsArgument) {
    M_Diagnostic diagnostic(1);
    U_RefPtr<M_Diagnostic> sub = diagnosticWith(2, U_Location());
    diagnostic.addParam(std::string("std::string"));
    diagnostic.addParam("operator std::vector<T, A>");
    diagnostic.addParam(U_String("\xB4\xC1\xBB\xFA"));
    diagnostic.addParam(2147483647);
    diagnostic.addParam(U_RefPtr<U_EntityDisplayName>(new NumberedDisplayName("e")), true);
    diagnostic.addParam(std::vector<std::string>{"a"});
    diagnostic.addParam(std::vector<U_RefPtr<M_Diagnostic>>{sub, sub});
    diagnostic.addParam(sub);

    const char* kinds[] = {"string", "string", "string",  "string",
                           "entity", "list",   "msglist", "msglist"};
    const char* texts[] = {"std::string",
                           "operator std::vector<T, A>",
                           "\xB4\xC1\xBB\xFA",
                           "2147483647",
                           "Entity={e2,e4}",
                           "List={a}",
                           "MsgList={nofile.cc:0: Msg=2 #params=0 ; nofile.cc:0: Msg=2 #params=0}",
                           "MsgList={nofile.cc:0: Msg=2 #params=0}"};
    ASSERT_EQ(diagnostic.paramCount(), 8);
    for (int index = 0; index < diagnostic.paramCount(); ++index) {
        const M_ParamType* parameter = diagnostic.param(index).pointer();
        // The dynamic_cast chain names the concrete parameter class; "?" marks any other kind.
        const char* kind = dynamic_cast<const M_ParamStringType*>(parameter)    ? "string"
                           : dynamic_cast<const M_ParamEntityType*>(parameter)  ? "entity"
                           : dynamic_cast<const M_ParamListType*>(parameter)    ? "list"
                           : dynamic_cast<const M_ParamMsgListType*>(parameter) ? "msglist"
                                                                                : "?";
        EXPECT_STREQ(kind, kinds[index]) << index;
        EXPECT_EQ(parameter->toString(), texts[index]) << index;
    }
    // sub is held once by the local, twice by the first message list and once by the second: 4
    // references.
    EXPECT_EQ(sub->referenceCount(), 4u);
}

TEST_F(M_DiagnosticTest, HasSubDiagnosticsOnlyForANonEmptyMessageList) {
    M_Diagnostic none(1);
    EXPECT_FALSE(none.hasSubDiagnostics());
    none.addParam("x");
    // A string and an empty message list add no sub-diagnostics; only a non-empty message list
    // does.
    none.addParam(std::vector<U_RefPtr<M_Diagnostic>>{});
    EXPECT_FALSE(none.hasSubDiagnostics());
    none.addParam(diagnosticWith(2, U_Location()));
    EXPECT_TRUE(none.hasSubDiagnostics());
}

TEST_F(M_DiagnosticTest, EqualityComparesEveryFieldButHowParametersWereMade) {
    const U_Filename file = fileNamed("/eq/a.c");
    const auto base = [&] {
        M_Diagnostic diagnostic(9, at(file, 3, 4));
        diagnostic.addParam(7);
        return diagnostic;
    };
    struct Case {
        std::function<void(M_Diagnostic&)> change;
        bool equal;
    } cases[] = {
        {[](M_Diagnostic&) {}, true},
        {[&](M_Diagnostic& d) {
             // Parameters compare by their text, so int 7 and string "7" are equal, while 70 is
             // not. An extra empty string changes the count, and each flag on its own breaks
             // equality.
             d = M_Diagnostic(9, at(file, 3, 4));
             d.addParam("7");
         },
         true},
        {[&](M_Diagnostic& d) { d.setLocation(at(file, 3, 5)); }, false},
        {[&](M_Diagnostic& d) { d.setLocation(U_Location()); }, false},
        {[&](M_Diagnostic& d) {
             d = M_Diagnostic(8, at(file, 3, 4));
             d.addParam(7);
         },
         false},
        {[](M_Diagnostic& d) { d.setHiddenByPragma(true); }, false},
        {[](M_Diagnostic& d) { d.setHiddenByUser(true); }, false},
        {[](M_Diagnostic& d) { d.setHidden(true); }, false},
        {[](M_Diagnostic& d) { d.setReportedAlways(true); }, false},
        {[](M_Diagnostic& d) { d.addParam(""); }, false},
        {[&](M_Diagnostic& d) {
             d = M_Diagnostic(9, at(file, 3, 4));
             d.addParam(70);
         },
         false},
    };
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        M_Diagnostic changed = base();
        cases[index].change(changed);
        // Both operand orders are checked so the comparison stays symmetric.
        EXPECT_EQ(base() == changed, cases[index].equal) << index;
        EXPECT_EQ(changed == base(), cases[index].equal) << index;
    }
}

TEST_F(M_DiagnosticTest, CopySharesParametersButNotTheirVector) {
    M_Diagnostic original(3, m_includeSite);
    original.addParam("a");
    original.setHiddenByUser(true);
    M_Diagnostic copy(original);
    // The copy holds the same parameter objects, so parameter 0 has two references. Its own vector
    // lets it grow without changing the original.
    EXPECT_EQ(copy.param(0), original.param(0));
    EXPECT_EQ(copy.location(), original.location());
    EXPECT_TRUE(copy.isHiddenByUser());
    copy.addParam("b");
    EXPECT_EQ(original.paramCount(), 1);
    EXPECT_EQ(copy.paramCount(), 2);
    EXPECT_EQ(original.param(0)->referenceCount(), 2u);
}

TEST_F(M_DiagnosticTest, AssignmentLeavesExactlyTheSourcesParameters) {
    M_Diagnostic source(5, m_includeSite);
    source.addParam("only");
    source.setReportedAlways(true);
    M_Diagnostic target(6);
    target.addParam("x");
    target.addParam("y");
    target.addParam("z");
    // old keeps target's first parameter alive, so its count shows that assignment released
    // target's own reference, leaving only old's.
    U_RefPtr<M_ParamType> old = target.param(0);
    target = source;
    EXPECT_EQ(target.paramCount(), 1);
    EXPECT_EQ(target.param(0), source.param(0));
    EXPECT_EQ(old->referenceCount(), 1u);
    EXPECT_TRUE(target == source);

    const M_Diagnostic& self = target;
    // Self-assignment through a reference must keep the diagnostic whole, parameters and location
    // included.
    target = self;
    EXPECT_EQ(target.toString(), "s.c:10:1: Msg=5 #params=1 {only}");
}

TEST_F(M_DiagnosticTest, DeeplyNestedSubDiagnosticsPrintAndReleaseWithoutExhaustingTheStack) {
    // 300000 levels: each outer level adds the 39-character step plus a closing "}}", and the
    // innermost prints 28 characters. That gives 299999 × 41 + 28 = 12299987 characters.
    constexpr int kDepth = 300000;
    U_RefPtr<M_Diagnostic> inner = diagnosticWith(1, U_Location());
    for (int depth = 1; depth < kDepth; ++depth) {
        U_RefPtr<M_Diagnostic> outer(new M_Diagnostic(1));
        outer->addParam(inner);
        inner = outer;
    }
    const std::string text = inner->toString();
    const std::string step = "nofile.cc:0: Msg=1 #params=1 {MsgList={";
    EXPECT_EQ(text.compare(0, step.size(), step), 0);
    EXPECT_EQ(text.size(), (kDepth - 1) * (step.size() + 2) +
                               std::string("nofile.cc:0: Msg=1 #params=0").size());
    // Dropping the outermost reference frees all levels at once. Both this release and toString
    // must finish at this depth without running out of stack.
    inner = static_cast<M_Diagnostic*>(nullptr);
}

}  // namespace
