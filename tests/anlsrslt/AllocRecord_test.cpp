/*
 * Tests the reading of "<ALLOC>" lines. Each line is split into a name, a kind word, a file and
 * two numbers, and a record is kept only when its name is a known symbol. Each kept record goes
 * both to allocRecords() and to the registered callbacks, and both are described in one text form,
 * so a single expected list checks both. The tests cover kind words, unknown names, malformed
 * fields, and the order and repetition of callbacks.
 */
#include "anlsrslt/AllocRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordReaderTestSupport.h"
#include "anlsrslt/FilenameProxy.h"
#include "anlsrslt/RecordHandlerRegistry.h"
#include "util/U_InternName.h"
#include "util/U_QualifiedNameEncoding.h"

namespace {

// The calls of the callbacks, one text each.
std::vector<std::string>& calls() {
    // This is a function-local static because the callbacks are plain function pointers and have
    // no other way to reach the test.
    static std::vector<std::string> received;
    return received;
}

// A record as "name kind file first second", the name decoded and the kind
// as the predicate that holds.
std::string describe(P_Alloc* record) {
    // The first predicate that holds names the kind, and "?" is used when none does. The tests
    // expect one of the four.
    const char* kind = P_isAllocPlain(record)   ? "plain"
                       : P_isAllocArray(record) ? "array"
                       : P_isAllocOld(record)   ? "old"
                       : P_isAllocOther(record) ? "other"
                                                : "?";
    // std::to_string shows the numbers as the getters return them, which is how a "-1" field comes
    // back as 4294967295 in the first test.
    return decodeQualifiedName(P_getAllocName(record)) + " " + kind + " " + P_getAllocFile(record) +
           " " + std::to_string(P_getAllocFirstNumber(record)) + " " +
           std::to_string(P_getAllocSecondNumber(record));
}

void onAlloc(P_Alloc* record) {
    calls().push_back(describe(record));
}
void onAllocAgain(P_Alloc* record) {
    calls().push_back("again " + decodeQualifiedName(P_getAllocName(record)));
}
void onNamed(P_Alloc* record) {
    calls().push_back("named " + decodeQualifiedName(P_getAllocName(record)));
}

void readLines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        readAllocRecord(line);
    }
}

std::vector<std::string> storedRecords() {
    std::vector<std::string> texts;
    // Records are described in the order allocRecords() holds them, and the expectations take this
    // to be reading order.
    for (const U_CountedPtr<P_Alloc>& record : allocRecords()) {
        texts.push_back(describe(record.pointer()));
    }
    return texts;
}

// These names contain angle brackets, commas, '&' and an operator, and they must come back
// unchanged after being encoded, stored and decoded.
const char* const kBuffer = "Buffer<char,16>::grow(int)";
const char* const kShift = "operator<<(Stream&,int)";

class AllocRecordTest : public RecordReaderTest {
protected:
    void SetUp() override {
        // Only declared names yield records; the test of an unknown name below shows the other
        // case.
        declare(kBuffer);
        declare(kShift);
        declare("g_pool");
    }
};

TEST_F(AllocRecordTest, DecodesEveryKindWordAndPassesEachRecordToTheCallbacks) {
    P_registerAllocCallback(onAlloc);
    EXPECT_TRUE(hasRecordHandlers("ALLOC"));
    readLines({
        "<ALLOC> Buffer<char,16>::grow(int) plain /src/buffer.h 12 4",
        "<ALLOC> g_pool array /src/pool.c 3 -1",
        "<ALLOC> operator<<(Stream&,int) old /src/stream.cpp 40 0",
        "<ALLOC> g_pool Plain /src/pool.c 5 1",
        "<ALLOC> g_pool ARRAY /src/pool.c 6 1",
        "<ALLOC> g_pool malloc \"/src/my pool.c\" 7 2",
    });
    // Kind words match exactly, so "Plain", "ARRAY" and "malloc" all become other. A quoted file
    // keeps its blank and loses its quotes.
    const std::vector<std::string> expected = {
        "Buffer<char,16>::grow(int) plain /src/buffer.h 12 4",
        "g_pool array /src/pool.c 3 4294967295",
        "operator<<(Stream&,int) old /src/stream.cpp 40 0",
        "g_pool other /src/pool.c 5 1",
        "g_pool other /src/pool.c 6 1",
        "g_pool other /src/my pool.c 7 2",
    };
    EXPECT_EQ(calls(), expected);
    EXPECT_EQ(storedRecords(), expected);
    P_Alloc* first = allocRecords().front().pointer();
    // The record holds both the symbol found under the interned encoded name and that name itself.
    EXPECT_EQ(P_getAllocSymbol(first), SymbolTable::findByName(internEncodedName(kBuffer)));
    EXPECT_EQ(P_getAllocName(first), internEncodedName(kBuffer));
}

