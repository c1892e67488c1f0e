/*
 * Tests the registry that maps record tags to reader functions, through its free functions only.
 * Handlers are registered per tag with an optional priority, and `dispatchRecord` passes the whole
 * line to each of a tag's handlers. It returns whether the tag had any handlers, and
 * `hasRecordHandlers` asks the same without calling them. The tests check that duplicates run
 * once, that handlers run in priority then registration order, that tags must match exactly, that
 * null tags or handlers are ignored, and that a registration made during dispatch counts for later
 * records. Every reader appends to the shared `calls()` list.
 */
#include "anlsrslt/RecordHandlerRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string>& calls() {
    static std::vector<std::string> received;
    return received;
}

void metricReader(const std::string& line) {
    calls().push_back("metric " + line);
}
void controlGraphReader(const std::string& line) {
    calls().push_back("graph " + line);
}
void clientReader(const std::string& line) {
    calls().push_back("client " + line);
}
void lateReader(const std::string& line) {
    calls().push_back("late " + line);
}
void registeringReader(const std::string& line) {
    calls().push_back("registering " + line);
    registerRecordHandler("S", lateReader);
    registerRecordHandler("NEW", lateReader);
}

TEST(RecordHandlerRegistryTest, HandlersOfATagRunOnceEachInPriorityThenRegistrationOrder) {
    registerRecordHandler("S", controlGraphReader, kControlGraphRecordHandlerPriority);
    registerRecordHandler("S", clientReader);
    registerRecordHandler("S", metricReader, kMetricRecordHandlerPriority);
    registerRecordHandler("S", clientReader);
    // A second registration of a handler already on the tag is dropped, even with a different
    // priority.
    registerRecordHandler("S", controlGraphReader);  // once, whatever the priority

    EXPECT_TRUE(dispatchRecord("S", "<S> 1"));
    // One registration of `clientReader` took the default priority, which runs before
    // `kMetricRecordHandlerPriority`. `kControlGraphRecordHandlerPriority` runs last, and each
    // handler is called once for the line.
    EXPECT_EQ(calls(), (std::vector<std::string>{"client <S> 1", "metric <S> 1", "graph <S> 1"}));
}

TEST(RecordHandlerRegistryTest, TagsCompareExactly) {
    registerRecordHandler("R", clientReader);
    registerRecordHandler("DEFINE", clientReader);
    // The tags differ from the registered ones only by case, length, a leading or trailing blank,
    // or being empty, and none of them may match.
    for (const char* tag : {"", "RC", "r", "define", "DEFINE ", " R", "X"}) {
        EXPECT_FALSE(dispatchRecord(tag, "<line>")) << '"' << tag << '"';
        EXPECT_FALSE(hasRecordHandlers(tag)) << '"' << tag << '"';
    }
    // No handler ran for any of the rejected tags.
    EXPECT_TRUE(calls().empty());
    EXPECT_TRUE(dispatchRecord("R", "<R> x"));
    EXPECT_TRUE(hasRecordHandlers("DEFINE"));
}

// Many tags, some alike in their first eight bytes and their length, each
// reaching its own handlers through the index however often it was rebuilt.
TEST(RecordHandlerRegistryTest, EveryTagFindsItsOwnHandlersAmongMany) {
    std::vector<std::string> tags;
    for (int i = 0; i < 40; ++i) {
        tags.push_back("CONTROLGRAPH" + std::to_string(i));
        // Indices i and i+26 give tags such as "A0" and "A26" that begin with the same letter.
        tags.push_back(std::string(1, static_cast<char>('A' + i % 26)) + std::to_string(i));
    }
    // The empty tag is registered too, at an even index, so it must reach `clientReader`.
    tags.push_back("");
    for (std::size_t i = 0; i < tags.size(); ++i) {
        // Even indices get `clientReader` and odd ones `metricReader`, so a tag reaching the wrong
        // entry shows up as the wrong prefix in `calls()`.
        registerRecordHandler(tags[i].c_str(), i % 2 == 0 ? clientReader : metricReader);
    }
    for (std::size_t i = 0; i < tags.size(); ++i) {
        calls().clear();
        EXPECT_TRUE(dispatchRecord(tags[i], tags[i])) << '"' << tags[i] << '"';
        const std::string expected = (i % 2 == 0 ? "client " : "metric ") + tags[i];
        EXPECT_EQ(calls(), std::vector<std::string>{expected}) << '"' << tags[i] << '"';
    }
    // These lookalikes share a prefix or a length with registered tags, or add a trailing blank,
    // and none of them is registered.
    for (const char* lookalike : {"CONTROLGRAPH", "CONTROLGRAPH40", "CONTROLGRAPH1 ", "A", "A1"}) {
        EXPECT_FALSE(hasRecordHandlers(lookalike)) << '"' << lookalike << '"';
    }
}

TEST(RecordHandlerRegistryTest, NullTagsAndHandlersAreIgnored) {
    registerRecordHandler(nullptr, clientReader);
    registerRecordHandler("T", nullptr);
    // Neither null registration adds anything, so "T" has no handlers, and dispatching it returns
    // false.
    EXPECT_FALSE(hasRecordHandlers("T"));
    EXPECT_FALSE(dispatchRecord("T", "<T>"));
}

TEST(RecordHandlerRegistryTest, AHandlerMayRegisterHandlersWhileRecordsAreDispatched) {
    registerRecordHandler("S", registeringReader);
    dispatchRecord("S", "<S> 1");
    dispatchRecord("S", "<S> 2");
    dispatchRecord("NEW", "<NEW>");
    // `lateReader`, registered during the first "S" dispatch, is not called for that record but
    // runs after `registeringReader` on the second. Registering again on the second dispatch adds
    // no duplicate, and "NEW" works from then on.
    EXPECT_EQ(calls(), (std::vector<std::string>{"registering <S> 1", "registering <S> 2",
                                                 "late <S> 2", "late <NEW>"}));
}

}  // namespace
