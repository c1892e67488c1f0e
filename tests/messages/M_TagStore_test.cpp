/*
 * Tests the tag queries of M_TagStore. M_TagStoreTestAccess writes straight into the store's
 * containers: message and place tag expansions keyed by tag, and tags keyed by message number,
 * location, location pair and file. Each query looks up raw tags and replaces each one by the
 * texts its expansion lists. Message tags go through the message expansion and place tags through
 * the place expansion. A tag with no expansion contributes nothing.
 */
#include "messages/M_TagStore.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "MessagesTestSupport.h"

// Nothing in the system fills the tag containers; this access does, for the
// tests of the queries.
class M_TagStoreTestAccess {
public:
    static void addMessageExpansion(M_TagStore& store, const char* tag,
                                    std::initializer_list<const char*> texts) {
        // operator[] creates an empty entry for a new key, and insert adds to any existing entry,
        // so repeated calls for one key merge.
        store.m_messageTagExpansion.m_entries[U_String(tag)].insert(texts.begin(), texts.end());
    }
    static void addPlaceExpansion(M_TagStore& store, const char* tag,
                                  std::initializer_list<const char*> texts) {
        store.m_placeTagExpansion.m_entries[U_String(tag)].insert(texts.begin(), texts.end());
    }
    static void tagMessage(M_TagStore& store, int number, std::initializer_list<const char*> tags) {
        store.m_messageTags.m_entries[number].insert(tags.begin(), tags.end());
    }
    static void tagLocation(M_TagStore& store, const U_Location& location,
                            std::initializer_list<const char*> tags) {
        store.m_locationTags.m_entries[location].insert(tags.begin(), tags.end());
    }
    static void tagRange(M_TagStore& store, const U_Location& first, const U_Location& second,
                         std::initializer_list<const char*> tags) {
        // The key is the pair of the two locations, in the order given.
        store.m_locationRangeTags.m_entries[{first, second}].insert(tags.begin(), tags.end());
    }
    static void tagFile(M_TagStore& store, const U_Filename& file,
                        std::initializer_list<const char*> tags) {
        store.m_fileTags.m_entries[file].insert(tags.begin(), tags.end());
    }
};

