/*
 * Tests the LIT record reader. parseLiteralRecord turns one line into a P_Literal, using helpers
 * that decode its suffix and type words, and addLiteralRecord puts it in a store that keeps one
 * literal per position. The store orders literals by file, in the order the files were first
 * named, then by line and column compared as signed numbers. truePredicates and describe render a
 * literal through the public predicates and getters, so each case compares as one string.
 */
#include "anlsrslt/LiteralRecord.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "RecordReaderTestSupport.h"
#include "anlsrslt/FilenameProxy.h"
#include "anlsrslt/RecordHandlerRegistry.h"
#include "anlsrslt/postanalysis.h"
#include "util/U_InternName.h"

namespace {

// The names of the literal predicates that hold, in the interface's order.
std::string truePredicates(P_Literal* literal) {
    // Each predicate is paired with a short name, so the result lists the predicates that hold in
    // table order.
    struct Predicate {
        const char* name;
        bool (*holds)(P_Literal*);
    };
    static const Predicate kPredicates[] = {
        {"suffix", PI_hasLiteralSuffix},  {"L", P_hasLiteralSuffixL},
        {"LL", P_hasLiteralSuffixLL},     {"U", P_hasLiteralSuffixU},
        {"F", P_hasLiteralSuffixF},       {"bit0Clear", P_isLiteralCodeBit0Clear},
        {"bit1", P_isLiteralCodeBit1Set}, {"bit2", P_isLiteralCodeBit2Set},
        {"typeD", P_isLiteralTypeD},      {"typeL", P_isLiteralTypeL},
        {"typeH", P_isLiteralTypeH},      {"typeO", P_isLiteralTypeO},
        {"typeC", P_isLiteralTypeC},      {"typeS", P_isLiteralTypeS},
        {"typeF", P_isLiteralTypeF},      {"typeB", P_isLiteralTypeB},
        {"typeE", P_isLiteralTypeE},      {"typeW", P_isLiteralTypeW},
        {"kind0", P_isLiteralKind0},      {"kind1", P_isLiteralKind1},
        {"kind2", P_isLiteralKind2},      {"kind3", P_isLiteralKind3},
        {"kind4", P_isLiteralKind4},      {"kind5", P_isLiteralKind5},
        {"kind6", P_isLiteralKind6},      {"kind7", P_isLiteralKind7},
        {"kind8", P_isLiteralKind8},      {"kind9", P_isLiteralKind9},
        {"kind10", P_isLiteralKind10},    {"kind11", P_isLiteralKind11},
        {"kind12", P_isLiteralKind12},    {"catB", P_isLiteralCategoryB},
        {"catC", P_isLiteralCategoryC},   {"catOther", P_isLiteralCategoryOther},
        {"catS", P_isLiteralCategoryS},   {"catP", P_isLiteralCategoryP},
        {"catT", P_isLiteralCategoryT},   {"catR", P_isLiteralCategoryR},
        {"flag2", P_isLiteralFlag2},
    };
    std::string names;
    for (const Predicate& predicate : kPredicates) {
        if (predicate.holds(literal)) {
            // Separates the names by single blanks, with none before the first.
            names += names.empty() ? "" : " ";
            names += predicate.name;
        }
    }
    return names;
}

// A literal's fields as "file:line:column spelling token".
std::string describe(P_Literal* literal) {
    // Line and column come from unsigned getters, so a negative value in a line shows as its
    // 32-bit wrap.
    return std::string(P_getLiteralFile(literal)) + ":" +
           std::to_string(P_getLiteralLine(literal)) + ":" +
           std::to_string(P_getLiteralColumn(literal)) + " " + P_getLiteralSpelling(literal) + " " +
           P_getLiteralToken(literal);
}

std::vector<std::string> storedLiterals() {
    std::vector<std::string> texts;
    // Walks literalStore in its stored order, which the ordering test checks.
    for (const U_RefPtr<P_Literal>& literal : literalStore()) {
        texts.push_back(describe(literal.pointer()));
    }
    return texts;
}

void readLines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        readLiteralRecord(line);
    }
}

