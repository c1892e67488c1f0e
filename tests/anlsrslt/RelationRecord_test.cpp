/*
 * Tests that relation records ("<R>" lines) are read into one store per kind, with repeats merged
 * and fields defaulted on bad input. They also check that errors are reported only under a debug
 * word, and that handlers and accessors give the stored values. Each test reads lines through
 * readRelationRecord, then reads back one kind's store with storedRelations, whose order is the
 * store's own: keys grouped, each key's relations in first-stored order. The fixture declares the
 * names used so that they resolve to symbols, and a record naming an undeclared name is left out
 * of the store. Flag letters add up as R=1, W=2 and V=4, as the flag-field cases show.
 */
#include "anlsrslt/RelationRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordReaderTestSupport.h"
#include "anlsrslt/RecordHandlerRegistry.h"
#include "anlsrslt/RelationInclude.h"
#include "anlsrslt/RelationKindStore.h"
#include "util/U_InternName.h"
#include "util/U_QualifiedNameEncoding.h"

namespace {

// The relations of kind in store order, one text each:
// "object subject line flags" (names decoded).
std::vector<std::string> storedRelations(char kind) {
    std::vector<std::string> texts;
    // relationsOf yields pairs of key and counted relation pointer. Names are held in encoded
    // form, so they are decoded here to compare with the text the records were written in.
    for (const auto& [key, relation] : RelationKindStore::instance().relationsOf(kind)) {
        texts.push_back(decodeQualifiedName(relation->object) + " " +
                        decodeQualifiedName(relation->subject) + " " +
                        std::to_string(relation->line) + " " + std::to_string(relation->flags));
    }
    return texts;
}

void readLines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        readRelationRecord(line);
    }
}

class RelationRecordTest : public RecordReaderTest {
protected:
    void SetUp() override {
        // The order of these declarations is the order keys come out in. In the 'Q' case below,
        // key a is stored before ab although an ab line is read first.
        for (const char* name : {"a", "b", "c", "d", "N::f(int)", "N::g(T<int>)", "ab"}) {
            declare(name);
        }
    }
};

TEST_F(RelationRecordTest, MergesRepeatedRelationsOfEachKind) {
    struct Case {
        const char* what;
        char kind;
        std::vector<std::string> lines;
        std::vector<std::string> stored;
    };
    // Each case uses a kind letter of its own, so stores filled by earlier cases in the loop never
    // reach a later check. Example 'V': flags R then V on "a b 1" merge to 1|4=5, while "a c 1"
    // keeps W=2 and stays after it under the same key.
    const std::vector<Case> cases = {
        {"same names and line merge their flags",
         'C',
         {"<R>C a b 10 R", "<R>C a b 10 W"},
         {"a b 10 3"}},
        {"another line is another relation",
         'B',
         {"<R>B a b 10 -", "<R>B a b 11 V"},
         {"a b 10 0", "a b 11 4"}},
        {"another subject is another relation, stored after the first of its key",
         'V',
         {"<R>V a b 1 R", "<R>V a c 1 W", "<R>V a b 1 V"},
         {"a b 1 5", "a c 1 2"}},
        {"kind X keys by subject and merges by object",
         'X',
         {"<R>X a c 5 -", "<R>X b c 5 W", "<R>X a c 5 R"},
         {"a c 5 1", "b c 5 2"}},
        {"an object word that begins like the last one names another object",
         'Q',
         {"<R>Q ab b 1 R", "<R>Q a b 1 W", "<R>Q ab b 1 V", "<R>Q a b 2 -"},
         {"a b 1 2", "a b 2 0", "ab b 1 5"}},
        {"encoded names merge like plain ones",
         'P',
         {"<R>P N::f(int) N::g(T<int>) 7 R", "<R>P N::f(int) N::g(T<int>) 7 W"},
         {"N::f(int) N::g(T<int>) 7 3"}},
    };
    for (const Case& c : cases) {
        registerRelationKind(c.kind);
        readLines(c.lines);
        EXPECT_EQ(storedRelations(c.kind), c.stored) << c.what;
    }
}

