/*
 * Tests the decoders that turn define-record words into codes: kind words by their second letter,
 * two-letter name-space words, attribute letter strings into bit sets, linkage letters, and the
 * class tag of brace-wrapped type strings. Each case table pairs an input with its expected
 * result. The death tests check the length, leading-letter and null preconditions that the
 * decoders assert.
 */
#include "anlsrslt/DefineCodes.h"

#include <gtest/gtest.h>

#include <string>

#include "anlsrslt/P_Define.h"

namespace {

TEST(DefineCodes, DecodesKindWordsByTheirSecondLetter) {
    // Only C, R, S, I, X and P have bits of their own. Any other second letter, including
    // punctuation, lower case or a high byte, gives 0x02.
    const std::pair<const char*, int> cases[] = {
        {"DC", 0x01}, {"DR", 0x04}, {"DS", 0x08}, {"DI", 0x10}, {"DX", 0x20},   {"DP", 0x40},
        {"DD", 0x02}, {"DF", 0x02}, {"Dc", 0x02}, {"D-", 0x02}, {"D\xA4", 0x02}};
    for (const auto& [word, bit] : cases) {
        EXPECT_EQ(bit, decodeDefineKind(word)) << word;
    }
}

TEST(DefineCodes, DecodesNameSpaceWords) {
    // A '-' second letter gives 8 whatever the first letter is. B gives 0 only after L and 2
    // otherwise. Unlisted second letters such as C, b or ? give 1.
    const std::pair<const char*, int> cases[] = {
        {"LB", 0}, {"VB", 2}, {"lB", 2}, {"-B", 2}, {"L-", 8}, {"X-", 8}, {"-T", 3}, {"VF", 4},
        {"LF", 4}, {"VE", 5}, {"VM", 6}, {"LV", 7}, {"VC", 1}, {"Lb", 1}, {"--", 8}, {"V?", 1}};
    for (const auto& [word, code] : cases) {
        EXPECT_EQ(code, decodeNameSpace(word)) << word;
    }
}

TEST(DefineCodes, DecodesAttributeLetters) {
    // The nine letters FOIVPSDAR together fill 0x1FF, with F as 0x1. The digits 1, 2, 3, 5 and 7
    // fill 0x200 through 0x2000, and G, T and U fill 0x4000 through 0x10000, with U as 0x10000.
    // Characters such as 4, 6, '-', space and lower case add nothing, and a repeated letter sets
    // its bit once.
    const std::pair<const char*, std::uint32_t> cases[] = {
        {"-", 0},
        {"", 0},
        {"UFU", 0x10000 | 0x1},
        {"46", 0},
        {"FOIVPSDAR", 0x1FF},
        {"123579", 0x200 | 0x400 | 0x800 | 0x1000 | 0x2000},
        {"GTU", 0x4000 | 0x8000 | 0x10000},
        {"fu-x", 0},
        {"FOIVPSDAR1235 7GTU", 0x1FFFF},
    };
    for (const auto& [word, bits] : cases) {
        EXPECT_EQ(bits, decodeAttributeLetters(word)) << word;
    }
}

TEST(DefineCodes, DecodesLinkageLetters) {
    // I, X, N and '-' give 0 through 3. Any other character, including lower case and the null
    // character, gives 0.
    const std::pair<char, int> cases[] = {{'I', 0}, {'X', 1}, {'N', 2}, {'-', 3},
                                          {'Z', 0}, {'x', 0}, {'\0', 0}};
    for (const auto& [letter, code] : cases) {
        EXPECT_EQ(code, decodeLinkageLetter(letter)) << letter;
    }
}

TEST(DefineCodes, DecodesClassTagsOfTagTypes) {
    // The letter after '{' picks the tag, and an unknown letter such as x gives 0. The closing
    // brace and the colon are not required.
    const std::pair<const char*, int> cases[] = {{"{c:A}", 0}, {"{s:A}", 1}, {"{u:A}", 2},
                                                 {"{e:A}", 3}, {"{x:A}", 0}, {"{s:A", 1},
                                                 {"{eee", 3}};
    for (const auto& [type, tag] : cases) {
        ASSERT_TRUE(isClassTagType(type)) << type;
        EXPECT_EQ(tag, decodeClassTag(type)) << type;
    }
}

TEST(DefineCodes, TellsWhichTypesAreClassTags) {
    // Null, anything shorter than four characters, and strings not starting with '{' are not class
    // tag types.
    const char* const notTags[] = {nullptr, "", "{", "{s", "{s:", "s:A}", "ss:A}"};
    for (const char* type : notTags) {
        EXPECT_FALSE(isClassTagType(type)) << (type != nullptr ? type : "(null)");
    }
}

TEST(DefineCodesDeathTest, ChecksTheDecodersPreconditions) {
    // Kind words must be exactly two characters starting with D, and name-space words must be
    // exactly two characters.
    EXPECT_DEATH(decodeDefineKind("D"), "DefineRecord:[0-9]+: Assertion 'def.size \\(\\) == 2'");
    EXPECT_DEATH(decodeDefineKind("XC"), "Assertion 'def\\[0\\] == 'D''");
    EXPECT_DEATH(decodeNameSpace("VFX"), "Assertion 'space.size \\(\\) == 2'");
    EXPECT_DEATH(decodeClassTag(nullptr), "Cannot work from null tag type");
    EXPECT_DEATH(decodeClassTag("{s:"), "We must have length greater than 3 for class tag types");
    EXPECT_DEATH(decodeClassTag("s:A}"), "We must have a value type name here");
}

}  // namespace