class LiteralRecordTest : public RecordReaderTest {};

TEST_F(LiteralRecordTest, DecodesTheLettersTypesCategoriesAndKindsOfALine) {
    struct Case {
        const char* line;
        const char* predicates;
    };
    // The lines vary their letter fields so that every type, kind and category predicate holds in
    // at least one case; the expected lists are in table order.
    const Case cases[] = {
        {"<LIT> 42 - - /src/a.c 1 1 I DE 42 N M", "typeD typeE kind0 flag2"},
        {"<LIT> 42UL UL N /src/a.c 1 1 x LW 42 B F",
         "suffix L U bit0Clear bit2 typeL typeW kind1 catB"},
        {"<LIT> 0x1ull ull Q /src/a.c 1 1 - HE 0x1 C T",
         "suffix LL U bit0Clear bit1 typeH typeE kind2 catC"},
        {"<LIT> 017i64 i64 - /src/a.c 1 1 I O- 017 Z D", "suffix LL typeO kind3 catOther flag2"},
        {"<LIT> 'x' - - /src/a.c 1 1 I Cx 'x' S B", "typeC kind4 catS flag2"},
        {"<LIT> L\"w\" - - /src/a.c 1 1 i SW L\"w\" P E", "typeS typeW kind5 catP"},
        {"<LIT> 1.5f f - /src/a.c 1 1 I FE 1.5f T O", "suffix F typeF typeE kind6 catT flag2"},
        {"<LIT> true - - /src/a.c 1 1 I BB true R A", "typeB kind7 catR flag2"},
        {"<LIT> 1e3L L - /src/a.c 1 1 I XE 1e3L N S", "suffix L typeE kind8 flag2"},
        {"<LIT> 7u u - /src/a.c 1 1 I D- 7 - U", "suffix U typeD kind9 flag2"},
        {"<LIT> 7 - - /src/a.c 1 1 I d- 7 n P", "kind10 catOther flag2"},
        {"<LIT> 7 - - /src/a.c 1 1 I D- 7 N C", "typeD kind11 flag2"},
        {"<LIT> 7 - - /src/a.c 1 1 I D- 7 N m", "typeD kind12 flag2"},
    };
    for (const Case& c : cases) {
        U_RefPtr<P_Literal> literal = parseLiteralRecord(c.line);
        // ASSERT stops at the first line that fails to parse, since the predicates need a literal.
        ASSERT_TRUE(literal.isSet()) << c.line;
        EXPECT_EQ(truePredicates(literal.pointer()), c.predicates) << c.line;
    }
}

TEST_F(LiteralRecordTest, DecodesSuffixAndTypeWords) {
    struct SuffixCase {
        const char* suffix;
        std::uint32_t flags;
    };
    // The letters add up: u gives 8, L gives 2, LL or i64 gives 4 and F gives 16, so uLL is 12 and
    // UL is 10; - gives 1 and an empty word gives 0.
    const SuffixCase suffixes[] = {{"-", 1},     {"", 0},    {"L", 2},    {"ll", 4},  {"LL", 4},
                                   {"i64", 4},   {"I64", 4}, {"uLL", 12}, {"UL", 10}, {"ull", 12},
                                   {"ui64", 12}, {"F", 16},  {"u", 8},    {"lf", 2},  {"fl", 2},
                                   {"--", 0},    {"lLl", 4}, {"i6", 0}};
    for (const SuffixCase& c : suffixes) {
        EXPECT_EQ(literalSuffixFlags(c.suffix), c.flags) << '"' << c.suffix << '"';
    }
    struct TypeCase {
        const char* type;
        std::uint16_t flags;
    };
    // The first letter sets one bit, and a second letter E or W adds 0x100 or 0x200, so CE is 0x2
    // plus 0x100 and XE is 0x100 alone; bw gives 0.
    const TypeCase types[] = {{"B-", 0x1},   {"CE", 0x102}, {"DW", 0x204}, {"F-", 0x8},
                              {"HE", 0x110}, {"L-", 0x20},  {"OW", 0x240}, {"S-", 0x80},
                              {"XE", 0x100}, {"bw", 0},     {"-W", 0x200}};
    for (const TypeCase& c : types) {
        EXPECT_EQ(literalTypeFlags(c.type), c.flags) << c.type;
    }
}