namespace {

using Texts = std::vector<std::string>;

class M_TagStoreTest : public testing::Test {
protected:
    const U_Filename m_file = fileNamed("/tag/f.cpp");
    const U_Filename m_other = fileNamed("/tag/g.cpp");
    M_TagStore m_store;
};

TEST_F(M_TagStoreTest, EmptyContainersAnswerNoTags) {
    const U_Location location = at(m_file, 3, 4);
    EXPECT_TRUE(m_store.messageTags(12).empty());
    EXPECT_TRUE(m_store.locationTags(location).empty());
    EXPECT_TRUE(m_store.locationRangeTags(location).empty());
    EXPECT_TRUE(m_store.fileTags(m_file).empty());
    EXPECT_TRUE(m_store.diagnosticTags(new M_Diagnostic(12, location)).empty());
}

TEST_F(M_TagStoreTest, TagsExpandThroughTheirExpansionContainer) {
    M_TagStoreTestAccess::tagMessage(m_store, 12, {"a", "b"});
    M_TagStoreTestAccess::addMessageExpansion(m_store, "b", {"y", "x"});
    M_TagStoreTestAccess::addPlaceExpansion(m_store, "a", {"placeOnly"});
    M_TagStoreTestAccess::tagFile(m_store, m_file, {"a", "b"});
    M_TagStoreTestAccess::tagLocation(m_store, at(m_file, 3, 4), {"a"});
    // Only "b" has a message expansion, so "a" adds nothing. "y" and "x" come back as "x", "y".
    EXPECT_EQ(m_store.messageTags(12), (Texts{"x", "y"}));
    EXPECT_EQ(m_store.fileTags(m_file), Texts{"placeOnly"});
    EXPECT_TRUE(m_store.fileTags(m_other).empty());
    EXPECT_EQ(m_store.locationTags(at(m_file, 3, 4)), Texts{"placeOnly"});
    // Location tags need the exact location; 3:5 misses the 3:4 entry.
    EXPECT_TRUE(m_store.locationTags(at(m_file, 3, 5)).empty());
}

TEST_F(M_TagStoreTest, LocationRangeTagsTakeTheRunUpToTheNextLine) {
    M_TagStoreTestAccess::addPlaceExpansion(m_store, "before", {"before"});
    M_TagStoreTestAccess::addPlaceExpansion(m_store, "zeroLate", {"zeroLate"});
    M_TagStoreTestAccess::addPlaceExpansion(m_store, "zeroEarly", {"zeroEarly"});
    M_TagStoreTestAccess::addPlaceExpansion(m_store, "nextShort", {"nextShort"});
    M_TagStoreTestAccess::addPlaceExpansion(m_store, "nextLong", {"nextLong"});
    M_TagStoreTestAccess::addPlaceExpansion(m_store, "after", {"after"});
    M_TagStoreTestAccess::addPlaceExpansion(m_store, "other", {"other"});
    M_TagStoreTestAccess::tagRange(m_store, at(m_file, 3, 1), at(m_file, 4, 1), {"before"});
    M_TagStoreTestAccess::tagRange(m_store, at(m_file, 0, 0), at(m_file, 9, 6), {"zeroLate"});
    M_TagStoreTestAccess::tagRange(m_store, at(m_file, 0, 0), at(m_file, 9, 4), {"zeroEarly"});
    M_TagStoreTestAccess::tagRange(m_store, at(m_file, 10, 0), at(m_file, 10, 0), {"nextShort"});
    M_TagStoreTestAccess::tagRange(m_store, at(m_file, 10, 0), at(m_file, 10, 1), {"nextLong"});
    M_TagStoreTestAccess::tagRange(m_store, at(m_file, 10, 1), at(m_file, 11, 0), {"after"});
    M_TagStoreTestAccess::tagRange(m_store, at(m_other, 1, 1), at(m_other, 2, 0), {"other"});
    // For 9:5 the entries whose keys lie past 10:0, "nextLong" and "after", are left out, as is
    // the other file's. "zeroEarly", whose second location 9:4 is before 9:5, is left out while
    // "zeroLate" at 9:6 is kept.
    EXPECT_EQ(m_store.locationRangeTags(at(m_file, 9, 5)),
              (Texts{"before", "nextShort", "zeroLate"}));
}

TEST_F(M_TagStoreTest, LocationRangeTagsOnTheLastLineDoNotOverflow) {
    M_TagStoreTestAccess::addPlaceExpansion(m_store, "t", {"t"});
    M_TagStoreTestAccess::tagRange(m_store, at(m_file, INT_MAX, INT_MAX), at(m_file, INT_MAX, 0),
                                   {"t"});
    M_TagStoreTestAccess::tagRange(m_store, at(m_other, 1, 1), at(m_other, 1, 1), {"t"});
    // An entry on line INT_MAX is still found from INT_MAX:1, so looking beyond the queried line
    // must not overflow. The other file's entry gives the map a key past it.
    EXPECT_EQ(m_store.locationRangeTags(at(m_file, INT_MAX, 1)), Texts{"t"});
}

TEST_F(M_TagStoreTest, DiagnosticTagsMeetTheMessageTagsWithEachPlace) {
    const U_Location location = at(m_file, 5, 2);
    M_TagStoreTestAccess::tagMessage(m_store, 7, {"m"});
    M_TagStoreTestAccess::addMessageExpansion(m_store, "m", {"common", "msgOnly", "viaFile"});
    M_TagStoreTestAccess::addPlaceExpansion(m_store, "p", {"common", "placeOnly", "viaFile"});
    M_TagStoreTestAccess::addPlaceExpansion(m_store, "q", {"common"});
    M_TagStoreTestAccess::tagLocation(m_store, location, {"q"});
    M_TagStoreTestAccess::tagRange(m_store, at(m_file, 1, 1), at(m_file, 2, 2), {"q"});
    M_TagStoreTestAccess::tagFile(m_store, m_file, {"p"});

    U_RefPtr<M_Diagnostic> diagnostic(new M_Diagnostic(7, location));
    // Message 7 expands to common, msgOnly and viaFile. Each place keeps what it shares with that:
    // location q gives common, range q gives common, file p gives common and viaFile. Duplicates
    // are kept, and msgOnly matches no place.
    EXPECT_EQ(m_store.diagnosticTags(diagnostic), (Texts{"common", "common", "common", "viaFile"}));
    EXPECT_TRUE(m_store.diagnosticTags(new M_Diagnostic(8, location)).empty());
    // A diagnostic without a location, or with a number that has no tags, gets no tags. The
    // reported-always flag also empties the answer.
    EXPECT_TRUE(m_store.diagnosticTags(new M_Diagnostic(7)).empty());
    diagnostic->setReportedAlways(true);
    EXPECT_TRUE(m_store.diagnosticTags(diagnostic).empty());
}

}  // namespace
