/*
 * Checks scopeTag on qualified names. Where the first brace tag is well formed, it returns that
 * tag's text from the colon after the one-letter kind. Otherwise it returns an empty string.
 */
#include "driver/ScopeTag.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TagCase {
    const char* text;
    const char* tag;
};

TEST(ScopeTag, GivesTheTextOfTheFirstTag) {
    const TagCase cases[] = {
        {"x::{c:Outer}", ":Outer"},
        {"x::{s:A::B}", ":A::B"},
        {"{u:T}::f", ":T"},
        {"x::{e:A{e:B}C}", ":A{e:B}C"},
        {"x::{c:A", ":A"},
        {"x::{c:", ":"},
        // The walk goes on after the tag closes.
        {"x::{c:A}y{z}", ":A{z"},
        {"x::{c:A}}b", ":A}b"},
    };
    for (const TagCase& c : cases) {
        EXPECT_EQ(scopeTag(c.text), c.tag) << "text: " << c.text;
    }
}

TEST(ScopeTag, IsEmptyWithoutAWellFormedFirstTag) {
    // Each of these yields no tag: an empty text, a tag with nothing after it, a second colon in
    // the tag, no tag at all, the kinds q, C and cc, a missing colon or brace, and a tag that is
    // not the first brace group.
    for (const char* text : {"", "{c:Outer}", "{c:A:B}", "a::b", "{q:x}::y", "x::{C:A}",
                             "x::{cc:A}", "x::{c", "x::{c}", "x::{", "x::a{b}{c:T}"}) {
        EXPECT_EQ(scopeTag(text), "") << "text: " << text;
    }
}

}  // namespace
