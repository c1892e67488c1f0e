// Whole record files read end to end through the read driver, with every
// record reader that trelimp enables registered: the model that the files
// leave behind (symbols, relations, includes and include locations, external
// variables, metrics, template links) and the debug reports.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ReadDriverFixture.h"
#include "anlsrslt/DefineCallbacks.h"
#include "anlsrslt/DefineMaps.h"
#include "anlsrslt/ExternVarRecord.h"
#include "anlsrslt/IncludeLocationMap.h"
#include "anlsrslt/MetricLookup.h"
#include "anlsrslt/MetricRecord.h"
#include "anlsrslt/MetricStore.h"
#include "anlsrslt/ModelRecords.h"
#include "anlsrslt/P_Define.h"
#include "anlsrslt/P_DefineQueries.h"
#include "anlsrslt/P_ReadDriver.h"
#include "anlsrslt/P_Source.h"
#include "anlsrslt/P_Symbol.h"
#include "anlsrslt/PostAnalysisFunctions.h"
#include "anlsrslt/RelationInclude.h"
#include "anlsrslt/RelationKindStore.h"
#include "anlsrslt/RelationRecord.h"
#include "anlsrslt/SourceFileReader.h"
#include "anlsrslt/SymbolTable.h"
#include "app/U_FilenameConversions.h"
#include "util/U_InternName.h"
#include "util/U_Location.h"
#include "util/U_QualifiedNameEncoding.h"

