/*
 * Exercises template-define linking in the DefineMaps singleton, plus resolveDefineChain,
 * P_getLinkedDefine, templateDefines and DefineMaps::cutMarkedRange, using DEFINE lines built by
 * defineLine and parsed by parseDefineRecord. The table-driven scenarios run through LinkingRun.
 * It passes each step's define to linkDefine in reading order, matches the returned list against
 * symbolic references and records each copy as it appears. Only after the last step does it check
 * where every define's chain ends. Steps within one run depend on their order, because linkDefine
 * keeps what it has seen between calls. Separate tests cover the one-step link, the report for a
 * function at an unknown location, an unset define, the order of templateDefines and the cutting
 * of marker ranges from encoded names.
 */
#include "anlsrslt/DefineMaps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "anlsrslt/DefineRecordParser.h"
#include "anlsrslt/P_Define.h"
#include "support/DefineLineBuilder.h"
#include "util/U_Ref.h"

namespace {

// One DEFINE line given to linkDefine, what linking hands on for it and the
// define its chain ends at. In the expectations "#k" is the define read from
// step k and "copy#k" the copy made of it.
struct Step {
    // Field values for the DEFINE line. defineLine turns them into text, and parseDefineRecord
    // reads that text.
    DefineLine line;
    // References, in order, to the defines that linkDefine must return for this step. A "#k" entry
    // is compared by pointer, and a "copy#k" entry is checked field by field against define k. The
    // list is empty when the define is held back.
    std::vector<std::string> handedOn;
    // Reference to the define that resolveDefineChain must reach from this step's define. It is
    // checked only after every step has run, so it describes the links as they stand at the end of
    // the scenario.
    std::string resolvesTo;
};

// A titled list of steps. The title appears in failure traces and as the printed parameter value.
struct Scenario {
    const char* title;
    std::vector<Step> steps;
};

// Runs the steps through linking and compares what comes back.
class LinkingRun {
public:
    // Works in two passes. The first pass parses, links and checks the handed-on list step by
    // step. The second pass checks each chain against the final state of the links. An ASSERT
    // failure returns from run at once, so no later step indexes m_defines past what was stored.
    void run(const Scenario& scenario) {
        SCOPED_TRACE(scenario.title);
        for (std::size_t i = 0; i < scenario.steps.size(); ++i) {
            const Step& step = scenario.steps[i];
            // Every failure inside the step names the step index and the exact line text.
            SCOPED_TRACE("step #" + std::to_string(i) + ": " + defineLine(step.line));
            U_RefPtr<P_Define> def = parseDefineRecord(defineLine(step.line));
            ASSERT_TRUE(def.isSet());
            // The define is stored before linking, so m_defines[k] is always step k's define. This
            // also lets the step's own expectations name it as "#k" or "copy#k".
            m_defines.push_back(def);
            std::vector<U_RefPtr<P_Define>> list = DefineMaps::instance().linkDefine(def);
            // The size is asserted rather than expected, so the loop below never indexes handedOn
            // out of range.
            ASSERT_EQ(list.size(), step.handedOn.size());
            for (std::size_t j = 0; j < list.size(); ++j) {
                expectIs(list[j], step.handedOn[j]);
            }
        }
        for (std::size_t i = 0; i < scenario.steps.size(); ++i) {
            SCOPED_TRACE("chain of #" + std::to_string(i));
            // Pointer comparison: the chain must end at that very object, not merely at an equal
            // one.
            EXPECT_EQ(resolveDefineChain(m_defines[i].pointer()),
                      defineNamed(scenario.steps[i].resolvesTo));
        }
    }

