/*
 * Tests IdentifierStore, which builds a text byte by byte in its last chunk and keeps each
 * distinct text once, and U_Identifier, a handle over stored texts. A fresh store has one 30-byte
 * chunk, with the empty text's NUL already at offset 0. appendByte writes the next byte of the
 * text being built. lookupOrInsert returns an earlier equal copy and rewinds the write offset, or
 * else keeps the built bytes as a new entry; discardBuilt drops them. When a chunk fills, the
 * partial text moves to a new chunk, so stored texts keep their addresses.
 */
#include "util/U_Identifier.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "util/U_IdentifierStore.h"

namespace {

// Feeds every byte, embedded NULs included, then asks for the stored copy. The returned pointer
// stands for the text.
const char* intern(IdentifierStore& store, const std::string& text) {
    for (char byte : text) {
        store.appendByte(byte);
    }
    return store.lookupOrInsert();
}

TEST(IdentifierStore, EmptyTextIsTheInitialEntry) {
    IdentifierStore store;
    EXPECT_EQ(store.chunkCount(), 1u);
    // Offset 1, because byte 0 already holds the NUL of the empty text.
    EXPECT_EQ(store.lastChunkSize(), 30u);
    EXPECT_EQ(store.lastChunkWriteOffset(), 1u);
    const char* empty = store.lookupOrInsert();
    EXPECT_STREQ(empty, "");
    EXPECT_EQ(store.lastChunkWriteOffset(), 1u);  // nothing was added
    EXPECT_EQ(intern(store, ""), empty);
}

TEST(IdentifierStore, KnownTextLeavesNoTrace) {
    IdentifierStore store;
    const char* alpha = intern(store, "alpha");
    EXPECT_EQ(store.lastChunkWriteOffset(), 7u);  // "" and "alpha", NULs included
    EXPECT_EQ(intern(store, "alpha"), alpha);
    EXPECT_EQ(store.lastChunkWriteOffset(), 7u);
    const char* alp = intern(store, "alp");
    EXPECT_NE(alp, alpha);
    EXPECT_STREQ(alp, "alp");
    EXPECT_STREQ(alpha, "alpha");
    // 7 plus "alp" and its NUL gives 11. A prefix of a stored text becomes an entry of its own.
    EXPECT_EQ(store.lastChunkWriteOffset(), 11u);
}

TEST(IdentifierStore, FullChunkMovesTheTextToANewChunkOfTheBuiltLengthPlusFifteen) {
    IdentifierStore store;
    const char* first = intern(store, std::string(25, 'x'));  // offsets 1..26 of 30
    // Only three bytes remain free in the first chunk, at offsets 27 to 29.
    ASSERT_EQ(store.lastChunkWriteOffset(), 27u);

    // Each step: the byte count at which a new chunk appears and its size,
    // max(30, bytes built so far + 15).
    struct Growth {
        std::size_t builtBefore;
        std::size_t chunkSize;
    };
    // Traced: the 4th byte (i=3) finds the chunk full and opens a chunk of max(30, 3+15)=30. The
    // new chunk is full again at i=30, which gives max(30, 45)=45, and at i=45 it gives 60.
    const Growth expected[] = {{3, 30}, {30, 45}, {45, 60}};
    std::string long_text;
    std::size_t next = 0;
    for (std::size_t i = 0; i < 50; ++i) {
        std::size_t chunks = store.chunkCount();
        char byte = static_cast<char>('a' + i % 26);
        store.appendByte(byte);
        long_text += byte;
        if (store.chunkCount() != chunks) {
            ASSERT_LT(next, std::size(expected));
            EXPECT_EQ(i, expected[next].builtBefore);
            EXPECT_EQ(store.lastChunkSize(), expected[next].chunkSize);
            EXPECT_EQ(store.lastChunkWriteOffset(), i + 1);  // moved to the start
            ++next;
        }
    }
    EXPECT_EQ(next, std::size(expected));
    // Finishing the 50-byte text stores it in the 60-byte chunk. Interning the same text again
    // finds this pointer.
    const char* moved = store.lookupOrInsert();
    EXPECT_EQ(moved, intern(store, long_text));
    EXPECT_EQ(std::string(moved), long_text);
    // The first text stays readable in its old chunk after all the moves.
    EXPECT_EQ(std::string(first), std::string(25, 'x'));
    // A hundred more texts open further chunks. The moved text must keep its address and still be
    // found.
    for (int i = 0; i < 100; ++i) {
        intern(store, "filler" + std::to_string(i));
    }
    EXPECT_EQ(std::string(moved), long_text);
    EXPECT_EQ(intern(store, long_text), moved);
}

TEST(IdentifierStore, TextEndsAtItsFirstNulByte) {
    IdentifierStore store;
    const char* ab = intern(store, "ab");
    std::size_t offset = store.lastChunkWriteOffset();
    // Bytes after the first NUL are not part of the text, so "ab\0cd" finds "ab" and adds nothing.
    EXPECT_EQ(intern(store, std::string("ab\0cd", 5)), ab);
    EXPECT_EQ(store.lastChunkWriteOffset(), offset);
    // A new text also ends at its first NUL: only "xy" is stored.
    const char* xy = intern(store, std::string("xy\0z", 4));
    EXPECT_STREQ(xy, "xy");
    EXPECT_EQ(intern(store, "xy"), xy);
}

TEST(IdentifierStore, DiscardedTextDoesNotPrefixTheNext) {
    IdentifierStore store;
    store.appendByte('q');
    store.appendByte('r');
    // Drops "qr". Without this call, "s" would be built as "qrs".
    store.discardBuilt();
    EXPECT_STREQ(intern(store, "s"), "s");
}

// Keys chosen to stress the trie: prefixes of each other, keys that differ in
// every bit position, bytes from 128 up, and many ordinary names.
std::vector<std::string> stressKeys() {
    std::vector<std::string> keys;
    for (int length = 1; length <= 40; ++length) {
        keys.push_back(std::string(length, 'a'));
    }
    for (int value = 1; value < 256; ++value) {
        keys.push_back(std::string(1, static_cast<char>(value)));
        keys.push_back("k" + std::string(1, static_cast<char>(value)) + "z");
    }
    for (int i = 0; i < 5000; ++i) {
        keys.push_back("id_" + std::to_string(i * 7919 % 100003));
    }
    return keys;
}

TEST(IdentifierStore, ManyIdentifiersStayDistinctAndValid) {
    IdentifierStore store;
    std::map<std::string, const char*> model;
    const std::vector<std::string> keys = stressKeys();
    for (const std::string& key : keys) {
        const char* stored = intern(store, key);
        // emplace keeps the first pointer for a key. A duplicate key, such as "a" coming both as a
        // one-byte run and as byte 97, must give that same pointer.
        auto [it, inserted] = model.emplace(key, stored);
        ASSERT_EQ(it->second, stored) << key;
    }
    std::map<const char*, std::string> reverse;
    for (const auto& [key, stored] : model) {
        ASSERT_EQ(std::string(stored), key);
        // Distinct keys must get distinct pointers: a second key with the same pointer would fail
        // this insert.
        ASSERT_TRUE(reverse.emplace(stored, key).second) << "shared pointer for " << key;
    }
    // After all the inserts, every key must still find its first pointer.
    for (const std::string& key : keys) {
        ASSERT_EQ(intern(store, key), model[key]) << key;
    }
}

TEST(U_Identifier, EqualTextsGiveOneHandle) {
    U_Identifier macro("MAX_SIZE");
    std::string copy = "MAX_SIZE";
    // An equal text from another buffer gives the same handle. Letter case counts, so "max_size"
    // is another identifier.
    EXPECT_EQ(U_Identifier(copy.c_str()), macro);
    EXPECT_NE(U_Identifier("max_size"), macro);
    EXPECT_STREQ(macro.c_str(), "MAX_SIZE");
    EXPECT_EQ(macro.str(), "MAX_SIZE");
    // A null pointer reads as the empty text, and an identifier made from "" is set.
    EXPECT_EQ(U_Identifier(""), U_Identifier(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(U_Identifier("").isSet());
}

TEST(U_Identifier, UnsetHandleReadsAsEmpty) {
    U_Identifier unset;
    EXPECT_FALSE(unset.isSet());
    EXPECT_STREQ(unset.c_str(), "");
    // The default handle is unset and differs from the empty identifier, yet it reads and prints
    // as "".
    EXPECT_NE(unset, U_Identifier(""));
    std::ostringstream out;
    out << unset << '|' << U_Identifier("X");
    EXPECT_EQ(out.str(), "|X");
}

}  // namespace
