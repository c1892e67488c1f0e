/*
 * Checks how metric record lines of the form "<S>CODE value" become per-entity metrics, and the
 * lookups, number conversions and end-of-entity callbacks built on them. Each test feeds lines in
 * order through readMetricRecord and then queries by plain name, by encoded name or by interned
 * key. A file marker (STFIL) and a name marker (STNAM) together choose the entity that later
 * values belong to. A name marker starts a new entity only while a non-empty file marker is in
 * force. A file marker alone does not change the entity.
 */
#include "anlsrslt/MetricRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordReaderTestSupport.h"
#include "anlsrslt/MetricLookup.h"
#include "anlsrslt/MetricStore.h"
#include "anlsrslt/P_DefineQueries.h"
#include "anlsrslt/PostAnalysisFunctions.h"
#include "anlsrslt/RecordHandlerRegistry.h"
#include "anlsrslt/SymbolTable.h"
#include "support/DefineLineBuilder.h"
#include "util/U_InternName.h"
#include "util/U_QualifiedNameEncoding.h"

namespace {

// Order matters: each marker line sets the state that the lines after it are stored under, and
// that state carries over from one call to the next.
void readLines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        readMetricRecord(line);
    }
}

// The value of code for name, "-" when there is none.
std::string metric(const char* name, const char* code) {
    // A miss comes back as null. Mapping it to "-" lets a miss be compared as a std::string,
    // because a std::string cannot be built from a null pointer.
    const char* value = getMetricString(name, code);
    return value == nullptr ? "-" : value;
}

class MetricRecordTest : public RecordReaderTest {};