namespace {

// The directory of the sources; names under it are shown relative to it.
std::string& sourceDirectory() {
    // Shared by the free helpers below, which cannot see the fixture's `src`; the fixture
    // constructor fills it before any record is read.
    static std::string directory;
    return directory;
}

// The prefix is stripped only when the path starts with the directory followed by a slash. For
// example, with directory "/t/src", "/t/src/a.c" becomes "a.c", while "/t/srcx/a.c" and relative
// names are returned whole.
std::string shortFile(const std::string& path) {
    const std::string& prefix = sourceDirectory();
    return path.compare(0, prefix.size() + 1, prefix + "/") == 0 ? path.substr(prefix.size() + 1)
                                                                 : path;
}

// An encoded name with its marker bytes shown as the punctuation they stand for.
std::string plain(const char* encoded) {
    return decodeQualifiedName(encoded);
}

// Encodes the name in place, then interns it. The result is compared with a define's name through
// EXPECT_EQ, which compares `const char*` values by address, so the interned pointer is what makes
// that check meaningful.
const char* encoded(const char* name) {
    std::string text = name;
    encodeQualifiedName(text);
    return internName(text);
}

// Gives text such as "a.c:1 kind 1"; the kind is printed as an int so that combined kind bits show
// as one number, for example 3 or 33.
std::string defineText(P_Define* def) {
    std::ostringstream text;
    text << shortFile(P_getDefineFile(def)) << ":" << P_getDefineLine(def) << " kind "
         << static_cast<int>(def->kind());
    return text.str();
}

// Every symbol of the table in creation order: its name, its defines with
// their file, line and kind bits, "def" at the definition, "redecl" before
// each redeclaration.
std::vector<std::string> symbolDump() {
    std::vector<std::string> lines;
    for (const U_RefPtr<P_Symbol>& symbol : SymbolTable::instance().symbols()) {
        // A symbol is labelled by its definition, or by its last define when it has none. Two
        // symbols of one name, like the two "helper" symbols, therefore print alike and are told
        // apart only by their defines.
        std::string line = plain(symbol->definitionOrLastDefine()->name()) + ":";
        for (const U_RefPtr<P_Define>& def : symbol->defines()) {
            line += " " + defineText(def.pointer());
            // Identity of the reference, not equality of names, marks which define is the
            // definition.
            if (def == symbol->definition()) {
                line += " def";
            }
            if (symbol->hasRedeclarations(def)) {
                for (const U_RefPtr<P_Define>& redeclaration : symbol->redeclarations(def)) {
                    line += " redecl " + defineText(redeclaration.pointer());
                }
            }
        }
        lines.push_back(line);
    }
    return lines;
}

// Every stored relation of the kinds trelimp reads, kind by kind, in store order.
std::vector<std::string> relationDump() {
    std::vector<std::string> lines;
    // Iterates the characters of the string only, so the kinds are visited in this fixed order,
    // and all X relations print before all B relations whatever order they were read in.
    for (char kind : std::string("CXBVRP")) {
        const P_RelationMultimap* relations = RelationKindStore::instance().findRelationsOf(kind);
        // Kinds for which nothing was stored have no multimap and are skipped. In the first test
        // V, R and P give no lines.
        if (relations == nullptr) {
            continue;
        }
        for (const auto& [key, relation] : *relations) {
            std::ostringstream line;
            line << kind << " " << plain(relation->object) << " " << plain(relation->subject) << " "
                 << relation->line << " flags " << relation->flags;
            // Names are compared as pointers. A relation whose name text and resolved symbols
            // disagree gets flagged, so the expected dumps, which carry no flag, show that each
            // relation points at a symbol of its own name.
            if (relation->objectSym->definitionOrLastDefine()->name() != relation->object ||
                relation->subjectSym->definitionOrLastDefine()->name() != relation->subject) {
                line << " (symbols differ from names)";
            }
            lines.push_back(line.str());
        }
    }
    return lines;
}

std::vector<std::string> includeDump() {
    std::vector<std::string> lines;
    // One line per stored include relation, in store order, built from the relation's getters
    // rather than from the map key.
    for (const auto& [file, relation] : includeStore()) {
        lines.push_back(shortFile(P_getIncludingFile(relation.pointer())) + " includes " +
                        shortFile(P_getIncludedFile(relation.pointer())) + " at " +
                        std::to_string(P_getIncludeLine(relation.pointer())));
    }
    return lines;
}

std::vector<std::string> externVarDump() {
    std::vector<std::string> lines;
    for (const auto& [name, record] : externVarStore()) {
        lines.push_back(plain(P_getExternVarFirstName(record.pointer())) + " " +
                        plain(P_getExternVarSecondName(record.pointer())) + " " +
                        std::to_string(P_getExternVarNumber(record.pointer())));
    }
    return lines;
}

// A location and the chain of its include locations: "y.h:1:2 < x.h:5:0 < ...".
std::string locationChain(U_Location location) {
    std::string text;
    while (location.isSet()) {
        if (!text.empty()) {
            text += " < ";
        }
        text += shortFile(location.file().toString()) + ":" + std::to_string(location.line()) +
                ":" + std::to_string(location.column());
        // A location without an include location is replaced by a default-constructed one, which
        // is what stops the loop.
        location = location.hasInclLoc() ? location.inclLoc() : U_Location();
    }
    return text;
}

// Filled by the callbacks below during `run` and compared whole in the first test.
std::vector<std::string>& events() {
    static std::vector<std::string> list;
    return list;
}

void onSource(P_Source* source) {
    events().push_back("source " + shortFile(P_getSourceName(source)));
}
void onNewSymbol(P_Symbol*, P_Define* def) {
    events().push_back("new " + plain(def->name()));
}
void onDeclaration(P_Symbol*, P_Define* def) {
    events().push_back("declaration " + plain(def->name()));
}
void onDefinition(P_Symbol*, P_Define* def) {
    events().push_back("definition " + plain(def->name()));
}
void onEnd() {
    events().push_back("end");
}

// What trelimp's registration enables, with callbacks that record what they see.
int registerReaders(U_RefPtr<C_CmdArgs>&, int&) {
    P_enableMetric("CY");
    registerSourceCallback(onSource);
    enableRelationIncludeAndExternVarRecords();
    registerNewSymbolCallback(onNewSymbol);
    registerDeclarationCallback(onDeclaration);
    registerDefinitionCallback(onDefinition);
    P_registerPostAnalysisFunction(onEnd);
    return 0;
}

class RecordFileReadingTest : public ReadDriverFixture {
protected:
    // Runs after the member initializers, so `src` already names the created directory.
    RecordFileReadingTest() { sourceDirectory() = src; }

    // Writes the record file of source into out; every "@" of text stands
    // for the source directory.
    void writeRecords(const std::string& source, std::string text) {
        // After each replacement the search restarts past the inserted text. For example, in
        // "@/a.c" with src "/t/src" the next search begins at index 6, so an '@' inside the
        // directory name is never replaced again.
        for (std::string::size_type at = text.find('@'); at != std::string::npos;
             at = text.find('@', at + src.size())) {
            text.replace(at, 1, src);
        }
        // The record file of source "a.c" is out/a.c.met; the driver looks for it there, and the
        // first test shows that out/b.c.met, never written, is reported on standard error.
        root.writeFile("out/" + source + ".met", text);
    }

