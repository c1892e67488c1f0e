#include "messages/R_ReaderData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "util/U_Filename.h"

namespace {

// A location for id (told apart by its line). Locations are compared by
// identity: a case stores the object it made and expects that one back.
U_Location locationFor(std::int32_t id, int version = 0) {
    static const U_Filename file = U_Filename::fromPath("/src/a.c");
    return U_Location::create(file, id + 1, version);
}

std::uint32_t depthFor(std::int32_t id) {
    return static_cast<std::uint32_t>(id % 7 + 1);
}

// first, first + 1, ..., last; empty when last is below first.
std::vector<std::int32_t> idsFromTo(std::int32_t first, std::int32_t last) {
    std::vector<std::int32_t> ids;
    for (std::int32_t id = first; id <= last; ++id) {
        ids.push_back(id);
    }
    return ids;
}

// Every id of the table (up to 1000, and each stored one beyond) answers as
// the ids stored say, wherever each landed.
void expectTableHolds(const R_ReaderLocData& table,
                      const std::map<std::int32_t, U_Location>& stored) {
    const std::int32_t size = stored.empty() ? 0 : stored.rbegin()->first + 1;
    ASSERT_EQ(table.size(), static_cast<std::uint32_t>(size));
    std::vector<std::int32_t> checked = idsFromTo(0, std::min(size, 1000) - 1);
    for (const auto& [id, location] : stored) {
        if (id >= 1000) {
            checked.push_back(id);
        }
    }
    for (std::int32_t id : checked) {
        ASSERT_TRUE(table.contains(id)) << id;
        const auto found = stored.find(id);
        if (found == stored.end()) {
            EXPECT_FALSE(table.get(id).isSet()) << id;
            EXPECT_EQ(table.depth(id), 0U) << id;
        } else {
            EXPECT_EQ(table.get(id), found->second) << id;
            EXPECT_EQ(table.depth(id), depthFor(id)) << id;
        }
    }
    EXPECT_FALSE(table.contains(size));
    EXPECT_FALSE(table.contains(-1));
}

TEST(R_ReaderLocDataTest, StoresEachIdWhateverTheOrderAndKeepsNearIdsDense) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> ids;
        std::size_t sparse;
    };
    std::vector<std::int32_t> nestedFirst;
    // An outer location numbered before the two nested ones stored first.
    for (std::int32_t outer = 0; outer < 300; outer += 3) {
        nestedFirst.insert(nestedFirst.end(), {outer + 2, outer + 1, outer});
    }
    std::vector<std::int32_t> farThenNear = {0x7FFFFFF0};
    for (std::int32_t id : idsFromTo(0, 20)) {
        farThenNear.push_back(id);
    }
    // 200 is far when it comes; the dense part reaches it when 201 does.
    std::vector<std::int32_t> reached = {0, 200};
    for (std::int32_t id : idsFromTo(1, 199)) {
        reached.push_back(id);
    }
    reached.push_back(201);
    std::vector<std::int32_t> descending = idsFromTo(0, 99);
    std::reverse(descending.begin(), descending.end());
    const Case cases[] = {
        {"in order", idsFromTo(0, 99), 0},  {"nested first", nestedFirst, 0},
        {"gaps", {0, 2, 5, 9, 14}, 0},      {"descending", descending, 36},
        {"far, then near", farThenNear, 1}, {"far id reached later", reached, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        R_ReaderLocData table;
        std::map<std::int32_t, U_Location> stored;
        for (std::int32_t id : c.ids) {
            const U_Location location = locationFor(id);
            table.set(id, location, depthFor(id));
            stored[id] = location;
        }
        expectTableHolds(table, stored);
        EXPECT_EQ(table.sparseSize(), c.sparse);
    }
}

TEST(R_ReaderLocDataTest, StoringAgainReplacesAndClearEmpties) {
    for (std::int32_t id : {3, 500}) {
        SCOPED_TRACE(id);
        R_ReaderLocData table;
        const U_Location again = locationFor(id, 9);
        table.set(id, locationFor(id), depthFor(id));
        table.set(id, again, depthFor(id));
        expectTableHolds(table, {{id, again}});
        table.clear();
        expectTableHolds(table, {});
        EXPECT_EQ(table.sparseSize(), 0U);
        const U_Location fresh = locationFor(1);
        table.set(1, fresh, depthFor(1));
        expectTableHolds(table, {{1, fresh}});
    }
}

// Far ids cannot make the dense part large: each one stored alone stays
// apart.
TEST(R_ReaderLocDataTest, FarIdsStayApart) {
    R_ReaderLocData table;
    std::map<std::int32_t, U_Location> stored;
    for (std::int32_t id = 1000; id < 1000000; id *= 2) {
        const U_Location location = locationFor(id);
        table.set(id, location, depthFor(id));
        stored[id] = location;
    }
    EXPECT_EQ(table.sparseSize(), stored.size());
    for (const auto& [id, location] : stored) {
        EXPECT_EQ(table.get(id), location) << id;
    }
    EXPECT_FALSE(table.get(999).isSet());
}

}  // namespace
