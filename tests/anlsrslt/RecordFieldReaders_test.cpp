#include "anlsrslt/RecordFieldReaders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "anlsrslt/RecordLineCursor.h"

namespace {

std::string cwd() {
    return std::filesystem::current_path().string();
}

// The proxy that the cursor form reads from the start of a line, and checks
// that the stream form reads the same file and leaves the same rest.
U_RefPtr<FilenameProxy> readBothWays(const std::string& line) {
    U_RefPtr<FilenameProxy> fromCursor;
    RecordLineCursor cursor(line);
    readFileField(cursor, fromCursor);
    U_RefPtr<FilenameProxy> fromStream;
    std::istringstream in(line);
    readFileField(in, fromStream);
    EXPECT_EQ(fromCursor.pointer(), fromStream.pointer()) << line;
    std::string restOfStream;
    std::getline(in, restOfStream);
    EXPECT_EQ(std::string(cursor.rest()), restOfStream) << line;
    return fromCursor;
}

TEST(RecordFieldReaders, ReadsTheFileFieldAsOneToken) {
    struct Case {
        const char* line;
        std::string expectedName;
    };
    const Case cases[] = {
        {"/src/a.c 12", "/src/a.c"},
        {"   /src/a.c 12", "/src/a.c"},
        {"\"/src/with blank.c\" 12", "/src/with blank.c"},
        {"'/src/q.c' 12", "'/src/q.c'"},     // single quotes stay
        {"\"", cwd() + "/\""},               // a lone quote at the end of the line stays
        {"\t/src/t.c 12", "\t/src/t.c"},     // a tab is no separator
        {"/src/a.c\t12 x", "/src/a.c\t12"},  // nor inside the token
        {"C:\\dir\\b.c 12", "C:/dir/b.c"},   // backslashes become '/'
    };
    for (const Case& c : cases) {
        U_RefPtr<FilenameProxy> proxy = readBothWays(c.line);
        ASSERT_TRUE(proxy.isSet()) << c.line;
        EXPECT_EQ(c.expectedName, proxy->getNameId()) << c.line;
    }
}

TEST(RecordFieldReaders, QuotedTextLosesExactlyItsOuterQuotes) {
    U_RefPtr<FilenameProxy> proxy;
    fileProxyForText("\"\"/src/qq.c\"\"", proxy);
    EXPECT_EQ("\"/src/qq.c\"", std::string(proxy->getNameId()));
    fileProxyForText("\"/src/open.c", proxy);
    EXPECT_EQ("\"/src/open.c", std::string(proxy->getNameId()));
}

TEST(RecordFieldReaders, LetterCaseDifferencesHitTheOneEntryCache) {
    const std::size_t before = FilenameProxy::cachedCount();
    U_RefPtr<FilenameProxy> first;
    fileProxyForText("/Src/Case.c", first);
    // A case variant of the cached text is answered from the cache: the same
    // proxy, and no new proxy made.
    U_RefPtr<FilenameProxy> second;
    fileProxyForText("/SRC/CASE.C", second);
    EXPECT_EQ(first.pointer(), second.pointer());
    EXPECT_EQ(before + 1, FilenameProxy::cachedCount());
    // A backslash spelling misses the cache and still reaches the same file.
    U_RefPtr<FilenameProxy> third;
    fileProxyForText("\\Src\\Case.c", third);
    EXPECT_EQ(first.pointer(), third.pointer());
    EXPECT_EQ("/Src/Case.c", std::string(third->getNameId()));
    EXPECT_EQ(before + 1, FilenameProxy::cachedCount());
}

TEST(RecordFieldReaders, CacheFollowsTheLastFile) {
    const std::size_t before = FilenameProxy::cachedCount();
    U_RefPtr<FilenameProxy> a;
    U_RefPtr<FilenameProxy> b;
    U_RefPtr<FilenameProxy> again;
    fileProxyForText("/last/a.c", a);
    fileProxyForText("/last/b.c", b);
    fileProxyForText("/last/a.c", again);
    EXPECT_NE(a.pointer(), b.pointer());
    EXPECT_EQ(a.pointer(), again.pointer());
    EXPECT_EQ(before + 2, FilenameProxy::cachedCount());
}

TEST(RecordFieldReaders, EmptyTokenIsLookedUpLikeAnyText) {
    U_RefPtr<FilenameProxy> proxy;
    RecordLineCursor cursor("   ");
    readFileField(cursor, proxy);
    EXPECT_TRUE(cursor.failed());
    ASSERT_TRUE(proxy.isSet());
    U_RefPtr<FilenameProxy> direct;
    fileProxyForText("", direct);
    EXPECT_EQ(direct.pointer(), proxy.pointer());
}

TEST(RecordFieldReaders, DecodesCategoryLetters) {
    const std::pair<char, int> cases[] = {{'N', 0}, {'B', 2}, {'P', 3},  {'C', 4},
                                          {'T', 5}, {'R', 6}, {'S', 7},  {'-', 8},
                                          {'X', 1}, {'n', 1}, {'\0', 1}, {'\xA4', 1}};
    for (const auto& [letter, code] : cases) {
        EXPECT_EQ(code, decodeCategoryLetter(letter)) << "letter " << int(letter);
    }
}

}  // namespace