TEST_F(RelationRecordTest, KindsAreStoredApart) {
    // Two kinds read the same line text, and each lands in its own store with R=1. Once a kind is
    // enabled, the record tag "R" is expected to have a handler.
    P_enableRelationC();
    P_enableRelationB();
    readLines({"<R>C a b 3 R", "<R>B a b 3 R"});
    EXPECT_EQ(storedRelations('C'), std::vector<std::string>{"a b 3 1"});
    EXPECT_EQ(storedRelations('B'), std::vector<std::string>{"a b 3 1"});
    EXPECT_EQ(hasRecordHandlers("R"), true);
}

TEST_F(RelationRecordTest, RelationsOfOneKeyStandTogetherInStoredOrder) {
    P_enableRelationR();
    // Keys a and c are interleaved in reading; the expected list groups each key's relations
    // together, with a's three first.
    readLines({"<R>R a b 1 -", "<R>R c b 1 -", "<R>R a c 2 -", "<R>R c a 3 -", "<R>R a d 4 -"});
    // Keys in the order their names were first interned ("a" before "c").
    EXPECT_EQ(storedRelations('R'),
              (std::vector<std::string>{"a b 1 0", "a c 2 0", "a d 4 0", "c b 1 0", "c a 3 0"}));
}

TEST_F(RelationRecordTest, ReadsTheFlagField) {
    struct Case {
        const char* field;
        std::uint32_t flags;
    };
    // Letters may be spaced, joined or in any order. An unknown letter such as Z adds nothing, "-"
    // and an empty field give 0, and a tab separates like a space ("V\tR" gives 4|1=5).
    const Case cases[] = {
        {"R W", 3}, {"RW", 3}, {"WR", 3}, {"RZ", 1}, {"-", 0}, {"", 0}, {"V\tR", 5}, {"RWV", 7},
    };
    P_enableRelationC();
    // A new line number per case makes each record a new relation appended at the end of key a, so
    // back() is the record just read and not a merge with the case before it.
    std::uint32_t line = 100;
    for (const Case& c : cases) {
        readRelationRecord("<R>C a b " + std::to_string(line) + " " + c.field);
        EXPECT_EQ(storedRelations('C').back(),
                  "a b " + std::to_string(line) + " " + std::to_string(c.flags))
            << "flags field '" << c.field << "'";
        ++line;
    }
}

TEST_F(RelationRecordTest, ReadsLinesWithMissingOrBadFields) {
    P_enableRelationC();
    const std::string output = capturedOutput([] {
        readLines({
            "<R>C a b",                // no line: 0
            "<R>C c d x RW",           // not a number: 0, and nothing after it is read
            "<R>C a c -5 R",           // negative: kept as unsigned
            "<R>C a d 12R",            // flags right after the digits
            "<R>C b c 99999999999 W",  // beyond 32 bits: 0, nothing after it
            "<R>C a",                  // no subject: the empty name has no symbol
            "<R>C",                    // no names at all
            "",                        // not even a kind
        });
    });
    // Keys come out a, b, c. The value -5 wraps to 2^32-5 = 4294967291, "12R" still reads R=1, and
    // the records with no subject or no names are not stored.
    EXPECT_EQ(storedRelations('C'), (std::vector<std::string>{"a b 0 0", "a c 4294967291 1",
                                                              "a d 12 1", "b c 0 0", "c d 0 0"}));
    EXPECT_EQ(output, "") << "no report without the debug word";
}