TEST_F(LiteralRecordTest, KeepsTheFirstLiteralOfAPositionInFileLineAndColumnOrder) {
    // Enabling registers the LIT handler, which the next check confirms.
    P_enableLiterals();
    EXPECT_TRUE(hasRecordHandlers("LIT"));
    readLines({
        "<LIT> 2 - - /src/b.c 5 9 I D- second N M",
        "<LIT> 1 - - /src/a.c 5 9 I D- first N M",
        "<LIT> 3 - - /src/b.c 5 9 I D- repeated N M",
        "<LIT> 4 - - /src/b.c 5 2 I D- column N M",
        "<LIT> 5 - - /src/b.c -1 1 I D- negative N M",
        "<LIT> 6 - - /src/b.c 4 30 I D- earlier N M",
        "<LIT> 7 - - /src/b.c 5 -3 I D- left N M",
    });
    // b.c sorts before a.c because it was named first. The values -1 and -3 are stored wrapped to
    // 32-bit unsigned yet sort first as signed values. The third line, at the same position as the
    // first, is dropped.
    EXPECT_EQ(storedLiterals(), (std::vector<std::string>{
                                    "/src/b.c:4294967295:1 5 negative",
                                    "/src/b.c:4:30 6 earlier",
                                    "/src/b.c:5:4294967293 7 left",
                                    "/src/b.c:5:2 4 column",
                                    "/src/b.c:5:9 2 second",
                                    "/src/a.c:5:9 1 first",
                                }))
        << "files in the order first met, then signed line and column";
}

TEST_F(LiteralRecordTest, AQuotedSpellingWithBlanksIsOneField) {
    // Double quotes join a field that holds blanks, and a backslash escapes a quote inside it; the
    // spelling keeps its quotes and escapes, while the quoted file name loses them.
    readLines({
        "<LIT> \"a \\\" b\" - - \"/src/my file.c\" 3 4 I SE str N M",
        "<LIT> L'\\'' - - /src/a.c 3 4 I C- L'\\'' N M",
    });
    EXPECT_EQ(storedLiterals(), (std::vector<std::string>{
                                    "/src/my file.c:3:4 \"a \\\" b\" str",
                                    "/src/a.c:3:4 L'\\'' L'\\''",
                                }));
}

TEST_F(LiteralRecordTest, MalformedLinesAreSkippedWithoutEffect) {
    // The rejected lines cover empty input, wrong or missing tags, type words of one or three
    // letters, missing trailing fields, a non-numeric or out-of-range line or column, and an
    // unclosed quote.
    const char* const lines[] = {
        "",
        "<LIT>",
        "<LITX> 1 - - /src/x.c 1 1 I D- 1 N M",
        "<lit> 1 - - /src/x.c 1 1 I D- 1 N M",
        "LIT 1 - - /src/x.c 1 1 I D- 1 N M",
        "<LIT> 1 - - /src/x.c 1 1 I D 1 N M",
        "<LIT> 1 - - /src/x.c 1 1 I DEW 1 N M",
        "<LIT> 1 - - /src/x.c 1 1 I D- 1 N",
        "<LIT> 1 - - /src/x.c 1 1 I D- 1",
        "<LIT> 1 - - /src/x.c 1 1",
        "<LIT> 1 - - /src/x.c one 1 I D- 1 N M",
        "<LIT> 1 - - /src/x.c 1 + I D- 1 N M",
        "<LIT> 1 - - /src/x.c 1 99999999999 I D- 1 N M",
        "<LIT> 1 - - /src/x.c",
        "<LIT> \"unclosed - - /src/x.c 1 1 I D- 1 N M",
    };
    // Counting proxies shows that a rejected line makes no file known, even a line rejected after
    // its file field.
    const std::size_t proxies = FilenameProxy::cachedCount();
    const std::string output = capturedOutput([&] {
        for (const char* line : lines) {
            EXPECT_FALSE(parseLiteralRecord(line).isSet()) << line;
            // addLiteralRecord returns false for a line it does not store.
            EXPECT_FALSE(addLiteralRecord(line, literalStore())) << line;
        }
    });
    EXPECT_TRUE(literalStore().empty());
    EXPECT_EQ(FilenameProxy::cachedCount(), proxies) << "no file was made known";
    EXPECT_EQ(output, "");
}