TEST_F(AllocRecordTest, ParsesKindWordsExactly) {
    struct Case {
        const char* word;
        std::uint32_t kind;
    };
    // The cases cover letter case, a longer word that begins with a kind word, and the empty word.
    const Case cases[] = {{"plain", P_AllocKind::kPlain}, {"array", P_AllocKind::kArray},
                          {"old", P_AllocKind::kOld},     {"Plain", P_AllocKind::kOther},
                          {"olds", P_AllocKind::kOther},  {"", P_AllocKind::kOther}};
    for (const Case& c : cases) {
        EXPECT_EQ(parseAllocKind(c.word), c.kind) << '"' << c.word << '"';
    }
}

TEST_F(AllocRecordTest, AnObjectWithoutSymbolIsDroppedButItsFileBecomesKnown) {
    P_registerAllocCallback(onAlloc);
    // The count is taken first, so the one new entry shows that the file field became a proxy even
    // though the record was dropped.
    const std::size_t proxies = FilenameProxy::cachedCount();
    const std::string output =
        capturedOutput([] { readLines({"<ALLOC> Unknown<int>::make() plain /src/new.c 1 2"}); });
    EXPECT_EQ(output, "") << "nothing is reported";
    EXPECT_TRUE(calls().empty());
    EXPECT_TRUE(allocRecords().empty());
    EXPECT_EQ(FilenameProxy::cachedCount(), proxies + 1);
}

TEST_F(AllocRecordTest, MissingOrBadNumbersReadAsZeroAndALineWithoutFileIsSkipped) {
    const std::size_t proxies = FilenameProxy::cachedCount();
    // Lines that end before the file field, trailing blanks included, make neither a record nor a
    // file proxy.
    readLines({
        "<ALLOC> g_pool plain",
        "<ALLOC> g_pool plain   ",
        "<ALLOC> g_pool",
        "<ALLOC>",
        "",
    });
    EXPECT_TRUE(allocRecords().empty());
    EXPECT_EQ(FilenameProxy::cachedCount(), proxies) << "no file is made from an empty field";
    // The expected numbers follow stream-style reading: a field that fails reads 0, and so does
    // every field after it, as in "x 7" and "99999999999 3". With "12abc 3", the first number
    // reads 12 and the second fails at "abc".
    readLines({
        "<ALLOC> g_pool plain /src/a.c",
        "<ALLOC> g_pool plain /src/a.c 7",
        "<ALLOC> g_pool plain /src/a.c x 7",
        "<ALLOC> g_pool plain /src/a.c 7 y",
        "<ALLOC> g_pool plain /src/a.c 99999999999 3",
        "<ALLOC> g_pool plain /src/a.c 12abc 3",
    });
    EXPECT_EQ(storedRecords(), (std::vector<std::string>{
                                   "g_pool plain /src/a.c 0 0",
                                   "g_pool plain /src/a.c 7 0",
                                   "g_pool plain /src/a.c 0 0",
                                   "g_pool plain /src/a.c 7 0",
                                   "g_pool plain /src/a.c 0 0",
                                   "g_pool plain /src/a.c 12 0",
                               }));
}

TEST_F(AllocRecordTest, CallbacksRunOnceEachGeneralOnesBeforeThoseOfTheName) {
    // The name callback and onAllocAgain are each registered twice, and the name callback first.
    // Yet each runs once per record, and all general callbacks run before it, in the order of
    // their first registration.
    registerAllocCallbackForName(internEncodedName(kShift), onNamed);
    P_registerAllocCallback(onAllocAgain);
    P_registerAllocCallback(onAlloc);
    P_registerAllocCallback(onAllocAgain);
    registerAllocCallbackForName(internEncodedName(kShift), onNamed);
    const std::string line = "<ALLOC> operator<<(Stream&,int) old /src/s.cpp 1 2";
    readLines({line, "<ALLOC> g_pool plain /src/s.cpp 3 4", line});
    EXPECT_EQ(calls(), (std::vector<std::string>{
                           "again operator<<(Stream&,int)",
                           "operator<<(Stream&,int) old /src/s.cpp 1 2",
                           "named operator<<(Stream&,int)",
                           "again g_pool",
                           "g_pool plain /src/s.cpp 3 4",
                           "again operator<<(Stream&,int)",
                           "operator<<(Stream&,int) old /src/s.cpp 1 2",
                           "named operator<<(Stream&,int)",
                       }));
    EXPECT_EQ(allocRecords().size(), 3u) << "a repeated line is a record of its own";
}

TEST_F(AllocRecordTest, CallbacksOfANameAloneEnableTheReader) {
    registerAllocCallbackForName("g_pool", onNamed);
    // dispatchRecord accepts both lines, so a name callback alone turns the ALLOC reader on, but
    // only the record with the matching name reaches it.
    EXPECT_TRUE(dispatchRecord("ALLOC", "<ALLOC> g_pool plain /src/a.c 1 1"));
    EXPECT_TRUE(dispatchRecord("ALLOC", "<ALLOC> Buffer<char,16>::grow(int) plain /src/a.c 1 1"));
    EXPECT_EQ(calls(), std::vector<std::string>{"named g_pool"});
}

}  // namespace