TEST_F(RelationRecordTest, UnresolvedNamesAndBadFlagsAreReportedUnderTheDebugWord) {
    // With the debug word on, each record gets one report per unknown flag letter (RZQ gives two)
    // and then one for an unresolved name. The relation is still stored when both names resolve,
    // as "a b 3 1" shows.
    installDebugWords({"show-relation-errors"});
    P_enableRelationC();
    const std::string output = capturedOutput([] {
        readLines({
            "<R>C a unknown 1 R",
            "<R>C unknown b 2 -",
            "<R>C a b 3 RZQ",
            "<R>C a",
            "<R>B a b 4 -",  // known names, kind not enabled: nothing
            "<R>C nowhere b 5 X",
        });
    });
    EXPECT_EQ(output,
              "Undefined symbol for relation record: <R>C a unknown 1 R\n"
              "Undefined symbol for relation record: <R>C unknown b 2 -\n"
              "Undefined flag for relation record: <R>C a b 3 RZQ\n"
              "Undefined flag for relation record: <R>C a b 3 RZQ\n"
              "Undefined symbol for relation record: <R>C a\n"
              "Undefined flag for relation record: <R>C nowhere b 5 X\n"
              "Undefined symbol for relation record: <R>C nowhere b 5 X\n");
    EXPECT_EQ(storedRelations('C'), std::vector<std::string>{"a b 3 1"});
    // Kind B was never enabled, so its line goes unreported and no store is created for it.
    EXPECT_EQ(RelationKindStore::instance().findRelationsOf('B'), nullptr);
}

TEST_F(RelationRecordTest, UnresolvedNamesAreDroppedSilentlyWithoutTheDebugWord) {
    P_enableRelationC();
    const std::string output = capturedOutput([] {
        readLines({"<R>C a unknown 1 R", "<R>C a b 3 RZ"});
    });
    EXPECT_EQ(output, "");
    EXPECT_EQ(storedRelations('C'), std::vector<std::string>{"a b 3 1"});
}

std::vector<std::string>& handledLines() {
    // A function-local static that lives for the whole process; only the handler test below fills
    // it.
    static std::vector<std::string> lines;
    return lines;
}

// A relation handler receives the kind letter and a counted pointer to the stored relation; the
// object and subject are logged as stored.
void recordHandled(char kind, U_CountedPtr<P_Relation> relation) {
    handledLines().push_back(std::string(1, kind) + " " + relation->object + " " +
                             relation->subject);
}

void recordHandledAgain(char kind, U_CountedPtr<P_Relation> relation) {
    handledLines().push_back(std::string("again ") + kind + " " + relation->object);
}

TEST_F(RelationRecordTest, HandlersRunOncePerRelationInRegistrationOrder) {
    // recordHandledAgain is registered twice but is expected to run once, at the place of its
    // first registration, before recordHandled.
    registerRelationHandler('Q', recordHandledAgain);
    registerRelationHandler('Q', recordHandled);
    registerRelationHandler('Q', recordHandledAgain);
    registerRelationHandler('I', recordHandled);
    P_enableIncludeRelations();
    readLines({"<R>Q a b 1 -", "<R>IX a b 2 -", "<R>I /src/a.c /src/b.h 3"});
    EXPECT_EQ(handledLines(), (std::vector<std::string>{"again Q a", "Q a b", "I a b"}))
        << "kind text IX is a relation of kind I; the include line reaches no relation handler";
    EXPECT_EQ(includeStore().size(), 1u);
}

TEST_F(RelationRecordTest, RelationsOfDifferentRecordFilesMeetInOneStore) {
    P_enableRelationC();
    declare("ext", P_DefineLinkage::kExternal);
    readRelationRecord("<R>C ext a 1 R");
    // Clearing file scope and declaring ext and a again stands for reading a second record file.
    // The W record is then expected to merge into the first (1|2=3), so relations match across the
    // cleared scope.
    SymbolTable::instance().clearFileScope();
    declare("ext", P_DefineLinkage::kExternal);
    declare("a");
    readRelationRecord("<R>C ext a 1 W");
    const auto& relations = RelationKindStore::instance().relationsOf('C');
    ASSERT_EQ(relations.size(), 1u);
    EXPECT_EQ(relations.begin()->second->flags, 3u);
}

TEST_F(RelationRecordTest, AccessorsGiveTheFields) {
    P_enableRelationV();
    readRelationRecord("<R>V N::f(int) b 42 V W");
    // pointer() gives the raw P_Relation* that the accessor functions take.
    P_Relation* relation = RelationKindStore::instance().relationsOf('V').begin()->second.pointer();
    EXPECT_EQ(P_getRelationObject(relation), internEncodedName("N::f(int)"));
    EXPECT_EQ(P_getRelationSubject(relation), internName("b"));
    EXPECT_EQ(P_getRelationObjectSymbol(relation),
              SymbolTable::findByName(internEncodedName("N::f(int)")));
    EXPECT_EQ(P_getRelationSubjectSymbol(relation), SymbolTable::findByName(internName("b")));
    EXPECT_EQ(P_getRelationLine(relation), 42u);
    EXPECT_TRUE(P_isRelationFlagV(relation));
    EXPECT_TRUE(P_isRelationFlagW(relation));
    EXPECT_FALSE(P_isRelationFlagR(relation));
}