    // "copy#k" is looked up in m_copies, which only holds copies already seen (at throws
    // otherwise). "#k" parses the digits after '#' as an index into m_defines, so "#12" gives
    // substr(1) "12", which is index 12. The rfind with position 0 is a prefix test.
    P_Define* defineNamed(const std::string& reference) {
        if (reference.rfind("copy", 0) == 0) {
            return m_copies.at(reference).pointer();
        }
        return m_defines.at(std::stoul(reference.substr(1))).pointer();
    }

private:
    // Plain references are checked by pointer identity. A copy must be a separate object that
    // agrees with its original in every listed field except kind, which has P_DefineKind::kC
    // added, and it must link one step back to the original. A DX define of kind 0x20 thus yields
    // a copy of kind 0x21.
    void expectIs(const U_RefPtr<P_Define>& actual, const std::string& reference) {
        SCOPED_TRACE(reference);
        if (reference.rfind("copy#", 0) != 0) {
            EXPECT_EQ(actual.pointer(), defineNamed(reference));
            return;
        }
        // The offset 5 skips the "copy#" prefix, so "copy#3" refers to m_defines[3].
        const P_Define& original = *m_defines.at(std::stoul(reference.substr(5)));
        EXPECT_NE(actual.pointer(), &original);
        // The only field a copy may differ in, and it must differ exactly by the kC bit.
        EXPECT_EQ(actual->kind(), original.kind() | P_DefineKind::kC);
        EXPECT_EQ(actual->name(), original.name());
        EXPECT_EQ(actual->file(), original.file());
        EXPECT_EQ(actual->line(), original.line());
        EXPECT_EQ(actual->flag(), original.flag());
        EXPECT_EQ(actual->nameSpace(), original.nameSpace());
        EXPECT_EQ(actual->category(), original.category());
        EXPECT_EQ(actual->linkage(), original.linkage());
        EXPECT_EQ(actual->type(), original.type());
        EXPECT_EQ(actual->attributes(), original.attributes());
        // The copy's single-step link is the define it was made from, not that define's primary.
        EXPECT_EQ(P_getLinkedDefine(actual.pointer()), &original);
        // A copy made again for another define of the same reference would
        // be a test error; keep the first.
        m_copies.emplace(reference, actual);
    }