TEST_F(MetricRecordTest, StoresMetricsPerEntityAcrossFileAndNameMarkers) {
    // After enabling a metric code, handlers for the "S" record prefix are expected to be
    // registered.
    P_enableMetric("STCYC");
    EXPECT_TRUE(hasRecordHandlers("S"));
    readLines({
        "<S>STFIL /src/a.c",
        "<S>STNAM /src/a.c",
        "<S>STTLN 120",
        "<S>STNAM N::f(int)",
        "<S>STCYC 3",
        "<S>STLOC  12",
        "<S>STNAM N::g",
        "<S>STCYC 5",
    });
    // The next record file: its file marker changes the file in force, and
    // the entity of the previous file stays current until the next name.
    readLines({
        "<S>STFIL /src/b.c",
        "<S>STLOC 7",
        "<S>STNAM N::h",
        "<S>STCYC 1",
    });
    struct Case {
        const char* name;
        const char* code;
        const char* value;
    };
    // STTLN 120 lands on "/src/a.c" because the name marker "/src/a.c" started that entity. Each
    // entity also keeps the STFIL in force when it was named and its own STNAM. "STLOC 7" from the
    // second batch goes to N::g, since the new file marker did not end that entity. "/src/b.c" was
    // never named, so it has no metrics.
    const Case cases[] = {
        {"/src/a.c", "STTLN", "120"},
        {"/src/a.c", "STFIL", "/src/a.c"},
        {"/src/a.c", "STNAM", "/src/a.c"},
        {"N::f(int)", "STCYC", "3"},
        {"N::f(int)", "STLOC", "12"},
        {"N::f(int)", "STFIL", "/src/a.c"},
        {"N::f(int)", "STNAM", "N::f(int)"},
        {"N::g", "STCYC", "5"},
        {"N::g", "STLOC", "7"},
        {"N::g", "STFIL", "/src/a.c"},
        {"N::h", "STFIL", "/src/b.c"},
        {"N::h", "STCYC", "1"},
        {"N::h", "STLOC", "-"},
        {"/src/b.c", "STFIL", "-"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(metric(c.name, c.code), c.value) << c.name << " " << c.code;
    }
    // The current entity is the last one named, N::h, held in its encoded, interned form.
    EXPECT_EQ(currentMetricEntity(), internEncodedName("N::h"));
    EXPECT_EQ(getLastFIL(), "/src/b.c");
}

// The quotes are stripped to form the entity key "/src/my file.c", while the stored STFIL and
// STNAM values keep them.
TEST_F(MetricRecordTest, QuotedFileMarkerKeepsItsQuotesButTheFileKeyHasNone) {
    readLines({
        "<S>STFIL \"/src/my file.c\"",
        "<S>STNAM \"/src/my file.c\"",
        "<S>STTLN 9",
    });
    EXPECT_EQ(metric("/src/my file.c", "STTLN"), "9");
    EXPECT_EQ(metric("/src/my file.c", "STFIL"), "\"/src/my file.c\"");
    EXPECT_EQ(metric("/src/my file.c", "STNAM"), "\"/src/my file.c\"");
}

TEST_F(MetricRecordTest, LinesWithMissingPartsStoreNothing) {
    readLines({
        "<S>STCYC 4",      // before any entity: the null key
        "<S>STNAM early",  // no file marker in force: names nothing
        "<S>STCYC 6",      // still the null key
        "<S>STFIL /src/a.c",
        "<S>STNAM f",
        "<S>STCYC",                // no value
        "<S>",                     // no code
        "<S>STLOC \"two words\"",  // the value is the rest of the line
        "<S>STNAM",                // an empty name begins the empty name's entity
        "<S>STPAR 2",
        "<S>STFIL",    // empties the file marker
        "<S>STNAM g",  // names nothing: the empty name's entity stays
        "<S>STSUB 1",
    });
    // The null key caught STCYC, and "early" never became an entity. The empty STFIL left no file
    // in force, so "g" named nothing and STSUB went to the empty name's entity along with STPAR.
    // That entity's STNAM line had no value, so nothing was stored for STNAM.
    EXPECT_EQ(metric("early", "STCYC"), "-");
    EXPECT_EQ(metric("f", "STCYC"), "-");
    EXPECT_EQ(metric("f", "STLOC"), "\"two words\"");
    EXPECT_EQ(metric("f", "STPAR"), "-");
    EXPECT_EQ(metric("f", "STSUB"), "-");
    EXPECT_EQ(metric("", "STPAR"), "2");
    EXPECT_EQ(metric("", "STSUB"), "1");
    EXPECT_EQ(metric("", "STFIL"), "/src/a.c");
    EXPECT_EQ(metric("", "STNAM"), "-");
    EXPECT_EQ(metric("g", "STFIL"), "-");
    // Metrics stored before any entity are kept under the null key. At that key, "STCYC 6"
    // replaced "STCYC 4".
    const MetricStore::Metrics* early = MetricStore::instance().find(nullptr);
    ASSERT_NE(early, nullptr);
    EXPECT_STREQ(early->at("STCYC"), "6") << "the later value replaces the earlier";
    // The empty file marker also empties the last file value.
    EXPECT_EQ(getLastFIL(), "");
}

// Each pass reads into the same store, so "f()" and the empty name are simply named again with the
// same values.
TEST_F(MetricRecordTest, AnEmptyNameKeepsTheMetricsOfTheEntityBefore) {
    // The name marker's value is empty whether or not blanks follow the code.
    for (const char* emptyName : {"<S>STNAM", "<S>STNAM   "}) {
        SCOPED_TRACE(std::string("marker: \"") + emptyName + "\"");
        readLines({
            "<S>STFIL /src/a.c",
            "<S>STNAM f()",
            "<S>STCYC 2",
            "<S>STLOC 8",
            emptyName,
            "<S>STCYC 9",
            "<S>STLOC 99",
        });
        EXPECT_EQ(metric("f()", "STCYC"), "2");
        EXPECT_EQ(metric("f()", "STLOC"), "8");
        EXPECT_EQ(metric("", "STCYC"), "9");
        EXPECT_EQ(metric("", "STLOC"), "99");
        EXPECT_EQ(currentMetricEntity(), internEncodedName(""));
    }
}

// The expected numbers follow stream-like reading. "12ab" reads as 12, and "abc" reads as 0. " -7"
// reads as -7 after the blank is skipped. 99999999999 does not fit a 32-bit int, so it gives 0. A
// missing code or entity gives 0.
TEST_F(MetricRecordTest, ConvertsValuesToNumbers) {
    readLines({"<S>STFIL a.c", "<S>STNAM f", "<S>STCYC 12ab", "<S>STLOC abc", "<S>STAV1 1.5",
               "<S>STAV2  -7", "<S>STAV3 99999999999"});
    EXPECT_EQ(getMetricInt("f", "STCYC"), 12);
    EXPECT_EQ(getMetricInt("f", "STLOC"), 0);
    EXPECT_EQ(getMetricInt("f", "STAV2"), -7);
    EXPECT_EQ(getMetricInt("f", "STAV3"), 0);
    EXPECT_EQ(getMetricInt("f", "STXXX"), 0);
    EXPECT_EQ(getMetricDouble("f", "STAV1"), 1.5);
    EXPECT_EQ(getMetricDouble("f", "STLOC"), 0.0);
    EXPECT_EQ(getMetricDouble("g", "STAV1"), 0.0);
    EXPECT_TRUE(P_hasMetric("f", "STAV1"));
    EXPECT_FALSE(P_hasMetric("f", "STXXX"));
}

TEST_F(MetricRecordTest, MissesAreReportedUnderTheDebugWord) {
    // With "show-metric-errors" set, only misses print. A missing code on a known entity prints
    // the entity's encoded key. A missing entity prints its name, for getMetricString and
    // P_hasMetric alike.
    installDebugWords({"show-metric-errors"});
    readLines({"<S>STFIL a.c", "<S>STNAM N::f(int)", "<S>STCYC 3"});
    const std::string output = capturedOutput([] {
        EXPECT_EQ(getMetricString("N::f(int)", "STCYC"), std::string("3"));
        EXPECT_EQ(getMetricString("N::f(int)", "STLOC"), nullptr);
        EXPECT_EQ(getMetricString("nothing", "STCYC"), nullptr);
        EXPECT_FALSE(P_hasMetric("nothing", "STLOC"));
    });
    const std::string key = internEncodedName("N::f(int)");
    EXPECT_EQ(output, key +
                          " does not have the metric  : STLOC\n"
                          "Missing Metrics for : nothing\n"
                          "Missing Metrics for : nothing\n");
}

TEST_F(MetricRecordTest, MissesAreSilentWithoutTheDebugWord) {
    const std::string output = capturedOutput([] {
        EXPECT_EQ(getMetricString("nothing", "STCYC"), nullptr);
        EXPECT_EQ(getMetricInt("nothing", "STCYC"), 0);
    });
    EXPECT_EQ(output, "");
}

// Names that the model holds encoded must be looked up without encoding them
// again: a template argument inside a parameter list and an operator name
// change under a second encoding.
TEST_F(MetricRecordTest, EncodedNamesAreFoundByTheirOwnKey) {
    // The names are written in the model's encoded form, including the @operator...@ spelling.
    const char* names[] = {"N::f(A<B>)", "N::@operator<@(int)", "S::@operator()@(int,int)"};
    for (const char* name : names) {
        readLines(
            {"<S>STFIL /src/a.c", std::string("<S>STNAM ") + name, "<S>STCYC 2", "<S>STLOC 8"});
        DefineFields fields;
        fields.name = name;
        fields.space = P_DefineSpace::kFunction;
        // P_getDefineName yields the name as the model holds it, already encoded.
        const char* defineName = P_getDefineName(makeDefine(fields).pointer());
        EXPECT_STREQ(getMetricStringByEncodedName(defineName, "STCYC"), "2") << name;
        EXPECT_STREQ(getMetricStringByEncodedName(defineName, "STLOC"), "8") << name;
        // The interned-name lookup takes the key as given, so a code never stored returns null.
        EXPECT_STREQ(getMetricStringByInternedName(defineName, "STCYC"), "2") << name;
        EXPECT_EQ(getMetricStringByInternedName(defineName, "STMIF"), nullptr) << name;
        EXPECT_STREQ(getMetricString(name, "STLOC"), "8") << name;
        // getMetricString encodes its argument, so passing a name that is already encoded builds a
        // different key and misses.
        EXPECT_EQ(getMetricString(defineName, "STLOC"), nullptr)
            << name << ": encoding the encoded name again misses";
    }
}

// The vector is function-local and static, so the entities seen by the callbacks keep their call
// order and survive for the whole process.
std::vector<std::string>& seenEntities() {
    static std::vector<std::string> entities;
    return entities;
}

void seeEntity(const char* entity) {
    // Callbacks receive the encoded key, and decodeQualifiedName turns it back into the written
    // name.
    seenEntities().push_back(entity == nullptr ? "(null)" : decodeQualifiedName(entity));
}

void seeEntityAgain(const char* entity) {
    seenEntities().push_back("again " +
                             (entity == nullptr ? "(null)" : decodeQualifiedName(entity)));
}

TEST_F(MetricRecordTest, CallbacksSeeEachEntityWhenItEnds) {
    // seeEntity is registered twice, yet the expected list shows one call per entity. The callback
    // added through addMetricCallback runs after it.
    P_registerMetricCallback(seeEntity);
    P_registerMetricCallback(seeEntity);
    addMetricCallback(seeEntityAgain);
    readLines(
        {"<S>STFIL /src/a.c", "<S>STNAM N::f(int)", "<S>STCYC 3", "<S>STNAM g", "<S>STCYC 4"});
    // N::f(int) ends when "STNAM g" begins a new entity. g is still open at this point.
    EXPECT_EQ(seenEntities(), (std::vector<std::string>{"N::f(int)", "again N::f(int)"}));
    // A new record file does not end the entity; the end of the run does.
    readLines({"<S>STFIL /src/b.c", "<S>STLOC 1"});
    EXPECT_EQ(seenEntities().size(), 2u);
    // fireEndCallbacks ends the entity still open, g. STLOC 1 from the second batch was stored on
    // g before that.
    fireEndCallbacks(&SymbolTable::instance());
    EXPECT_EQ(seenEntities(),
              (std::vector<std::string>{"N::f(int)", "again N::f(int)", "g", "again g"}));
    EXPECT_EQ(metric("g", "STLOC"), "1");
}

TEST(MetricValuesTest, StripQuotes) {
    struct Case {
        const char* text;
        const char* stripped;
    };
    // When the text starts with a quote, the result is the text between that quote and the last
    // quote, or the rest of the text if there is no other quote. Any other text is returned
    // unchanged.
    const Case cases[] = {
        {"\"a b\"", "a b"}, {"\"a\" tail", "a"}, {"\"a\"b\"c", "a\"b"},
        {"plain", "plain"}, {"\"", ""},          {"\"open", "open"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stripQuotes(c.text), c.stripped) << c.text;
    }
}

TEST(MetricValuesTest, NumbersAreReadLikeAStreamReadsThem) {
    struct Case {
        const char* text;
        std::int32_t integer;
        double real;
    };
    // Integer reading stops at '.' or 'e', so "-3.25" gives -3 and "1e2" gives 1, while the double
    // reading gives 100.0. Text that holds no number, such as "x12" or "-", gives 0.
    const Case cases[] = {
        {"12", 12, 12.0},
        {"  12x", 12, 12.0},
        {"x12", 0, 0.0},
        {"-3.25", -3, -3.25},
        {"+4", 4, 4.0},
        {"", 0, 0.0},
        {"2147483647", 2147483647, 2147483647.0},
        {"1e2", 1, 100.0},
        {"-", 0, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(metricValueToInt(c.text), c.integer) << c.text;
        EXPECT_EQ(metricValueToDouble(c.text), c.real) << c.text;
    }
}

}  // namespace
