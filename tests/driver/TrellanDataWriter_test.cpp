// The Trellan data of small models read from record files through trelimp's
// member run, compared as whole texts (the generation date masked). In the
// expected texts every '$' stands for the directory of the sources.

#include "driver/TrellanDataWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TrellanRunFixture.h"

namespace {

// Each test writes analyser records through the fixture, runs trelimp's member run on the named
// sources and compares the whole captured output with the text built by expected(), so any change
// to a row, a letter or an order shows as a text difference. Files take their ids in command-line
// order, then headers reached by include records follow. Names rows are numbered by entity id.
// Entities blocks follow the file paths ordered as UTF-16 text. writeRecords must come before run;
// output and errors are read only after it.
class TrellanDataWriterTest : public TrellanRunFixture {
protected:
    // The expected output: the frame for fileCount files, then text with
    // every '$' replaced by the source directory.
    std::string expected(int fileCount, const std::string& text) const {
        return frame(fileCount) + withSourceDirectory(text);
    }
};

// With no sources only the frame remains: numFiles 0, no file rows, an empty Names section and an
// Entities heading with no block under it.
TEST_F(TrellanDataWriterTest, RunWithoutSourcesWritesTheWholeFrame) {
    EXPECT_EQ(run({}), 0);
    EXPECT_EQ(output, expected(0,
                               "\n"
                               "Names\n"
                               "\n"
                               "Entities\n"));
    EXPECT_EQ(errors, "");
}

// Ids here: a.cpp is file 1 and a.h, reached by the include, is file 2; the entities are Point 1,
// Point::area 2, main 3 and counter 4. An entity line holds file:id, a kind letter followed by the
// flag letters, and the source line. The relation lines under it are sorted as text, so main's c
// line to 1:2 precedes its own d line at 1:3 and its h line to counter at 1:4.
TEST_F(TrellanDataWriterTest, SmallProgramWithIncludesRelationsAndMetrics) {
    writeRecords("a.cpp",
                 "<DEFINE> Point $/a.h 3 N DC OC N X {c:Point} -\n"
                 "<DEFINE> Point $/a.h 3 N DD OC N X {c:Point} -\n"
                 "<DEFINE> Point::area(int,char) $/a.h 5 N DC OF N X int -\n"
                 "<DEFINE> Point::area(int,char) $/a.cpp 10 N DD OF N X int -\n"
                 "<DEFINE> main(int,char**) $/a.cpp 20 N DD OF N X int -\n"
                 "<DEFINE> counter $/a.cpp 2 N DD OV N X int -\n"
                 // The same include twice gives one include line.
                 "<R>I $/a.cpp $/a.h 1\n"
                 "<R>I $/a.cpp $/a.h 1\n"
                 "<R>C main(int,char**) Point::area(int,char) 22 -\n"
                 "<R>R main(int,char**) counter 23 -\n"
                 "<S>STFIL $/a.cpp\n"
                 "<S>STNAM main(int,char**)\n"
                 "<S>STCYC 3\n"
                 "<S>STLOC 12\n");
    EXPECT_EQ(run({"a.cpp"}), 0);
    EXPECT_EQ(output, expected(2,
                               "1\t0\t$/a.cpp\n"
                               "2\t0\t$/a.h\n"
                               "\n"
                               "Names\n"
                               "1\t Point  c\n"
                               "2\tPoint area (,char) n\n"
                               "3\t main (,char**) n\n"
                               "4\t counter  n\n"
                               "\n"
                               "Entities\n"
                               "1:0\ti\t0\n"
                               "\t2:0\ti\t1\n"
                               "1:2\tfhk\t10\n"
                               "\t2:2\td\t5\n"
                               "1:3\tfhk\t20\t+\t3\t12\n"
                               "\t1:2\tc\t22\n"
                               "\t1:3\td\t20\n"
                               "\t1:4\th\t23\n"
                               "1:4\tdhk\t2\n"
                               "\t1:4\td\t2\n"
                               "2:0\ti\t0\n"
                               // Declaration and definition on one line are one define.
                               "2:1\tthkl\t3\n"
                               "\t2:1\td\t3\n"
                               "2:2\tfk\t5\n"));
    EXPECT_EQ(errors, "");
}

TEST_F(TrellanDataWriterTest, RelationLettersAndEqualLinesWrittenOnce) {
    writeRecords("a.c",
                 "<DEFINE> main() $/a.c 1 N DD OF N X int -\n"
                 "<DEFINE> counter $/a.c 2 N DD OV N X int -\n"
                 "<DEFINE> helper() $/other.h 3 N DC OF N X int -\n"
                 "<R>B main() counter 6 -\n"
                 // Kinds V, R and P give the same "h" line.
                 "<R>V main() counter 5 -\n"
                 "<R>R main() counter 5 -\n"
                 "<R>P main() counter 5 -\n"
                 "<R>C main() counter 5 -\n"
                 "<R>X main() counter 7 -\n"
                 // other.h is no listed file: no line points there.
                 "<R>C main() helper() 8 -\n");
    EXPECT_EQ(run({"a.c"}), 0);
    EXPECT_EQ(output, expected(1,
                               "1\t0\t$/a.c\n"
                               "\n"
                               "Names\n"
                               // The symbols first (a global variable makes no
                               // entity of its own), then what the relations make.
                               "1\t main () n\n"
                               "2\t helper () n\n"
                               "3\t counter  n\n"
                               "\n"
                               "Entities\n"
                               "1:0\ti\t0\n"
                               "1:1\tfhk\t1\n"
                               "\t1:1\td\t1\n"
                               "\t1:3\tc\t5\n"
                               "\t1:3\te\t7\n"
                               "\t1:3\th\t5\n"
                               "1:3\tdhk\t2\n"
                               "\t1:1\tb\t6\n"
                               "\t1:3\td\t2\n"));
}

TEST_F(TrellanDataWriterTest, ClassTypesOfLocalVariablesBecomeELinesOfTheirFunction) {
    // A variable's type names its class by a scope tag; the writer finds the
    // type entity under the tag's text (from its ':' on), for the type itself
    // and for every tagged template argument of it.
    writeRecords(
        "run.cpp",
        "<DEFINE> :Point $/shapes.h 4 N DC OC N X {c:Point} -\n"
        "<DEFINE> :ns::A $/shapes.h 6 N DC OC N X {c:A} -\n"
        "<DEFINE> :ns::B $/shapes.h 8 N DC OC N X {c:B} -\n"
        "<DEFINE> run() $/run.cpp 10 N DD OF N X void -\n"
        "<DEFINE> run()::where $/run.cpp 12 N DD OV N N v::{c:Point} -\n"
        "<DEFINE> run()::pair $/run.cpp 13 N DD OV N N v::{c:Pair<{c:ns::A},{c:ns::B}>} -\n"
        "<R>I $/run.cpp $/shapes.h 1\n");
    EXPECT_EQ(run({"run.cpp"}), 0);
    EXPECT_EQ(output, expected(2,
                               "1\t0\t$/run.cpp\n"
                               "2\t0\t$/shapes.h\n"
                               "\n"
                               "Names\n"
                               "1\t Point  c\n"
                               "2\t:ns A  c\n"
                               "3\t:ns B  c\n"
                               "4\t run () n\n"
                               "\n"
                               "Entities\n"
                               "1:0\ti\t0\n"
                               "\t2:0\ti\t1\n"
                               // The local variables make no entities of their own.
                               "1:4\tfhk\t10\n"
                               "\t1:4\td\t10\n"
                               "\t2:1\te\t12\n"
                               "\t2:2\te\t13\n"
                               "\t2:3\te\t13\n"
                               "2:0\ti\t0\n"
                               "2:1\ttkl\t4\n"
                               "2:2\ttkl\t6\n"
                               "2:3\ttkl\t8\n"));
}

TEST_F(TrellanDataWriterTest, ClassTypesOfParametersGiveRAndGLines) {
    writeRecords(
        "a.cpp",
        "<DEFINE> :Point $/a.h 4 N DC OC N X {c:Point} -\n"
        "<DEFINE> :Size $/a.h 6 N DC OC N X {c:Size} -\n"
        "<DEFINE> take({c:Point}::p,{c:Point}::q,{c:Size}::r) $/a.cpp 10 N DC OF N X void -\n"
        "<DEFINE> take({c:Point}::p,{c:Point}::q,{c:Size}::r) $/a.cpp 11 N DD OF N X void -\n"
        "<R>I $/a.cpp $/a.h 1\n");
    EXPECT_EQ(run({"a.cpp"}), 0);
    EXPECT_EQ(output, expected(2,
                               "1\t0\t$/a.cpp\n"
                               "2\t0\t$/a.h\n"
                               "\n"
                               "Names\n"
                               "1\t Point  c\n"
                               "2\t Size  c\n"
                               "3\t take (,{c:Point}::q,{c:Size}::r) n\n"
                               "\n"
                               "Entities\n"
                               "1:0\ti\t0\n"
                               "\t2:0\ti\t1\n"
                               // "r" and "g" lines stand under declaration and definition.
                               "1:3\tfk\t10\n"
                               "\t2:1\tg\t0\n"
                               "\t2:1\tr\t0\n"
                               "\t2:2\tg\t0\n"
                               "1:3\tfhk\t11\n"
                               "\t1:3\td\t10\n"
                               "\t2:1\tg\t0\n"
                               "\t2:1\tr\t0\n"
                               "\t2:2\tg\t0\n"
                               "2:0\ti\t0\n"
                               "2:1\ttkl\t4\n"
                               "2:2\ttkl\t6\n"));
}

TEST_F(TrellanDataWriterTest, EntityMadeOnlyByAPRelationHasANamesRowButNoEntityLine) {
    writeRecords("a.cpp",
                 "<DEFINE> run() $/a.cpp 10 N DD OF N X void -\n"
                 "<DEFINE> run()::tmp $/a.cpp 12 N DD OV N N int -\n"
                 "<R>P run() run()::tmp 14 -\n");
    // The P record makes an entity for run()::tmp: id 2, with a Names row whose scope is 'run()'.
    // run()'s block points at it with an h line at 14, but tmp itself gets no entity line.
    EXPECT_EQ(run({"a.cpp"}), 0);
    EXPECT_EQ(output, expected(1,
                               "1\t0\t$/a.cpp\n"
                               "\n"
                               "Names\n"
                               "1\t run () n\n"
                               "2\trun() tmp  n\n"
                               "\n"
                               "Entities\n"
                               "1:0\ti\t0\n"
                               "1:1\tfhk\t10\n"
                               "\t1:1\td\t10\n"
                               "\t1:2\th\t14\n"));
}

TEST_F(TrellanDataWriterTest, EntitiesWithoutFileAreListedInThePrimaryInputFilesBlock) {
    // A scoped template without attribute U makes its entity without file,
    // and keeps it so when its symbol (which has a file) is walked later;
    // so does every define of kind S. The primary input file is b.cpp, the
    // first named; its block lists them as "e" lines sorted as texts.
    std::string records =
        "<DEFINE> ns::Box<T> $/a.h 5 N DC OC N X {c:Box<T>} -\n"
        "<DEFINE> f1() $/b.cpp 1 N DD OF N X void -\n"
        "<DEFINE> s2() $/b.cpp 2 N DS OF N X void -\n";
    for (int line = 3; line <= 9; ++line) {
        const std::string number = std::to_string(line);
        records += "<DEFINE> f" + number + "() $/b.cpp " + number + " N DD OF N X void -\n";
    }
    records +=
        "<DEFINE> s10() $/b.cpp 10 N DS OF N X void -\n"
        "<R>I $/b.cpp $/a.h 1\n";
    writeRecords("b.cpp", records);
    writeRecords("a.cpp", "<DEFINE> g() $/a.cpp 1 N DD OF N X void -\n");
    // b.cpp is named first, so it becomes file 1 and the primary input file, although a.cpp sorts
    // before it by path.
    EXPECT_EQ(run({"b.cpp", "a.cpp"}), 0);
    std::string entityLines;
    // These are the entity lines of the b.cpp block, which follow its e lines. s2, Box and s10 get
    // none.
    for (int id : {2, 4, 5, 6, 7, 8, 9, 10}) {
        const std::string number = std::to_string(id);
        const std::string line = std::to_string(id == 2 ? 1 : id - 1);
        entityLines += "1:" + number + "\tfhk\t" + line + "\n\t1:" + number + "\td\t" + line + "\n";
    }
    // The blocks go a.cpp (2), a.h (3), b.cpp (1) by path text. The e lines under b.cpp sort as
    // texts: '0:1' (Box), then '0:11' (s10), then '0:3' (s2).
    EXPECT_EQ(output, expected(3,
                               "1\t0\t$/b.cpp\n"
                               "2\t0\t$/a.cpp\n"
                               "3\t0\t$/a.h\n"
                               "\n"
                               "Names\n"
                               "1\tns Box<T>  c\n"
                               "2\t f1 () n\n"
                               "3\t s2 () n\n"
                               "4\t f3 () n\n"
                               "5\t f4 () n\n"
                               "6\t f5 () n\n"
                               "7\t f6 () n\n"
                               "8\t f7 () n\n"
                               "9\t f8 () n\n"
                               "10\t f9 () n\n"
                               "11\t s10 () n\n"
                               "12\t g () n\n"
                               "\n"
                               "Entities\n"
                               "2:0\ti\t0\n"
                               "2:12\tfhk\t1\n"
                               "\t2:12\td\t1\n"
                               "3:0\ti\t0\n"
                               "1:0\ti\t0\n"
                               "\t3:0\ti\t1\n"
                               "\t0:1\te\t0\n"
                               "\t0:11\te\t0\n"
                               "\t0:3\te\t0\n") +
                          entityLines);
}

TEST_F(TrellanDataWriterTest, PrimaryInputFileNamedInAnotherLetterCaseKeepsItsELines) {
    // The disk spells the source Main.c; the command line and the analyser
    // main.c. Both the file set and the primary input file use the disk's
    // spelling.
    root.writeFile("src/Main.c", "");
    // The empty Main.c on disk supplies the spelling, while the record still names $/main.c.
    writeRecords("main.c", "<DEFINE> ns::Box<T> $/main.c 5 N DC OC N X {c:Box<T>} -\n");
    EXPECT_EQ(run({"main.c"}), 0);
    // File 1 is listed as $/Main.c, and Box's e line stays in that same block, so both lookups
    // agree on one spelling.
    EXPECT_EQ(output, expected(1,
                               "1\t0\t$/Main.c\n"
                               "\n"
                               "Names\n"
                               "1\tns Box<T>  c\n"
                               "\n"
                               "Entities\n"
                               "1:0\ti\t0\n"
                               "\t0:1\te\t0\n"));
}

TEST_F(TrellanDataWriterTest, DefineChainsGiveSLines) {
    writeRecords("a.cpp",
                 "<DEFINE> apply<T>(T) $/a.cpp 3 N DC OF N X @Func -\n"
                 // A "DP" define at the primary's location links to it.
                 "<DEFINE> apply<int>(int) $/a.cpp 3 N DP OF N X @Func -\n"
                 "<DEFINE> Box<T> $/a.cpp 20 N DC OC N X {c:Box<T>} -\n"
                 "<DEFINE> Box<int> $/a.cpp 30 N DD OC N X {c:Box<int>} -\n"
                 "<DEFINE> Box<long> $/a.cpp 31 N DX OC N X {c:Box<long>} -\n");
    EXPECT_EQ(run({"a.cpp"}), 0);
    EXPECT_EQ(output, expected(1,
                               "1\t0\t$/a.cpp\n"
                               "\n"
                               "Names\n"
                               "1\t Box<T>  c\n"
                               "2\t Box<int>  c\n"
                               "3\t Box<long>  c\n"
                               "4\t apply<T> () n\n"
                               "5\t apply<int> () n\n"
                               "\n"
                               "Entities\n"
                               "1:0\ti\t0\n"
                               "1:1\ttklt\t20\n"
                               "1:2\tthklt\t30\n"
                               "\t1:1\ts\t20\n"
                               "\t1:2\td\t30\n"
                               "1:3\ttklt\t31\n"
                               "\t1:1\ts\t20\n"
                               "1:4\tfkt\t3\n"
                               "1:5\tfkt\t3\n"
                               "\t1:4\ts\t3\n"));
}

TEST_F(TrellanDataWriterTest, MetricColumnsOnlyWhenBothMetricsExist) {
    // Names that a second encoding would change (a template argument in the
    // parameter list, an operator) keep their metrics.
    writeRecords("m.cpp",
                 "<DEFINE> N::f(A<B>) $/m.cpp 1 N DD OF N X int -\n"
                 "<DEFINE> S::@operator()@(int,int) $/m.cpp 2 N DD OF N X int -\n"
                 "<DEFINE> g() $/m.cpp 3 N DD OF N X int -\n"
                 "<DEFINE> h() $/m.cpp 4 N DD OF N X int -\n"
                 "<S>STFIL $/m.cpp\n"
                 "<S>STNAM N::f(A<B>)\n"
                 "<S>STCYC 2\n"
                 "<S>STLOC 8\n"
                 "<S>STNAM S::@operator()@(int,int)\n"
                 "<S>STCYC 4\n"
                 "<S>STLOC \"9 lines\"\n"
                 "<S>STNAM g()\n"
                 "<S>STCYC 1\n"
                 "<S>STNAM h()\n"
                 "<S>STLOC 5\n");
    EXPECT_EQ(run({"m.cpp"}), 0);
    // f has both metrics, giving '+', 2 and 8. g has only STCYC and h only STLOC, so their lines
    // end at the source line. The operator's STLOC text passes through unchanged, quotes included.
    EXPECT_EQ(output, expected(1,
                               "1\t0\t$/m.cpp\n"
                               "\n"
                               "Names\n"
                               "1\tN f () n\n"
                               "2\tS @operator() (,int) n\n"
                               "3\t g () n\n"
                               "4\t h () n\n"
                               "\n"
                               "Entities\n"
                               "1:0\ti\t0\n"
                               "1:1\tfhk\t1\t+\t2\t8\n"
                               "\t1:1\td\t1\n"
                               // Metric values are written as the model holds them.
                               "1:2\tfhk\t2\t+\t4\t\"9 lines\"\n"
                               "\t1:2\td\t2\n"
                               "1:3\tfhk\t3\n"
                               "\t1:3\td\t3\n"
                               "1:4\tfhk\t4\n"
                               "\t1:4\td\t4\n"));
}

TEST_F(TrellanDataWriterTest, MetricReportsKeepTheirPlaceBeforeTheirEntityLines) {
    // The debug reports of the metric lookups go to the same stream while the
    // writer's text is buffered: each stands right before its entity line.
    writeRecords("m.cpp",
                 "<DEFINE> f() $/m.cpp 1 N DD OF N X int -\n"
                 "<DEFINE> g() $/m.cpp 2 N DD OF N X int -\n"
                 "<DEFINE> h() $/m.cpp 3 N DD OF N X int -\n"
                 "<S>STFIL $/m.cpp\n"
                 "<S>STNAM f()\n"
                 "<S>STCYC 2\n"
                 "<S>STLOC 8\n"
                 "<S>STNAM g()\n"
                 "<S>STCYC 1\n");
    // The extra words switch the reports on. g lacks STLOC and gets one report; h lacks both and
    // gets two equal reports; f gets none. The report text, its trailing bytes included, is
    // compared byte for byte.
    EXPECT_EQ(run({"m.cpp"}, {"-debug", "show-metric-errors"}), 0);
    EXPECT_EQ(output, expected(1,
                               "1\t0\t$/m.cpp\n"
                               "\n"
                               "Names\n"
                               "1\t f () n\n"
                               "2\t g () n\n"
                               "3\t h () n\n"
                               "\n"
                               "Entities\n"
                               "1:0\ti\t0\n"
                               "1:1\tfhk\t1\t+\t2\t8\n"
                               "\t1:1\td\t1\n"
                               "g\x8E\x8F does not have the metric  : STLOC\n"
                               "1:2\tfhk\t2\n"
                               "\t1:2\td\t2\n"
                               "Missing Metrics for : h\x8E\x8F\n"
                               "Missing Metrics for : h\x8E\x8F\n"
                               "1:3\tfhk\t3\n"
                               "\t1:3\td\t3\n"));
}

TEST_F(TrellanDataWriterTest, PathsKeepTheirBytesAndBlocksFollowUtf16Order) {
    // U+FF21 (3 bytes), U+1F600 (4 bytes, a surrogate pair in UTF-16) and a
    // Latin-1 byte that is no UTF-8. By bytes the blocks would come 3, 1, 2;
    // as UTF-16 text the surrogate pair sorts first and the byte that is no
    // UTF-8 reads as U+FFFD, last. Names are Latin-1 bytes written in UTF-8.
    const std::string fullwidth = "\xEF\xBC\xA1.c";
    const std::string emoji = "\xF0\x9F\x98\x80.c";
    const std::string latin1 = "\xE9.c";
    writeRecords(fullwidth, "<DEFINE> f() $/" + fullwidth + " 1 N DD OF N X int -\n");
    writeRecords(emoji, "<DEFINE> g() $/" + emoji + " 1 N DD OF N X int -\n");
    writeRecords(latin1, "<DEFINE> caf\xE9() $/" + latin1 + " 1 N DD OF N X int -\n");
    // File ids follow the command order 1, 2, 3, while the blocks come 2, 1, 3. The file rows keep
    // the raw path bytes.
    EXPECT_EQ(run({fullwidth, emoji, latin1}), 0);
    EXPECT_EQ(output, expected(3, "1\t0\t$/" + fullwidth + "\n" + "2\t0\t$/" + emoji + "\n" +
                                      "3\t0\t$/" + latin1 + "\n" +
                                      "\n"
                                      "Names\n"
                                      "1\t f () n\n"
                                      "2\t g () n\n"
                                      "3\t caf\xC3\xA9 () n\n"
                                      "\n"
                                      "Entities\n"
                                      "2:0\ti\t0\n"
                                      "2:2\tfhk\t1\n"
                                      "\t2:2\td\t1\n"
                                      "1:0\ti\t0\n"
                                      "1:1\tfhk\t1\n"
                                      "\t1:1\td\t1\n"
                                      "3:0\ti\t0\n"
                                      "3:3\tfhk\t1\n"
                                      "\t3:3\td\t1\n"));
}

// The object of a relation is apply<T>(T), a template without attribute U,
// or plain(), no template; the subject is caller(), entity 3.
struct HRelationCase {
    // The case name; the name generator of the instantiation returns it, so it must be a valid
    // gtest name and unique in the suite.
    const char* name;
    // One relation record, appended after the three defines.
    const char* record;
    // The lines expected under apply's entity line; empty when the relation gives none there.
    const char* linesOfApply;
    // The lines expected under plain's entity line; empty when the relation gives none there.
    const char* linesOfPlain;
};

// The case by its name, in test names and failure messages.
void PrintTo(const HRelationCase& c, std::ostream* out) {
    *out << c.name;
}

// Joins the writer fixture with an HRelationCase parameter.
class HRelationTest : public TrellanDataWriterTest,
                      public testing::WithParamInterface<HRelationCase> {};

TEST_P(HRelationTest, ObjectGetsAnHLineUnlessVOfATemplateWithoutU) {
    writeRecords("a.cpp", std::string("<DEFINE> apply<T>(T) $/a.cpp 3 N DC OF N X @Func -\n"
                                      "<DEFINE> plain() $/a.cpp 5 N DD OF N X void -\n"
                                      "<DEFINE> caller() $/a.cpp 9 N DD OF N X void -\n") +
                              GetParam().record);
    EXPECT_EQ(run({"a.cpp"}), 0);
    EXPECT_EQ(output, expected(1, std::string("1\t0\t$/a.cpp\n"
                                              "\n"
                                              "Names\n"
                                              "1\t apply<T> () n\n"
                                              "2\t plain () n\n"
                                              "3\t caller () n\n"
                                              "\n"
                                              "Entities\n"
                                              "1:0\ti\t0\n"
                                              "1:1\tfkt\t3\n") +
                                      GetParam().linesOfApply +
                                      "1:2\tfhk\t5\n"
                                      "\t1:2\td\t5\n" +
                                      GetParam().linesOfPlain +
                                      "1:3\tfhk\t9\n"
                                      "\t1:3\td\t9\n"));
}

// VOfPlain, ROfTemplate and POfTemplate show that the missing line belongs only to V on the
// template, not to V in general or to the template in general.
INSTANTIATE_TEST_SUITE_P(
    Kinds, HRelationTest,
    testing::Values(
        HRelationCase{"VOfTemplate", "<R>V apply<T>(T) caller() 7 -\n", "", ""},
        HRelationCase{"VOfPlain", "<R>V plain() caller() 7 -\n", "", "\t1:3\th\t7\n"},
        HRelationCase{"ROfTemplate", "<R>R apply<T>(T) caller() 7 -\n", "\t1:3\th\t7\n", ""},
        HRelationCase{"POfTemplate", "<R>P apply<T>(T) caller() 7 -\n", "\t1:3\th\t7\n", ""}),
    [](const testing::TestParamInfo<HRelationCase>& info) { return info.param.name; });

// Each case is a test of its own: the model is process-wide, and every test
// runs in a process of its own.
struct ForwardIncludeCase {
    // The case name, used by PrintTo and the name generator.
    const char* name;
    // Extra command words passed to run; empty for the default.
    std::vector<std::string> words;
    // The include line of x.c, which includes lib/foo.h (file 2), which
    // includes inc/foo.h (file 3).
    const char* includeOfX;
};

// The case by its name, in test names and failure messages.
void PrintTo(const ForwardIncludeCase& c, std::ostream* out) {
    *out << c.name;
}

class ForwardIncludesTest : public TrellanDataWriterTest,
                            public testing::WithParamInterface<ForwardIncludeCase> {};

TEST_P(ForwardIncludesTest, IncludeOfAForwardingHeaderPointsAtItsTargetWhenOn) {
    writeRecords("x.c",
                 "<R>I $/x.c $/lib/foo.h 3\n"
                 "<R>I $/lib/foo.h $/inc/foo.h 1\n");
    EXPECT_EQ(run({"x.c"}, GetParam().words), 0);
    EXPECT_EQ(output, expected(3,
                               "1\t0\t$/x.c\n"
                               "2\t0\t$/lib/foo.h\n"
                               "3\t0\t$/inc/foo.h\n"
                               "\n"
                               "Names\n"
                               "\n"
                               "Entities\n"
                               "3:0\ti\t0\n"
                               "2:0\ti\t0\n"
                               "\t3:0\ti\t1\n"
                               "1:0\ti\t0\n" +
                                   std::string(GetParam().includeOfX)));
    EXPECT_EQ(errors, "");
}

// Only the trel client with the exact option name, bare or with '+', switches forwarding on. No
// option, the '-' suffix, another client or a longer name all leave x.c pointing at file 2.
INSTANTIATE_TEST_SUITE_P(
    TrelOptions, ForwardIncludesTest,
    testing::Values(
        ForwardIncludeCase{"NotGiven", {}, "\t2:0\ti\t3\n"},
        ForwardIncludeCase{"Named", {"-prodoption", "trel::forwardincludes"}, "\t3:0\ti\t3\n"},
        ForwardIncludeCase{"On", {"-prodoption", "trel::forwardincludes+"}, "\t3:0\ti\t3\n"},
        // The off suffix switches them off.
        ForwardIncludeCase{"Off", {"-prodoption", "trel::forwardincludes-"}, "\t2:0\ti\t3\n"},
        ForwardIncludeCase{
            "OtherClient", {"-prodoption", "other::forwardincludes"}, "\t2:0\ti\t3\n"},
        ForwardIncludeCase{
            "OtherName", {"-prodoption", "trel::forwardincludesx"}, "\t2:0\ti\t3\n"}),
    [](const testing::TestParamInfo<ForwardIncludeCase>& info) { return info.param.name; });

}  // namespace
