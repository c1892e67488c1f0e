/*
 * Tests that U_String behaves like a std::string while being its own type that overload resolution
 * tells apart.
 */
#include "util/U_String.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Overloads can tell a U_String from a std::string.
int kindOf(const std::string&) {
    return 1;
}
int kindOf(const U_String&) {
    return 2;
}

TEST(U_String, BehavesAsAStandardStringOfItsOwnType) {
    // Takes the 4 bytes at offset 4, "file", like the std::string substring constructor.
    U_String path("dir/file.c", 4, 4);
    EXPECT_EQ(path, "file");
    EXPECT_EQ(path, std::string("file"));
    EXPECT_EQ(path.find('x'), U_String::npos);
    EXPECT_EQ(kindOf(path), 2);
    EXPECT_EQ(kindOf(std::string(path)), 1);
    U_String fromStandard = std::string("tag");
    EXPECT_EQ(fromStandard + "s", "tags");

    std::set<U_String> tags = {U_String("b"), U_String("a"), U_String("B")};
    std::string walk;
    for (const U_String& tag : tags) {
        walk += tag;
    }
    // The set uses plain byte order, so 'B' (0x42) comes before 'a' (0x61).
    EXPECT_EQ(walk, "Bab");
}

}  // namespace
