#include "anlsrslt/RelationKindStore.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "RecordReaderTestSupport.h"
#include "anlsrslt/RelationRecord.h"
#include "util/U_InternName.h"

namespace {

// The store as the relation records describe it, written out plainly: the
// relations of a key in stored order, and a repeated relation found by a scan
// of its key's relations.
class ReferenceStore {
public:
    // Adds like RelationKindStore::add and returns the relation that holds
    // the result.
    P_Relation* add(P_RelationNameField keyField, P_RelationNameField matchField,
                    P_Relation* relation) {
        std::vector<Stored>& relations = m_keys[relation->*keyField];
        for (Stored& stored : relations) {
            if (stored.match(matchField) == relation->*matchField &&
                stored.line == relation->line) {
                stored.flags |= relation->flags;
                return stored.relation;
            }
        }
        relations.push_back(
            Stored{relation->object, relation->subject, relation->line, relation->flags, relation});
        return relation;
    }

    // One text per relation, in store order: "key object subject line flags".
    std::vector<std::string> texts() const {
        std::vector<std::string> result;
        for (const auto& [key, relations] : m_keys) {
            for (const Stored& stored : relations) {
                result.push_back(
                    text(key, stored.object, stored.subject, stored.line, stored.flags));
            }
        }
        return result;
    }

    static std::string text(const char* key, const char* object, const char* subject,
                            std::uint32_t line, std::uint32_t flags) {
        return std::string(key) + " " + object + " " + subject + " " + std::to_string(line) + " " +
               std::to_string(flags);
    }

private:
    struct Stored {
        const char* object;
        const char* subject;
        std::uint32_t line;
        std::uint32_t flags;
        P_Relation* relation;
        const char* match(P_RelationNameField field) const {
            return field == &P_Relation::object ? object : subject;
        }
    };
    // Keys in the order of first interning, as the multimap orders them.
    std::map<const char*, std::vector<Stored>, U_InternedNameLess> m_keys;
};

std::vector<std::string> storedTexts(char kind) {
    std::vector<std::string> result;
    for (const auto& [key, relation] : RelationKindStore::instance().relationsOf(kind)) {
        result.push_back(ReferenceStore::text(key, relation->object, relation->subject,
                                              relation->line, relation->flags));
    }
    return result;
}

// The number of keys of kind that hold more relations than are searched one
// by one.
std::size_t keysPastTheSearchedLimit(char kind) {
    const P_RelationMultimap& relations = RelationKindStore::instance().relationsOf(kind);
    std::size_t keys = 0;
    for (auto it = relations.begin(); it != relations.end();
         it = relations.upper_bound(it->first)) {
        keys += relations.count(it->first) > RelationKindStore::kSearchedRelations ? 1 : 0;
    }
    return keys;
}

class RelationKindStoreTest : public RecordReaderTest {};

// Adds random relations to the store and to the plain reference and compares
// the stores and every result. The cases cover keys that stay small (searched
// one by one), keys that grow past the searched limit (indexed), kinds that
// are added to with every combination of key and match field, and a store
// that gives up its adding state now and then (as at the end of reading)
// and is added to again.
TEST_F(RelationKindStoreTest, MergesAndOrdersLikeAScanOfTheKeysRelations) {
    struct Case {
        const char* what;
        char kind;
        int names;
        int lines;
        bool mixedFields;
        int adds;
        unsigned seed;
        bool pastTheLimit;
        // Every this many adds the store releases its adding state; 0: never.
        int releaseEvery = 0;
    };
    const Case cases[] = {
        {"small keys, natural fields", 'a', 3, 3, false, 400, 1, false},
        {"keys past the searched limit, natural fields", 'b', 12, 5, false, 3000, 2, true},
        {"every field combination, small keys", 'c', 3, 1, true, 400, 3, false},
        {"every field combination, big keys", 'd', 10, 6, true, 4000, 4, true},
        {"released while adding, small keys", 'e', 3, 3, true, 400, 5, false, 37},
        {"released while adding, big keys", 'f', 10, 6, true, 4000, 6, true, 700},
    };
    P_Symbol* symbol = declare("symbol");
    std::vector<const char*> names;
    for (int i = 0; i < 12; ++i) {
        names.push_back(internName("name" + std::to_string(i)));
    }
    const P_RelationNameField fields[] = {&P_Relation::object, &P_Relation::subject};
    for (const Case& c : cases) {
        std::mt19937 random(c.seed);
        auto pick = [&random](int count) {
            return static_cast<int>(random() % static_cast<unsigned>(count));
        };
        ReferenceStore reference;
        for (int i = 0; i < c.adds; ++i) {
            const P_RelationNameField keyField = fields[pick(2)];
            const P_RelationNameField matchField =
                c.mixedFields ? fields[pick(2)]
                              : (keyField == &P_Relation::object ? &P_Relation::subject
                                                                 : &P_Relation::object);
            U_CountedPtr<P_Relation> relation(new P_Relation(
                names[pick(c.names)], names[pick(c.names)],
                static_cast<std::uint32_t>(pick(c.lines)), symbol, symbol, 1u << pick(3)));
            P_Relation* expected = reference.add(keyField, matchField, relation.pointer());
            P_Relation* held =
                RelationKindStore::instance().add(c.kind, keyField, matchField, relation);
            ASSERT_EQ(held, expected) << c.what << ", add " << i;
            if (c.releaseEvery != 0 && i % c.releaseEvery == c.releaseEvery - 1) {
                RelationKindStore::instance().releaseAddingState();
            }
        }
        EXPECT_EQ(storedTexts(c.kind), reference.texts()) << c.what;
        EXPECT_EQ(keysPastTheSearchedLimit(c.kind) > 0, c.pastTheLimit) << c.what;
    }
}

// Relations of one key that arrive with other keys' relations in between
// still go after the key's last one, and repeats still merge, before and
// after the key passes the searched limit.
TEST_F(RelationKindStoreTest, InterleavedKeysKeepTheirOwnOrder) {
    P_Symbol* symbol = declare("symbol");
    const char* first = internName("first");
    const char* second = internName("second");
    const char* target = internName("target");
    auto addRelationTo = [&](const char* key, std::uint32_t line, std::uint32_t flags) {
        addRelationByObject('i', U_CountedPtr<P_Relation>(
                                     new P_Relation(key, target, line, symbol, symbol, flags)));
    };
    std::vector<std::string> expected;
    const std::uint32_t count = RelationKindStore::kSearchedRelations + 5;
    for (std::uint32_t line = 1; line <= count; ++line) {
        for (const char* key : {second, first}) {
            addRelationTo(key, line, kRelationFlagR);
        }
    }
    for (std::uint32_t line = 1; line <= count; ++line) {
        addRelationTo(first, line, kRelationFlagW);  // repeats: merge
    }
    for (const char* key : {first, second}) {
        for (std::uint32_t line = 1; line <= count; ++line) {
            expected.push_back(
                ReferenceStore::text(key, key, "target", line, key == first ? 3u : 1u));
        }
    }
    EXPECT_EQ(storedTexts('i'), expected);
}

}  // namespace
