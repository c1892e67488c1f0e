// Interning a text that is already interned is on the path of every record
// line: it must not allocate. This file replaces the global operator new of
// the test program with one that counts its calls (CountingOperatorNew.h).
// (The identifier store is not held to this: it builds the text it searches
// for in its chunks, which may need a new chunk.)

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/CountingOperatorNew.h"
#include "util/U_InternName.h"
#include "util/U_SingletonString.h"

namespace {

std::vector<std::string> sampleNames() {
    std::vector<std::string> names;
    for (int i = 0; i < 2000; ++i) {
        names.push_back("project::module" + std::to_string(i % 37) + "::Class" + std::to_string(i) +
                        "::method(int, const std::string&)");
    }
    return names;
}

TEST(InternAllocation, ReinterningKnownTextsAllocatesNothing) {
    const std::vector<std::string> names = sampleNames();
    std::vector<std::string> upperCase = names;
    for (std::string& name : upperCase) {
        for (char& c : name) {
            c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
        }
    }
    for (const std::string& name : names) {
        internName(name);
        U_SingletonString<FilenameStringCompare> handle(name);
        U_SingletonString<SimpleStringCompare> simple(name);
    }
    std::istringstream words("alpha beta gamma");
    const char* word = nullptr;
    words >> U_InternNameToken(word) >> U_InternNameToken(word);
    std::istringstream again("alpha beta gamma");

    std::size_t before = countedAllocations();
    std::size_t sameHandles = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const char* pooled = internName(names[i]);
        sameHandles += internName(names[i].c_str()) == pooled;
        U_SingletonString<FilenameStringCompare> handle(names[i]);
        sameHandles += U_SingletonString<FilenameStringCompare>(upperCase[i].c_str()) == handle;
        U_SingletonString<SimpleStringCompare> simple(names[i].c_str());
        (void)simple;
    }
    again >> U_InternNameToken(word) >> U_InternNameToken(word);
    EXPECT_EQ(countedAllocations() - before, 0u);
    EXPECT_EQ(sameHandles, 2 * names.size());
    EXPECT_EQ(word, internName("beta"));
}

TEST(InternAllocation, CounterSeesAllocations) {
    // A new text this long always takes a block of its own.
    const std::string longText(100000, 'n');
    std::size_t before = countedAllocations();
    internName(longText);
    EXPECT_GT(countedAllocations(), before);
}

}  // namespace
