#include "anlsrslt/MetricStore.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "util/U_InternName.h"

namespace {

std::string valueOf(const char* entity, const std::string& code) {
    const MetricStore::Metrics* metrics = MetricStore::instance().find(entity);
    if (metrics == nullptr) {
        return "no entity";
    }
    const char* value = metrics->find(code);
    return value == nullptr ? "-" : value;
}

// An entity with many more codes than its short array holds, stored while
// other entities are stored in between, keeps every value; later values
// replace earlier ones wherever the code is kept.
TEST(MetricStoreTest, KeepsEveryCodeOfEveryEntity) {
    MetricStore& store = MetricStore::instance();
    const char* big = internName("big");
    const char* other = internName("other");
    std::vector<std::string> codes;
    for (int i = 0; i < 40; ++i) {
        codes.push_back("C" + std::to_string(i));
    }
    for (const std::string& code : codes) {
        store.store(big, code, "first " + code);
        store.store(other, code, "other " + code);
    }
    for (std::size_t i = 0; i < codes.size(); i += 3) {
        store.store(big, codes[i], "second " + codes[i]);
    }
    for (std::size_t i = 0; i < codes.size(); ++i) {
        EXPECT_EQ(valueOf(big, codes[i]), (i % 3 == 0 ? "second " : "first ") + codes[i]);
        EXPECT_EQ(valueOf(other, codes[i]), "other " + codes[i]);
    }
    EXPECT_EQ(valueOf(big, "C40"), "-") << "a code nobody stored";
    EXPECT_EQ(valueOf(big, "c1"), "-") << "codes compare as texts, letter case included";
}

// Entities of different sizes in a row (each new one starts with room for as
// many values as the one before it had), one of them continued after others:
// each keeps exactly its own values.
TEST(MetricStoreTest, EntitiesOfDifferentSizesInARowKeepTheirValues) {
    MetricStore& store = MetricStore::instance();
    const std::vector<std::size_t> sizes = {11, 16, 3, 20, 1, 11, 17};
    std::vector<const char*> entities;
    for (std::size_t e = 0; e < sizes.size(); ++e) {
        entities.push_back(internName("entity" + std::to_string(e)));
        for (std::size_t c = 0; c < sizes[e]; ++c) {
            store.store(entities[e], "C" + std::to_string(c), std::to_string(e * 100 + c));
        }
    }
    for (std::size_t c = sizes[2]; c < 18; ++c) {
        store.store(entities[2], "C" + std::to_string(c), std::to_string(200 + c));
    }
    for (std::size_t e = 0; e < sizes.size(); ++e) {
        const std::size_t size = e == 2 ? 18 : sizes[e];
        for (std::size_t c = 0; c < 22; ++c) {
            EXPECT_EQ(valueOf(entities[e], "C" + std::to_string(c)),
                      c < size ? std::to_string(e * 100 + c) : "-")
                << "entity " << e << " code " << c;
        }
    }
}

TEST(MetricStoreTest, AnswersForEntitiesAndCodesNeverStored) {
    MetricStore& store = MetricStore::instance();
    const char* entity = internName("entity");
    EXPECT_EQ(store.find(entity), nullptr);
    store.store(nullptr, "EARLY", "1");
    store.store(entity, "LOC", "12");
    store.store(nullptr, "EARLY", "2");
    EXPECT_EQ(valueOf(nullptr, "EARLY"), "2") << "the null key is an entity like any other";
    EXPECT_EQ(valueOf(entity, "EARLY"), "-");
    EXPECT_EQ(valueOf(internName("never"), "LOC"), "no entity");
    EXPECT_STREQ(store.find(entity)->at("LOC"), "12");
    EXPECT_THROW(store.find(entity)->at("CY"), std::out_of_range);
    EXPECT_EQ(store.find(entity)->find("LOC"), internName("12")) << "values are interned";
}

}  // namespace