    // Runs the read driver over the sources with extra words before them;
    // keeps standard output and standard error.
    int run(std::vector<std::string> words, const std::vector<std::string>& sources) {
        // "-outputpath" comes first so the driver looks for the .met files in `out`; each source
        // is then appended as a full path under `src`.
        words.insert(words.begin(), {"-outputpath", out});
        for (const std::string& source : sources) {
            words.push_back(src + "/" + source);
        }
        C_OrphanFileHandler files;
        U_RefPtr<P_ReadDriver> driver(new P_ReadDriver("1.0", registerReaders));
        driver->setCmdArgs(parseWords(words, files));
        // Both streams are captured only around `driver->run`, so `output` and `errors` hold just
        // what reading the records printed.
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        int result = driver->run(files);
        output = testing::internal::GetCapturedStdout();
        errors = testing::internal::GetCapturedStderr();
        return result;
    }

    // Converts a source path to the `U_Filename` that `makeLocation` needs to build include-chain
    // locations.
    U_Filename file(const std::string& name) const { return fromInternalPath(src + "/" + name); }

    // Members are initialized in declaration order, so both directories exist before the
    // constructor body and any test run.
    std::string src = root.makeDirectory("src");
    std::string out = root.makeDirectory("out");
    std::string output;
    std::string errors;
};

// Three sources, the middle one without a record file, every reader at work.
const char* const kFirstRecords =
    "<DEFINE> counter @/a.c 1 N DC OV N X int -\n"
    "<DEFINE> helper @/a.c 2 N DC OV N I int -\n"
    "<DEFINE> counter @/a.c 5 N DD OV N X int -\n"
    "<DEFINE> helper @/a.c 9 N DR OV N I int -\n"
    "<R>I @/a.c @/x.h 3\n"
    "<R>I @/x.h @/y.h 5\n"
    "<R>C counter helper 10 R\n"
    "<R>C counter helper 10 W\n"
    "<R>C counter helper 11 -\n"
    "<R>X counter helper 12 -\n"
    "<R>C counter missing 13 R\n"
    "<R>Q counter helper 14 R\n"
    "<EXTV> counter helper 4\n"
    "<EXTV> counter nothere 4\n"
    "<S>STFIL @/a.c\n"
    "<S>STNAM @/a.c\n"
    "<S>LOC 12\n"
    "<S>STNAM counter\n"
    "<S>CY 3\n"
    "<LIT> 1 @/a.c 3 4 D\n"
    "<define> lower case is no tag\n"
    "plain text\n";

// Ends its lines with "\r\n" and gives the last record no line end, so reading must cope with
// both.
const char* const kThirdRecords =
    "<DEFINE> counter @/c.c 1 N DC OV N X int -\r\n"
    "<DEFINE> helper @/c.c 2 N DC OV N I int -\r\n"
    "<DEFINE> lonely @/c.c 8 N DD OV N I int -\r\n"
    "<R>C helper counter 4 V\r\n"
    "<R>B counter helper 4 V\r\n"
    "<R>C counter helper 10 V\r\n"
    "<R>I @/c.c @/x.h 7\r\n"
    "<EXTV> helper counter 6\r\n"
    "<S>STFIL @/c.c\r\n"
    "<S>STNAM counter\r\n"
    "<S>CY 5";

TEST_F(RecordFileReadingTest, ThreeSourcesWithAMissingRecordFileInTheMiddle) {
    writeRecords("a.c", kFirstRecords);
    writeRecords("c.c", kThirdRecords);
    EXPECT_EQ(run({"-debug", "show-relation-errors", "-debug", "show-extv-errors", "-debug",
                   "show-symbol-errors"},
                  {"a.c", "b.c", "c.c"}),
              0);

    // The missing record file of b.c is reported, yet the run still returns 0, and the sources
    // after it are read.
    EXPECT_EQ(errors, out + "/b.c.met\n");
    // Each "-debug" word turns on one report: a relation naming the undefined "missing", an extv
    // record naming "nothere", and "lonely", which has a DD define but no DC define.
    EXPECT_EQ(output,
              "Undefined symbol for relation record: <R>C counter missing 13 R\n"
              "Undefined symbol for extv record: <EXTV> counter nothere 4\n"
              "Missing 'DC' for lonely\n");
    // c.c's counter joins the symbol made in a.c and fires only "declaration", while c.c's helper
    // fires "new" a second time because it becomes a symbol of its own; b.c gives only its source
    // event.
    EXPECT_EQ(events(), (std::vector<std::string>{
                            "source a.c",
                            "new counter",
                            "new helper",
                            "definition counter",
                            "source b.c",
                            "source c.c",
                            "declaration counter",
                            "new helper",
                            "new lonely",
                            "end",
                        }));

    EXPECT_EQ(symbolDump(), (std::vector<std::string>{
                                "counter: a.c:1 kind 1 a.c:5 kind 2 def c.c:1 kind 1",
                                "helper: a.c:2 kind 1 redecl a.c:9 kind 4",
                                "helper: c.c:2 kind 1",
                                "lonely: c.c:8 kind 3 def",
                            }));

    // Relations of one kind merge by names and line across record files; the
    // second file's "helper" is its own symbol.
    EXPECT_EQ(relationDump(), (std::vector<std::string>{
                                  "C counter helper 10 flags 7",
                                  "C counter helper 11 flags 0",
                                  "C helper counter 4 flags 4",
                                  "X counter helper 12 flags 0",
                                  "B counter helper 4 flags 4",
                              }));
    const P_RelationMultimap& kindC = *RelationKindStore::instance().findRelationsOf('C');
    const P_Relation* first = kindC.begin()->second.pointer();
    const P_Relation* last = std::prev(kindC.end())->second.pointer();
    EXPECT_EQ(first->subjectSym, SymbolTable::instance().symbols()[1].pointer())
        << "the relation read in a.c names a.c's helper";
    EXPECT_EQ(last->objectSym, SymbolTable::instance().symbols()[2].pointer())
        << "the relation read in c.c names c.c's helper";

    // Include relations are kept per read, so x.h being included twice shows as two lines.
    EXPECT_EQ(includeDump(), (std::vector<std::string>{
                                 "a.c includes x.h at 3",
                                 "x.h includes y.h at 5",
                                 "c.c includes x.h at 7",
                             }));
    // The last include of x.h wins; y.h keeps the chain recorded when it was read.
    EXPECT_EQ(locationChain(makeLocation(file("x.h"), 2, 1)), "x.h:2:1 < c.c:7:0");
    EXPECT_EQ(locationChain(makeLocation(file("y.h"), 1, 2)), "y.h:1:2 < x.h:5:0 < a.c:3:0");
    // A location in a source that no include relation names has an empty chain.
    EXPECT_EQ(locationChain(makeLocation(file("a.c"), 4, 0)), "a.c:4:0");

    // Grouped by second name, in the order the names were first interned.
    EXPECT_EQ(externVarDump(), (std::vector<std::string>{"helper counter 6", "counter helper 4"}));

    // a.c gave "CY" 3 and c.c gave 5 under the same "STNAM counter" entity.
    EXPECT_STREQ(getMetricString("counter", "CY"), "5") << "the later value replaces the earlier";
    // "STFIL" is stored under the entity named by "STNAM" and, like "CY", ends with c.c's value.
    EXPECT_STREQ(getMetricString("counter", "STFIL"), (src + "/c.c").c_str());
    EXPECT_STREQ(getMetricString("counter", "STNAM"), "counter");
    // a.c's "STNAM @/a.c" opens an entity named by the file path. Its "LOC" and "STFIL", read
    // before "STNAM counter" switched entities, stay with it.
    const MetricStore::Metrics* fileMetrics =
        MetricStore::instance().find(internName(src + "/a.c"));
    ASSERT_NE(fileMetrics, nullptr) << "the file entity is keyed by the file's name text";
    EXPECT_STREQ(fileMetrics->at("LOC"), "12");
    EXPECT_STREQ(fileMetrics->at("STFIL"), (src + "/a.c").c_str());
    // The last "STFIL" read across all sources was c.c's.
    EXPECT_EQ(getLastFIL(), src + "/c.c");
}

TEST_F(RecordFileReadingTest, DebugReportsStayOffWithoutTheirWords) {
    writeRecords("a.c", kFirstRecords);
    writeRecords("c.c", kThirdRecords);
    // The same records without "-debug" words print nothing to standard output; only the missing
    // record file reaches standard error.
    EXPECT_EQ(run({}, {"a.c", "b.c", "c.c"}), 0);
    EXPECT_EQ(output, "");
    EXPECT_EQ(errors, out + "/b.c.met\n");
    EXPECT_EQ(symbolDump().size(), 4u) << "the undeclared definition is placed all the same";
}

TEST_F(RecordFileReadingTest, MetricLookupsReportMissesUnderTheirWord) {
    writeRecords("a.c", "<S>STFIL @/a.c\n<S>STNAM counter\n<S>CY 3\n");
    EXPECT_EQ(run({"-debug", "show-metric-errors"}, {"a.c"}), 0);
    // Capture starts after `run`, so only what the lookups print is checked. With
    // "show-metric-errors" set, a missing metric and a missing entity each print one line.
    testing::internal::CaptureStdout();
    EXPECT_EQ(getMetricString("counter", "LOC"), nullptr);
    EXPECT_EQ(getMetricString("nobody", "CY"), nullptr);
    // The stored text "3" is read back as an integer.
    EXPECT_EQ(getMetricInt("counter", "CY"), 3);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "counter does not have the metric  : LOC\nMissing Metrics for : nobody\n");
}