    // One define per step, indexed by step number.
    std::vector<U_RefPtr<P_Define>> m_defines;
    // Copies keyed by their "copy#k" reference. Once recorded, they can appear in later steps'
    // handedOn or resolvesTo.
    std::map<std::string, U_RefPtr<P_Define>> m_copies;
};

// Lets googletest print a scenario by its title rather than as raw bytes.
void PrintTo(const Scenario& scenario, std::ostream* out) {
    *out << scenario.title;
}

class DefineMapsScenario : public testing::TestWithParam<Scenario> {};

// Each scenario gets a fresh LinkingRun, so references are numbered from step 0 within that
// scenario.
TEST_P(DefineMapsScenario, HandsOnAndLinksAsExpected) {
    LinkingRun run;
    run.run(GetParam());
}

// Worked trace of the third scenario. Step 0, A<int> DD with U, is held back, so its list is
// empty. Step 1, B<int> DX, yields only its copy. Step 2, A<int> DX, yields its copy and then
// releases step 0. Step 3, A<int> DX, yields only its copy, since the parked define is not
// released twice. All the A<int> chains end at #0.
const Scenario kScenarios[] = {
    {"non-template defines pass unchanged, also of kind DX, DP and with U",
     {{{.name = "f()", .kind = "DC", .space = "-F"}, {"#0"}, "#0"},
      {{.name = "N::g", .line = 2, .kind = "DX"}, {"#1"}, "#1"},
      {{.name = "h", .line = 3, .kind = "DP", .attributes = "U"}, {"#2"}, "#2"}}},
    {"a DX template is replaced by its copy",
     {{{.name = "A<int>", .kind = "DX"}, {"copy#0"}, "#0"}}},
    {"a U definition read before any DX waits for the next DX of its name",
     {{{.name = "A<int>", .kind = "DD", .attributes = "U"}, {}, "#0"},
      {{.name = "B<int>", .line = 2, .kind = "DX"}, {"copy#1"}, "#1"},
      {{.name = "A<int>", .line = 3, .kind = "DX"}, {"copy#2", "#0"}, "#0"},
      {{.name = "A<int>", .line = 4, .kind = "DX"}, {"copy#3"}, "#0"}}},
    {"a U definition read after a DX passes at once and stays parked",
     {{{.name = "A<int>", .kind = "DX"}, {"copy#0"}, "#0"},
      {{.name = "A<int>", .line = 2, .kind = "DD", .attributes = "U"}, {"#1"}, "#0"},
      {{.name = "A<int>", .line = 3, .kind = "DX"}, {"copy#2", "#1"}, "#0"}}},
    {"the first parked definition of a name stays parked",
     {{{.name = "A<int>", .kind = "DD", .attributes = "U"}, {}, "#0"},
      {{.name = "A<int>", .line = 2, .kind = "DD", .attributes = "U"}, {}, "#0"},
      {{.name = "A<int>", .line = 3, .kind = "DX"}, {"copy#2", "#0"}, "#0"},
      {{.name = "A<int>", .line = 4, .kind = "DX"}, {"copy#3"}, "#0"}}},
    {"a DP template is never handed on",
     {{{.name = "A<int>", .kind = "DP"}, {}, "#0"},
      {{.name = "A<int>", .line = 2, .kind = "DX"}, {"copy#1"}, "#0"},
      {{.name = "A<int>", .line = 3, .kind = "DP"}, {}, "#0"}}},
    {"a U declaration is held back and never parked",
     {{{.name = "A<int>", .kind = "DC", .attributes = "U"}, {}, "#0"},
      {{.name = "A<int>", .line = 2, .kind = "DX", .attributes = "U"}, {}, "#0"},
      {{.name = "A<int>", .line = 3, .kind = "DX"}, {"copy#2"}, "#0"}}},
    {"a template definition without U passes and is not parked",
     {{{.name = "A<int>", .kind = "DD"}, {"#0"}, "#0"},
      {{.name = "A<int>", .line = 2, .kind = "DX"}, {"copy#1"}, "#0"}}},
    {"instances link to the DC primary that their key meets",
     {{{.name = "A<T>", .kind = "DC"}, {"#0"}, "#0"},
      {{.name = "A<int>", .line = 5, .kind = "DD"}, {"#1"}, "#0"},
      {{.name = "A<int>", .line = 6, .kind = "DD"}, {"#2"}, "#0"},
      {{.name = "A<char>", .line = 7, .kind = "DD"}, {"#3"}, "#0"},
      {{.name = "B<int>", .line = 8, .kind = "DD"}, {"#4"}, "#4"}}},
    {"the first primary of a key stays",
     {{{.name = "A<T>", .kind = "DC"}, {"#0"}, "#0"},
      {{.name = "A<U>", .line = 2, .kind = "DC"}, {"#1"}, "#1"},
      {{.name = "A<int>", .line = 3, .kind = "DD"}, {"#2"}, "#0"}}},
    {"a define whose key finds no primary becomes the primary of its key",
     {{{.name = "B<int>", .kind = "DD"}, {"#0"}, "#0"},
      {{.name = "B<char>", .line = 2, .kind = "DD"}, {"#1"}, "#0"},
      {{.name = "B<long>", .line = 3, .kind = "DX"}, {"copy#2"}, "#0"}}},
    {"a name in a template scope is a template define",
     {{{.name = "S<T>::m", .kind = "DC"}, {"#0"}, "#0"},
      {{.name = "S<int>::m", .line = 2, .kind = "DD"}, {"#1"}, "#0"},
      {{.name = "S<int>::n", .line = 3, .kind = "DD"}, {"#2"}, "#2"}}},
    {"functions meet their primary by the full name, DS and DP defines by location",
     {{{.name = "f<T>(T)", .line = 5, .kind = "DC", .space = "-F"}, {"#0"}, "#0"},
      {{.name = "f<int>(int)", .line = 5, .kind = "DS", .space = "-F"}, {"#1"}, "#0"},
      {{.name = "f<T>(T)", .line = 9, .kind = "DD", .space = "-F"}, {"#2"}, "#0"},
      {{.name = "f<int>(int)", .line = 9, .kind = "DP", .space = "-F"}, {}, "#0"},
      {{.name = "f<long>(long)", .line = 12, .kind = "DD", .space = "-F"}, {"#4"}, "#4"},
      // No primary under its full name: the link target of its name.
      {{.name = "f<int>(int)", .line = 13, .kind = "DD", .space = "-F"}, {"#5"}, "#0"}}},
    {"a function without primary becomes the primary of its full name",
     {{{.name = "g<int>(int)", .line = 3, .kind = "DD", .space = "-F"}, {"#0"}, "#0"},
      {{.name = "g<int>(int)", .line = 4, .kind = "DD", .space = "-F"}, {"#1"}, "#0"},
      {{.name = "g<int>(int)", .line = 5, .kind = "DX", .space = "-F"}, {"copy#2"}, "#0"},
      {{.name = "g<int>(int)", .line = 4, .kind = "DS", .space = "-F"}, {"#3"}, "#0"}}},
    {"a define without primary follows the link target of its name",
     {{{.name = "S<int>::v", .kind = "DC", .space = "-F"}, {"#0"}, "#0"},
      {{.name = "S<int>::v", .line = 2, .kind = "DD", .space = "-F"}, {"#1"}, "#0"},
      {{.name = "S<int>::v", .line = 3, .kind = "DD", .space = "-V"}, {"#2"}, "#0"},
      {{.name = "S<int>::v", .line = 4, .kind = "DD", .space = "-V"}, {"#3"}, "#0"}}},
    {"locations are told apart by file",
     {{{.name = "f<T>(T)", .line = 5, .kind = "DC", .space = "-F"}, {"#0"}, "#0"},
      {{.name = "f<T>(T)", .file = "/src/u.h", .line = 5, .kind = "DC", .space = "-F"},
       {"#1"},
       "#1"},
      {{.name = "f<int>(int)", .file = "/src/u.h", .line = 5, .kind = "DS", .space = "-F"},
       {"#2"},
       "#1"}}},
};

// ValuesIn instantiates one test per element of kScenarios, in array order.
INSTANTIATE_TEST_SUITE_P(Scenarios, DefineMapsScenario, testing::ValuesIn(kScenarios));

// A copy has two answers to "where does it lead". Its full chain reaches the primary A<T>, but its
// single link is the DX define it copies.
TEST(DefineMaps, CopyResolvesToWhatItsKindXDefineResolvesTo) {
    LinkingRun run;
    run.run({"copy",
             {{{.name = "A<T>", .kind = "DC"}, {"#0"}, "#0"},
              {{.name = "A<int>", .line = 2, .kind = "DX"}, {"copy#1"}, "#0"}}});
    P_Define* copy = run.defineNamed("copy#1");
    EXPECT_EQ(resolveDefineChain(copy), run.defineNamed("#0"));
    EXPECT_EQ(P_getLinkedDefine(copy), run.defineNamed("#1"));
}

// P_getLinkedDefine follows exactly one link (#2 to #1 to #0). A primary gives nullptr, while a
// define never linked gives itself. Both functions return nullptr for nullptr.
TEST(DefineMaps, GetLinkedDefineTakesOneStep) {
    LinkingRun run;
    run.run({"chain of three",
             {{{.name = "f<T>(T)", .line = 1, .kind = "DC", .space = "-F"}, {"#0"}, "#0"},
              {{.name = "f<T>(T)", .line = 7, .kind = "DD", .space = "-F"}, {"#1"}, "#0"},
              {{.name = "f<int>(int)", .line = 7, .kind = "DS", .space = "-F"}, {"#2"}, "#0"},
              {{.name = "plain", .kind = "DD"}, {"#3"}, "#3"}}});
    EXPECT_EQ(P_getLinkedDefine(run.defineNamed("#2")), run.defineNamed("#1"));
    EXPECT_EQ(P_getLinkedDefine(run.defineNamed("#1")), run.defineNamed("#0"));
    EXPECT_EQ(P_getLinkedDefine(run.defineNamed("#0")), nullptr);
    EXPECT_EQ(P_getLinkedDefine(run.defineNamed("#3")), run.defineNamed("#3"));
    EXPECT_EQ(P_getLinkedDefine(nullptr), nullptr);
    EXPECT_EQ(resolveDefineChain(nullptr), nullptr);
}

TEST(DefineMaps, FunctionAtUnknownLocationIsReportedOnStandardErrorAndStaysUnlinked) {
    U_RefPtr<P_Define> def = parseDefineRecord(
        defineLine({.name = "f<int>(int)", .line = 40, .kind = "DS", .space = "-F"}));
    ASSERT_TRUE(def.isSet());
    // Standard output is captured as well, so the test can show that the message goes only to
    // standard error.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    std::vector<U_RefPtr<P_Define>> list = DefineMaps::instance().linkDefine(def);
    std::string err = testing::internal::GetCapturedStderr();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(err, "Should never ever get here\n");
    EXPECT_EQ(out, "");
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0], def);
    EXPECT_EQ(resolveDefineChain(def.pointer()), def.pointer());
    EXPECT_EQ(P_getLinkedDefine(def.pointer()), def.pointer());
}

