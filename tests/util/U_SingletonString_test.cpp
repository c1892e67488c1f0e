#include "util/U_SingletonString.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "util/U_InternTable.h"
#include "util/U_StringCompare.h"

namespace {

using FileString = U_SingletonString<FilenameStringCompare>;
using SimpleString = U_SingletonString<SimpleStringCompare>;

struct OrderCase {
    std::string a;
    std::string b;
    bool less;     // a < b
    bool greater;  // b < a
};

TEST(FilenameStringCompare, OrdersByLengthThenFoldedUnsignedBytes) {
    const OrderCase cases[] = {
        {"a.c", "B.C", true, false},
        {"zz", "aaa", true, false},
        {"C:/Src/A.c", "c:/src/a.C", false, false},
        {"a.c", "a.cc", true, false},
        {"", "a", true, false},
        {"a", "\xE4", true, false},     // unsigned bytes: 0xE4 after 'a'
        {"\xC4", "\xE4", true, false},  // no folding from 128 up
        {"[", "A", true, false},        // 'A' compares as 'a' (0x61), after '[' (0x5B)
        {"_", "A", true, false},        // and after '_' (0x5F)
    };
    FilenameStringCompare less;
    for (const OrderCase& c : cases) {
        EXPECT_EQ(less(c.a, c.b), c.less) << "'" << c.a << "' < '" << c.b << "'";
        EXPECT_EQ(less(c.b, c.a), c.greater) << "'" << c.b << "' < '" << c.a << "'";
        bool equivalent = !c.less && !c.greater;
        EXPECT_EQ(FilenameStringCompare::equal(c.a, c.b), equivalent) << c.a << " / " << c.b;
        if (equivalent) {
            EXPECT_EQ(FilenameStringCompare::hash(c.a), FilenameStringCompare::hash(c.b));
        }
    }
}

TEST(SimpleStringCompare, IsThePlainUnsignedByteOrder) {
    const OrderCase cases[] = {
        {"A", "a", true, false},    {"ab", "abc", true, false},     {"b", "abc", false, true},
        {"a", "\xE4", true, false}, {"same", "same", false, false},
    };
    SimpleStringCompare less;
    for (const OrderCase& c : cases) {
        EXPECT_EQ(less(c.a, c.b), c.less) << "'" << c.a << "' < '" << c.b << "'";
        EXPECT_EQ(less(c.b, c.a), c.greater) << "'" << c.b << "' < '" << c.a << "'";
        EXPECT_EQ(SimpleStringCompare::equal(c.a, c.b), !c.less && !c.greater);
    }
}

// The word-wise folding of the file-name hash and equality must agree with
// the byte-wise folding of the compare for every byte value at every
// position in a word.
TEST(FilenameStringCompare, HashAndEqualityAgreeWithFoldingForEveryByte) {
    auto isLetter = [](int value) {
        return (value >= 'A' && value <= 'Z') || (value >= 'a' && value <= 'z');
    };
    for (int value = 0; value < 256; ++value) {
        for (std::size_t length = 1; length <= 17; ++length) {
            for (std::size_t position = 0; position < length; ++position) {
                std::string text(length, 'q');
                text[position] = static_cast<char>(value);
                std::string folded = text;
                if (value >= 'A' && value <= 'Z') {
                    folded[position] = static_cast<char>(value + 32);
                }
                ASSERT_EQ(U_hashTextNoCase(text), U_hashText(folded))
                    << "byte " << value << " at " << position << " of " << length;
                ASSERT_TRUE(FilenameStringCompare::equal(text, folded));
                // The other case of a letter is equal; the same bit flipped
                // in any other byte ('@' and '`', 0xC4 and 0xE4) is not.
                std::string flipped = text;
                flipped[position] = static_cast<char>(value ^ 0x20);
                ASSERT_EQ(FilenameStringCompare::equal(text, flipped), isLetter(value))
                    << "byte " << value << " at " << position << " of " << length;
                FilenameStringCompare less;
                ASSERT_EQ(less(text, flipped) || less(flipped, text), !isLetter(value));
            }
        }
    }
}

TEST(U_SingletonString, FileNameStoreKeepsTheFirstSpelling) {
    FileString first("C:/Src/A.c");
    FileString second("c:/src/a.C");
    EXPECT_EQ(first, second);
    EXPECT_EQ(first.c_str(), second.c_str());
    EXPECT_EQ(second.str(), "C:/Src/A.c");
    EXPECT_NE(FileString("a.c"), FileString("a.cc"));
    EXPECT_NE(FileString("\xC4.c"), FileString("\xE4.c"));
}

TEST(U_SingletonString, SimpleStoreKeepsLetterCase) {
    SimpleString upper("A");
    SimpleString lower("a");
    EXPECT_NE(upper, lower);
    EXPECT_EQ(upper, SimpleString(std::string("A")));
    EXPECT_EQ(lower.str(), "a");
    // The two stores are separate: the same text has a handle in each.
    EXPECT_NE(static_cast<const void*>(FileString("A").c_str()),
              static_cast<const void*>(upper.c_str()));
}

TEST(U_SingletonString, TextWithNulReadsUpToTheNul) {
    const std::string withNul("ab\0cd", 5);
    SimpleString handle(withNul);
    EXPECT_EQ(handle.str(), "ab");
    EXPECT_STREQ(handle.c_str(), "ab");
    // All five bytes were interned: the text before the NUL is another entry.
    EXPECT_NE(handle, SimpleString("ab"));
    EXPECT_EQ(handle, SimpleString(withNul));
}

TEST(U_SingletonString, UnsetHandleReadsAsEmpty) {
    FileString unset;
    FileString fromNull(static_cast<const char*>(nullptr));
    EXPECT_FALSE(unset.isSet());
    EXPECT_FALSE(fromNull.isSet());
    EXPECT_EQ(unset, fromNull);
    EXPECT_EQ(unset.str(), "");
    EXPECT_STREQ(unset.c_str(), "");
    EXPECT_EQ(unset.hashValue(), 0u);
    std::ostringstream out;
    out << '[' << unset << '|' << FileString("x.c") << ']';
    EXPECT_EQ(out.str(), "[|x.c]");
    EXPECT_TRUE(FileString("").isSet());
    EXPECT_NE(FileString(""), unset);
}

// Ordinals, hash values and the less-than follow the order of first
// interning, not the texts and not the addresses.
TEST(U_SingletonString, OrdinalsFollowFirstInterning) {
    FileString zeta("ordinal/zeta");
    FileString alpha("ordinal/alpha");
    FileString middle("ordinal/mid");
    EXPECT_EQ(alpha.hashValue(), zeta.hashValue() + 1);
    EXPECT_EQ(middle.hashValue(), alpha.hashValue() + 1);
    EXPECT_EQ(FileString("ORDINAL/ZETA").hashValue(), zeta.hashValue());
    EXPECT_LT(zeta, alpha);
    EXPECT_LT(alpha, middle);
    EXPECT_FALSE(alpha < zeta);
    EXPECT_FALSE(zeta < FileString("Ordinal/Zeta"));
    EXPECT_LT(FileString(), zeta);
}

TEST(U_InternTable, OrdinalsStartAtOneAndTextsNeverMove) {
    U_InternTable<SimpleStringCompare> table;
    std::vector<const char*> stored;
    for (int i = 0; i < 20000; ++i) {
        stored.push_back(table.intern("name" + std::to_string(i) + std::string(i % 97, 'x')));
    }
    ASSERT_EQ(table.size(), 20000u);
    for (int i = 0; i < 20000; ++i) {
        std::string text = "name" + std::to_string(i) + std::string(i % 97, 'x');
        ASSERT_EQ(table.find(text), stored[i]) << i;
        ASSERT_EQ(table.intern(text), stored[i]) << i;
        ASSERT_EQ(std::string(stored[i]), text);
        ASSERT_EQ(U_TextArena::ordinalOf(stored[i]), static_cast<std::uint64_t>(i + 1));
        ASSERT_EQ(U_TextArena::lengthOf(stored[i]), text.size());
    }
    EXPECT_EQ(table.find("absent"), nullptr);
    EXPECT_EQ(table.size(), 20000u);
    // A text larger than a block of the arena is stored whole.
    std::string huge(200000, 'h');
    const char* hugeCopy = table.intern(huge);
    EXPECT_EQ(std::string(hugeCopy), huge);
    const char* after = table.intern("after the huge one");
    EXPECT_EQ(table.find("after the huge one"), after);
    EXPECT_EQ(U_TextArena::ordinalOf(after), 20002u);
}

}  // namespace
