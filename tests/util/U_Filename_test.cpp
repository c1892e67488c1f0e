/*
 * Tests U_Filename, which pairs a canonical full path with a separately kept given name, both
 * interned in one shared file-name store. Equality and identity follow the full path with letter
 * case folded. toString returns that path, and givenName returns the text as passed unless an
 * equal text was interned earlier. Sets order files by when their full path was first interned,
 * not by the text. TempDir makes real files, so fromPath can resolve dots, doubled slashes and
 * long paths on disk.
 */
#include "util/U_Filename.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace {

// Upper-cases ASCII only: subtracting 32 maps 'a'..'z' to 'A'..'Z', and every other byte stays as
// it is. The result differs from the input only in letter case.
std::string upperCase(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 32);
        }
    }
    return text;
}

TEST(U_Filename, SpellingsOfOneFileShareTheCanonicalIdentity) {
    TempDir temp;
    // writeFile returns the path of the file it created. Empty content is enough, since only the
    // name matters here.
    std::string file = temp.writeFile("src/main.c", "");
    // "src/x" must exist on disk so that the "x/.." spellings below step back through a real
    // directory.
    temp.makeDirectory("src/x");
    U_Filename reference = U_Filename::fromPath(file);
    EXPECT_EQ(reference.toString(), file);
    EXPECT_EQ(reference.givenName(), file);

    // Each spelling names the same file: "." is dropped, "//" collapses, and "x/.." or
    // "x/../../src" climbs back out.
    const std::string spellings[] = {
        temp.path() + "/src/./main.c",
        temp.path() + "//src/x/../main.c",
        temp.path() + "/src/x/../../src/main.c",
    };
    for (const std::string& spelling : spellings) {
        U_Filename other = U_Filename::fromPath(spelling);
        EXPECT_EQ(other, reference) << spelling;
        EXPECT_EQ(other.toString(), file) << spelling;
        // The given name keeps each spelling exactly, because no equal text was interned before
        // it.
        EXPECT_EQ(other.givenName(), spelling);
    }
    // Letter case is folded. The given name shares the file-name store, so it
    // comes back in the spelling interned first.
    U_Filename shouted = U_Filename::fromPath(upperCase(file));
    EXPECT_EQ(shouted, reference);
    EXPECT_EQ(shouted.toString(), file);
    EXPECT_EQ(shouted.givenName(), file);
    // "main.cc" has "main.c" as a prefix, yet it is another file.
    EXPECT_NE(U_Filename::fromPath(temp.path() + "/src/main.cc"), reference);
}

TEST(U_Filename, LongPathsKeepTheirIdentity) {
    TempDir temp;
    std::string directory;
    // The 40 components "/directory0".."/directory39" take 11 or 12 bytes each, 470 in all, so the
    // path passes the 260 asserted below.
    for (int i = 0; i < 40; ++i) {
        directory += "/directory" + std::to_string(i);
    }
    std::string file = temp.writeFile(directory.substr(1) + "/f.c", "");
    ASSERT_GT(file.size(), 260u);
    U_Filename plain = U_Filename::fromPath(file);
    // Steps up out of directory39 and back into it through ".", so resolving must work on the long
    // path too.
    U_Filename dotted = U_Filename::fromPath(temp.path() + directory + "/../directory39/./f.c");
    EXPECT_EQ(plain.toString(), file);
    EXPECT_EQ(dotted, plain);
    EXPECT_EQ(dotted.toString(), file);
}

TEST(U_Filename, TextsAreInternedAsGivenAndShareOneStore) {
    // The constructor takes the full path and then the given name, and interns both as written. No
    // path resolution takes place, as the backslash case below shows.
    U_Filename first("/p/ABC.c", "abc.c");
    U_Filename second("/q/r.c", "/P/abc.C");
    EXPECT_EQ(first.toString(), "/p/ABC.c");
    // The given name is found equal to the earlier full path of first.
    EXPECT_EQ(second.givenName(), "/p/ABC.c");
    // Identity is the full path alone.
    EXPECT_EQ(U_Filename("/P/abc.C", "other"), first);
    EXPECT_NE(U_Filename("/q/r.c", "abc.c"), first);
    U_Filename fromHandles(U_Filename::Handle("/q/r.c"), U_Filename::Handle("given"));
    // Handles built from raw text give the same identity as second, because only the full path
    // counts.
    EXPECT_EQ(fromHandles, second);
    EXPECT_EQ(fromHandles.givenName(), "given");
    // No conversion: backslashes stay.
    EXPECT_EQ(U_Filename("C:\\x.c", "").toString(), "C:\\x.c");
}

TEST(U_Filename, OrderFollowsFirstInterningOfTheFullPath) {
    U_Filename zulu("/order/zulu.c", "z");
    U_Filename alpha("/order/alpha.c", "a");
    U_Filename mike("/order/mike.c", "m");
    // "/ORDER/ALPHA.C" folds to alpha's identity, so the set holds three elements and keeps the
    // alpha inserted first.
    std::set<U_Filename> files = {mike, alpha, zulu, U_Filename("/ORDER/ALPHA.C", "A")};
    std::vector<std::string> walk;
    for (const U_Filename& file : files) {
        walk.push_back(file.toString());
    }
    EXPECT_EQ(walk, (std::vector<std::string>{"/order/zulu.c", "/order/alpha.c", "/order/mike.c"}));
    // zulu's full path was interned before alpha's, and its handle's hash value is the smaller of
    // the two.
    EXPECT_LT(zulu.fullPathHandle().hashValue(), alpha.fullPathHandle().hashValue());
}

TEST(U_Filename, DefaultIsUnset) {
    U_Filename unset;
    EXPECT_FALSE(unset.fullPathHandle().isSet());
    EXPECT_FALSE(unset.givenNameHandle().isSet());
    EXPECT_EQ(unset.toString(), "");
    EXPECT_EQ(unset.givenName(), "");
    // Two default names are equal. An empty path passed explicitly is set, so it differs from
    // them.
    EXPECT_EQ(unset, U_Filename());
    EXPECT_NE(unset, U_Filename("", ""));
}

}  // namespace