// An unset U_RefPtr must produce an empty list and add nothing to templateDefines.
TEST(DefineMaps, UnsetDefineGivesEmptyList) {
    EXPECT_TRUE(DefineMaps::instance().linkDefine(U_RefPtr<P_Define>()).empty());
    EXPECT_TRUE(templateDefines().empty());
}

// Five lines are read in an order that differs from the expected walk order. The test then checks
// that templateDefines holds only template defines and the single copy, sorted by line and then by
// kind.
TEST(DefineMaps, TemplateDefinesHoldTemplateDefinesAndCopiesInDefineOrder) {
    std::vector<U_RefPtr<P_Define>> read;
    std::vector<U_RefPtr<P_Define>> copies;
    const DefineLine lines[] = {
        {.name = "A<int>", .line = 9, .kind = "DX"},
        {.name = "plain", .line = 1, .kind = "DC"},
        {.name = "A<T>", .line = 3, .kind = "DC"},
        {.name = "A<char>", .line = 2, .kind = "DP"},
        // Equivalent to line 3's define in every compared field: not kept.
        {.name = "B<T>", .line = 3, .kind = "DC"},
    };
    for (const DefineLine& line : lines) {
        U_RefPtr<P_Define> def = parseDefineRecord(defineLine(line));
        ASSERT_TRUE(def.isSet());
        read.push_back(def);
        for (const U_RefPtr<P_Define>& handed : DefineMaps::instance().linkDefine(def)) {
            if (handed != def) {
                copies.push_back(handed);
            }
        }
    }
    ASSERT_EQ(copies.size(), 1u);
    std::vector<P_Define*> walked;
    // Walked in set order. read[1] ("plain") is expected to be absent, and so is read[4] (B<T>,
    // which is equivalent to A<T>).
    for (const U_RefPtr<P_Define>& def : templateDefines()) {
        walked.push_back(def.pointer());
    }
    // Ordered by line, then kind: A<char> (2), A<T> (3), A<int> DX (9, 0x20)
    // and its copy (9, 0x21).
    EXPECT_EQ(walked, (std::vector<P_Define*>{read[3].pointer(), read[2].pointer(),
                                              read[0].pointer(), copies[0].pointer()}));
}