TEST_F(RecordFileReadingTest, TemplateDefinesLinkToTheirPrimaries) {
    writeRecords("a.c",
                 "<DEFINE> Box<T> @/a.c 20 N DC OC N X {c:Box<T>} -\n"
                 "<DEFINE> Box<int> @/a.c 30 N DD OC N X {c:Box<int>} -\n"
                 "<DEFINE> Box<long> @/a.c 31 N DX OC N X {c:Box<long>} -\n"
                 "<DEFINE> Box<int>::get() @/a.c 60 N DC OF N X int -\n"
                 "<DEFINE> Box<int>::get() @/a.c 61 N DD OF N X int -\n"
                 "<DEFINE> Box<int>::get() @/a.c 61 N DS OF N X int -\n"
                 "<DEFINE> plain @/a.c 70 N DC OV N X int -\n");
    // All seven defines come from one file, and no record file is missing, so standard error stays
    // empty.
    EXPECT_EQ(run({}, {"a.c"}), 0);
    EXPECT_EQ(errors, "");

    // Every template define and the copy of the "DX" define, in define order.
    std::vector<std::string> templates;
    // Each template define is shown with the define its chain resolves to. Every instance and
    // member define leads back to the first DC define of its template or function, and a primary
    // resolves to itself.
    for (const U_RefPtr<P_Define>& def : templateDefines()) {
        templates.push_back(plain(def->name()) + " " + defineText(def.pointer()) + " -> " +
                            defineText(resolveDefineChain(def.pointer())));
    }
    EXPECT_EQ(templates, (std::vector<std::string>{
                             "Box<T> a.c:20 kind 1 -> a.c:20 kind 1",
                             "Box<int> a.c:30 kind 3 -> a.c:20 kind 1",
                             "Box<long> a.c:31 kind 32 -> a.c:20 kind 1",
                             "Box<long> a.c:31 kind 33 -> a.c:20 kind 1",
                             "Box<int>::get() a.c:60 kind 1 -> a.c:60 kind 1",
                             "Box<int>::get() a.c:61 kind 2 -> a.c:60 kind 1",
                             "Box<int>::get() a.c:61 kind 8 -> a.c:60 kind 1",
                         }));

    // The "DX" define reaches the symbols as its copy; the undeclared instance
    // definition is declared on the spot; the "DS" define joins the external
    // symbol of its name; the plain define is no template define.
    EXPECT_EQ(symbolDump(), (std::vector<std::string>{
                                "Box<T>: a.c:20 kind 1",
                                "Box<int>: a.c:30 kind 3 def",
                                "Box<long>: a.c:31 kind 33",
                                "Box<int>::get(): a.c:60 kind 1 a.c:61 kind 2 def a.c:61 kind 8",
                                "plain: a.c:70 kind 1",
                            }));
    // The last symbol is "plain". It is not in the template list, yet `resolveDefineChain` still
    // accepts it and returns the same define.
    P_Define* plainDefine = SymbolTable::instance().symbols().back()->definitionOrLastDefine();
    EXPECT_EQ(resolveDefineChain(plainDefine), plainDefine);
    // The stored name is the encoded, interned form, so it equals the pointer that `encoded`
    // returns for the same text.
    EXPECT_EQ(SymbolTable::instance().symbols()[0]->definitionOrLastDefine()->name(),
              encoded("Box<T>"));
}

}  // namespace