TEST_F(RelationRecordTest, NullRelationHandlesEndTheProcess) {
    // Each accessor asserts on a null handle and ends the process, and the report names the file
    // and the failed condition.
    EXPECT_DEATH(P_getRelationLine(nullptr),
                 "Assertion at RelationRecord:[0-9]+: Assertion '0 != rel && \"Dont dereference "
                 "0.\"' failed.");
    EXPECT_DEATH(P_isRelationFlagR(nullptr), "0 != rel");
    EXPECT_DEATH(P_getRelationSubjectSymbol(nullptr), "0 != rel");
}

TEST_F(RelationRecordTest, SubjectOfRelationXLooksAtTheSymbolsOwnName) {
    P_Symbol* a = SymbolTable::findByName(internName("a"));
    P_Symbol* c = SymbolTable::findByName(internName("c"));
    EXPECT_FALSE(P_isSubjectOfRelationX(c)) << "no X store yet";
    EXPECT_EQ(RelationKindStore::instance().findRelationsOf('X'), nullptr)
        << "asking creates no store";
    P_enableRelationX();
    // Kind X is keyed by subject, as the merge case showed, so after this line c is a subject of
    // an X relation and a is not.
    readRelationRecord("<R>X a c 5 -");
    EXPECT_TRUE(P_isSubjectOfRelationX(c));
    EXPECT_FALSE(P_isSubjectOfRelationX(a));
}

// Adds to a key that holds many relations (the store looks them up through
// an index there, not in stored order): repeats from the end of the key merge
// their flags into the stored relations, new ones are kept. The time of such
// adds against a small key is measured by bench/RelationRecord_bench.cpp.
TEST_F(RelationRecordTest, AddingToABigKeyMergesRepeatsAndKeepsNewRelations) {
    // 100000 relations are stored under one key, then 2000 more are added. Even adds
    // (i=0,2,…,1998) repeat s99999 down to s99000, and odd adds bring s100001, s100003, …,
    // s101999. That makes 1000 merges and 1000 new relations: the size is 100000+1000, and 2000
    // relations carry W.
    constexpr int kLarge = 100000;
    constexpr int kAdds = 2000;
    const char* key = internName("key");
    P_Symbol* symbol = SymbolTable::findByName(internName("a"));
    std::vector<const char*> subjects;
    for (int i = 0; i < kLarge + kAdds; ++i) {
        subjects.push_back(internName("s" + std::to_string(i)));
    }
    for (int i = 0; i < kLarge; ++i) {
        addRelationByObject(
            'l', U_CountedPtr<P_Relation>(new P_Relation(key, subjects[i], 1, symbol, symbol, 0)));
    }
    for (int i = 0; i < kAdds; ++i) {
        // Even adds repeat the stored relations from the end of the key, odd
        // adds are new.
        const char* subject = i % 2 == 0 ? subjects[kLarge - 1 - i / 2] : subjects[kLarge + i];
        addRelationByObject('l', U_CountedPtr<P_Relation>(new P_Relation(key, subject, 1, symbol,
                                                                         symbol, kRelationFlagW)));
    }
    const auto& relations = RelationKindStore::instance().relationsOf('l');
    EXPECT_EQ(relations.size(), static_cast<std::size_t>(kLarge + kAdds / 2));
    EXPECT_EQ(relations.begin()->second->flags, 0u) << "the first relation was never repeated";
    std::size_t flagged = 0;
    for (const auto& entry : relations) {
        flagged += entry.second->flags == kRelationFlagW ? 1 : 0;
    }
    EXPECT_EQ(flagged, static_cast<std::size_t>(kAdds))
        << "each repeated relation took the flag, and each new one carries it";
}

}  // namespace