struct CutCase {
    std::string name;
    std::string expected;
};

// The name with its marker bytes written as <8C> and <8D>.
void PrintTo(const CutCase& cutCase, std::ostream* out) {
    // An empty name is printed as a visible placeholder, so a failing case is never shown as
    // blank.
    if (cutCase.name.empty()) {
        *out << "(empty)";
    }
    for (char c : cutCase.name) {
        if (c == '\x8C') {
            *out << "<8C>";
        } else if (c == '\x8D') {
            *out << "<8D>";
        } else {
            *out << c;
        }
    }
}

class CutMarkedRange : public testing::TestWithParam<CutCase> {};

// A name with no opening marker, or no closing marker after the last opening one, comes back
// unchanged. Otherwise the span from the last 0x8C through the last 0x8D is removed, so
// "A<8C>int<8D>::f" becomes "A::f".
TEST_P(CutMarkedRange, CutsFromLastOpeningThroughLastClosingMarker) {
    EXPECT_EQ(DefineMaps::cutMarkedRange(GetParam().name), GetParam().expected);
}

// The expected values are built from adjacent literals. "\x8C" "B" is split so that the B is not
// read as part of the hex escape.
INSTANTIATE_TEST_SUITE_P(Cases, CutMarkedRange,
                         testing::Values(CutCase{"", ""}, CutCase{"plain::name", "plain::name"},
                                         CutCase{"A\x8Cx", "A\x8Cx"}, CutCase{"A\x8Dx", "A\x8Dx"},
                                         CutCase{"A\x8Cint\x8D", "A"},
                                         CutCase{"A\x8Cint\x8D::f", "A::f"},
                                         CutCase{"A\x8C\x8D", "A"},
                                         // Nested: the cut starts at the inner list.
                                         CutCase{"A\x8C"
                                                 "B\x8Cint\x8D\x8D",
                                                 "A\x8C"
                                                 "B"},
                                         // The last 0x8D right before the last 0x8C: unchanged.
                                         CutCase{"A\x8C"
                                                 "b\x8D\x8C"
                                                 "c",
                                                 "A\x8C"
                                                 "b\x8D\x8C"
                                                 "c"},
                                         // The last 0x8D further before it: cut off at the 0x8C.
                                         CutCase{"A\x8C"
                                                 "b\x8Dx\x8C"
                                                 "c",
                                                 "A\x8C"
                                                 "b\x8Dx"}));

}  // namespace