TEST_F(LiteralRecordTest, AddsToTheStoreItIsGiven) {
    P_LiteralStore store;
    // It returns true when it stores a line; the second line has the same position, so it is
    // refused.
    EXPECT_TRUE(addLiteralRecord("<LIT> 1 - - /src/a.c 1 1 I D- 1 N M", store));
    EXPECT_FALSE(addLiteralRecord("<LIT> 2 - - /src/a.c 1 1 I D- 2 N M", store));
    EXPECT_EQ(store.size(), 1u);
    // The global store is untouched when another store is given.
    EXPECT_TRUE(literalStore().empty());
}

TEST_F(LiteralRecordTest, TextsAreInternedAndTheSuffixIsGivenOnlyWhenThereIsOne) {
    readLines({
        "<LIT> 10u u - /src/a.c 1 1 I D- 10 N M",
        "<LIT> 10u u - /src/a.c 2 1 I D- 10 N M",
        "<LIT> 10 - - /src/a.c 3 1 I D- 10 N M",
    });
    ASSERT_EQ(literalStore().size(), 3u);
    P_Literal* first = literalStore().begin()->pointer();
    P_Literal* second = std::next(literalStore().begin())->pointer();
    P_Literal* plain = std::prev(literalStore().end())->pointer();
    // Spellings, files and suffixes are interned, so equal texts give the same pointer.
    EXPECT_EQ(P_getLiteralSpelling(first), internName("10u"));
    EXPECT_EQ(P_getLiteralSpelling(first), P_getLiteralSpelling(second));
    EXPECT_EQ(P_getLiteralFile(first), P_getLiteralFile(plain));
    EXPECT_EQ(P_getLiteralSuffix(first), internName("u"));
    // Two literals with the same spelling at different positions are not the same literal.
    EXPECT_TRUE(P_isSameLiteral(first, first));
    EXPECT_FALSE(P_isSameLiteral(first, second));
    // Asking a literal that has no suffix for one fails an assertion.
    EXPECT_DEATH(P_getLiteralSuffix(plain),
                 "Assertion at postanalysis:1484: Assertion 'PI_hasLiteralSuffix \\(han\\) && "
                 "\"Only try to get a suffix if there was one\"' failed.");
}

TEST_F(LiteralRecordTest, AnEmptySuffixCountsAsASuffixWithoutFlags) {
    // Built directly with an empty suffix text. A - suffix word decodes to 1 and shows no suffix
    // predicate, but this literal has flags 0 and the suffix predicate holds.
    U_RefPtr<P_Literal> literal(
        new P_Literal(internName("7"), internName(""), literalSuffixFlags(""),
                      P_LiteralCode::kFirstDash, FilenameProxy::get(U_Filename("/a.c", "/a.c")), 1,
                      1, P_LiteralCode::kSecondOther, 0, internName("7"), P_Category::kN, 0));
    EXPECT_EQ(truePredicates(literal.pointer()), "suffix kind0");
    EXPECT_EQ(P_getLiteralSuffix(literal.pointer()), internName(""));
}

}  // namespace
