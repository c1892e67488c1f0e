// The life of an iterator id in every family of the post-analysis interface,
// over the small model of PostAnalysisModel.h: the walk's order, ids counted
// from 0 per family, finished walks' ids reused most recent first, an
// abandoned walk given back through the family's release, and the
// assertions on a double release and on ids that were never made.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "PostAnalysisModel.h"
#include "anlsrslt/SymbolTable.h"

namespace {

// One family as a client sees it; current describes the element under the
// walk, or gives "none" at its end.
struct Family {
    // The family's name, which also gives the test name and the printed parameter.
    const char* name;
    // first starts a walk and returns its id; next, atEnd and release take that id.
    std::int32_t (*first)();
    bool (*next)(std::int32_t);
    bool (*atEnd)(std::int32_t);
    // current renders through the model fixture so that elements of every family are described in
    // one format.
    std::string (*current)(const PostAnalysisModelTest&, std::int32_t);
    void (*release)(std::int32_t);
    // The descriptions a full walk of the model gives, in order; each list has at least two
    // entries.
    std::vector<std::string> expected;
};

// gtest calls PrintTo to show the parameter, so failures name the family instead of dumping its
// bytes.
void PrintTo(const Family& family, std::ostream* out) {
    *out << family.name;
}

template <class Element>
std::string described(const PostAnalysisModelTest& model, Element element) {
    // A null element means the walk is at its end.
    return element == nullptr ? "none" : model.describe(element);
}

P_Symbol* firstSymbol() {
    // The table's first symbol, whose defines the symbol-defines family walks; by the expected
    // lists it is counter.
    return SymbolTable::instance().symbols().front().pointer();
}

// One entry per iterator family; the two define families use the same next, atEnd, current and
// release functions and differ only in how the walk starts.
const Family kFamilies[] = {
    {"options",
     [] { return getFirstOption("trel"); },
     getNextOption,
     isOptionAtEnd,
     [](const PostAnalysisModelTest& m, std::int32_t id) {
         // Each current wraps the family's getter so that a null result reads as none.
         return described(m, getCurrentOption(id));
     },
     releaseOptionIterator,
     {"forwardincludes", "depth=2", "forwardincludes"}},
    {"template defines",
     getFirstDefine,
     getNextDefine,
     isDefineAtEnd,
     [](const PostAnalysisModelTest& m, std::int32_t id) {
         return described(m, getCurrentDefine(id));
     },
     releaseDefineIterator,
     {"A<T>@3", "A<char>@4"}},
    {"symbol defines",
     [] { return getFirstSymbolDefine(firstSymbol()); },
     getNextDefine,
     isDefineAtEnd,
     [](const PostAnalysisModelTest& m, std::int32_t id) {
         return described(m, getCurrentDefine(id));
     },
     releaseDefineIterator,
     {"counter@1", "counter@5"}},
    {"symbols",
     getFirstSymbol,
     getNextSymbol,
     isSymbolAtEnd,
     [](const PostAnalysisModelTest& m, std::int32_t id) {
         return described(m, getCurrentSymbol(id));
     },
     releaseSymbolIterator,
     {"counter@5", "helper@2", "A<T>@3"}},
    {"includes",
     getFirstInclude,
     getNextInclude,
     isIncludeAtEnd,
     [](const PostAnalysisModelTest& m, std::int32_t id) {
         return described(m, getCurrentInclude(id));
     },
     releaseIncludeIterator,
     {"a.c>x.h@3", "a.c>z.h@7", "x.h>y.h@5"}},
    {"relations C",
     getFirstRelationC,
     getNextRelationC,
     isRelationCAtEnd,
     [](const PostAnalysisModelTest& m, std::int32_t id) {
         return described(m, getCurrentRelationC(id));
     },
     releaseRelationIterator,
     {"counter>helper@10", "helper>counter@11"}},
    {"external variables",
     getFirstExternVar,
     getNextExternVar,
     isExternVarAtEnd,
     [](const PostAnalysisModelTest& m, std::int32_t id) {
         return described(m, getCurrentExternVar(id));
     },
     releaseExternVarIterator,
     {"helper,counter=6", "counter,helper=4", "counter,helper=8"}},
    {"literals",
     getFirstLiteral,
     getNextLiteral,
     isLiteralAtEnd,
     [](const PostAnalysisModelTest& m, std::int32_t id) {
         return described(m, getCurrentLiteral(id));
     },
     releaseLiteralIterator,
     {"a.c:3:4 'x'", "a.c:3:9 42", "a.c:7:1 1.5f"}},
};

class IteratorFamilyTest : public PostAnalysisModelTest,
                           public ::testing::WithParamInterface<Family> {
protected:
    IteratorFamilyTest() {
        // There are four -prodoption values; the options family keeps only trel ones, so it sees
        // forwardincludes, depth=2 and forwardincludes again, in that order, and leaves out
        // other::x.
        readModel({"-prodoption", "trel::forwardincludes", "-prodoption", "other::x", "-prodoption",
                   "trel::depth=2", "-prodoption", "trel::forwardincludes"});
    }

    // Walks id to its end as a client does; returns what it saw.
    std::vector<std::string> walk(std::int32_t id) const {
        const Family& family = GetParam();
        std::vector<std::string> seen;
        // atEnd is checked before each read, so an empty walk returns nothing and next is never
        // called at the end.
        while (!family.atEnd(id)) {
            seen.push_back(family.current(*this, id));
            family.next(id);
        }
        return seen;
    }
};

TEST_P(IteratorFamilyTest, WalksItsContainerInOrderFromIdZero) {
    const Family& family = GetParam();
    std::int32_t id = family.first();
    // The first id a family hands out in a test is 0.
    EXPECT_EQ(id, 0);
    EXPECT_EQ(walk(id), family.expected);
    EXPECT_TRUE(family.atEnd(id));
    // After the walk, current gives none.
    EXPECT_EQ(family.current(*this, id), "none");
}

TEST_P(IteratorFamilyTest, NextTellsWhenItReachedTheEnd) {
    const Family& family = GetParam();
    std::int32_t id = family.first();
    std::vector<bool> answers;
    for (std::size_t step = 0; step < family.expected.size(); ++step) {
        // There are exactly as many nexts as elements, and only the last one reports the end.
        answers.push_back(family.next(id));
    }
    std::vector<bool> expected(family.expected.size(), false);
    expected.back() = true;
    EXPECT_EQ(answers, expected);
    // At the end a further next neither moves nor frees the id a second time.
    EXPECT_TRUE(family.next(id));
    // Reaching the end freed id 0 once, and the extra next did not free it again, so first gives 0
    // once and then the new id 1.
    EXPECT_EQ(family.first(), id);
    EXPECT_EQ(family.first(), 1);
}

TEST_P(IteratorFamilyTest, FinishedIdsAreReusedMostRecentFirst) {
    const Family& family = GetParam();
    std::int32_t a = family.first();
    std::int32_t b = family.first();
    std::int32_t c = family.first();
    EXPECT_EQ((std::vector<std::int32_t>{a, b, c}), (std::vector<std::int32_t>{0, 1, 2}));
    // Walking b and then c to the end frees them in that order, while a stays live.
    walk(b);
    walk(c);
    // c finished last: it comes back first, then b, then a new id; a is live.
    EXPECT_EQ(family.first(), c);
    std::int32_t again = family.first();
    EXPECT_EQ(again, b);
    EXPECT_EQ(family.first(), 3);
    // again is walked from its start and freed at its end, as the full expected list shows.
    EXPECT_EQ(walk(again), family.expected) << "a reused id starts its walk anew";
    EXPECT_FALSE(family.atEnd(a));
}

TEST_P(IteratorFamilyTest, AnAbandonedWalkIsGivenBackThroughTheRelease) {
    const Family& family = GetParam();
    std::int32_t kept = family.first();
    family.next(kept);
    // Left without release: the id stays taken.
    EXPECT_EQ(family.first(), 1);
    // The release frees 0, which the next first reuses while id 1 stays taken.
    family.release(kept);
    std::int32_t reused = family.first();
    EXPECT_EQ(reused, kept);
    EXPECT_EQ(walk(reused), family.expected);
}

TEST_P(IteratorFamilyTest, ReleasingAnIdThatIsNotInUseIsAnAssertion) {
    const Family& family = GetParam();
    std::int32_t released = family.first();
    family.next(released);
    family.release(released);
    const char* report =
        "Assertion at IterCont:105: Assertion 'live\\[key\\] && \"Iterator Id is not in use.\"' "
        "failed.";
    // A second release of a freed id fails the in-use assertion.
    EXPECT_DEATH(family.release(released), report);
    std::int32_t finished = family.first();
    walk(finished);
    // A walk finished by next has already freed its id, so releasing it is the same double
    // release.
    EXPECT_DEATH(family.release(finished), report);
}

TEST_P(IteratorFamilyTest, IdsThatWereNeverMadeAreAnAssertion) {
    const Family& family = GetParam();
    // After one first only id 0 exists, so 1, -1 and 7 were never made; each entry point fails at
    // its own assertion site.
    family.first();
    const std::string text = "Assertion 'key < nextId && \"Iterator Id is out of range.\"' failed.";
    EXPECT_DEATH(family.next(1), "Assertion at IterCont:67: " + text);
    EXPECT_DEATH(family.current(*this, 1), "Assertion at IterCont:80: " + text);
    EXPECT_DEATH(family.atEnd(-1), "Assertion at IterCont:93: " + text);
    EXPECT_DEATH(family.release(7), "Assertion at IterCont:104: " + text);
}

INSTANTIATE_TEST_SUITE_P(PostAnalysis, IteratorFamilyTest, ::testing::ValuesIn(kFamilies),
                         [](const ::testing::TestParamInfo<Family>& info) {
                             // Test names may not contain blanks, so the spaces of the family name
                             // are dropped and relations C becomes relationsC.
                             std::string name;
                             for (const char* c = info.param.name; *c != '\0'; ++c) {
                                 if (*c != ' ') {
                                     name += *c;
                                 }
                             }
                             return name;
                         });

// Each family counts its own ids: the same number is live in several
// families at once, and walking one family leaves the others' ids alone.
TEST_F(PostAnalysisModelTest, FamiliesHaveIdSpacesOfTheirOwn) {
    // Reads the model without options; the families are used here directly, outside the
    // parameterised fixture.
    readModel();
    std::int32_t define = getFirstDefine();
    std::int32_t symbol = getFirstSymbol();
    std::int32_t include = getFirstInclude();
    std::int32_t relation = getFirstRelationC();
    std::int32_t externVar = getFirstExternVar();
    std::int32_t literal = getFirstLiteral();
    // Each family hands out 0 to its first walk.
    EXPECT_EQ((std::vector<std::int32_t>{define, symbol, include, relation, externVar, literal}),
              (std::vector<std::int32_t>{0, 0, 0, 0, 0, 0}));
    // Moving the symbol walk changes only that walk.
    getNextSymbol(symbol);
    EXPECT_EQ(describe(getCurrentDefine(define)), "A<T>@3");
    EXPECT_EQ(describe(getCurrentSymbol(symbol)), "helper@2");
    EXPECT_EQ(describe(getCurrentInclude(include)), "a.c>x.h@3");
    // Each family's id 0 is still live, so each hands out 1 next.
    EXPECT_EQ(getFirstSymbol(), 1);
    EXPECT_EQ(getFirstDefine(), 1);
}

}  // namespace
