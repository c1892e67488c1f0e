// Interning a text that is already interned is on the path of every record
// line: it must not allocate. This file replaces the global operator new of
// the test program with one that counts its calls. (The identifier store is
// not held to this: it builds the text it searches for in its chunks, which
// may need a new chunk.)

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "util/U_InternName.h"
#include "util/U_SingletonString.h"

namespace {

std::size_t allocationCount = 0;

void* countedAllocation(std::size_t size) {
    ++allocationCount;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
    return countedAllocation(size);
}
void* operator new[](std::size_t size) {
    return countedAllocation(size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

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

    std::size_t before = allocationCount;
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
    EXPECT_EQ(allocationCount - before, 0u);
    EXPECT_EQ(sameHandles, 2 * names.size());
    EXPECT_EQ(word, internName("beta"));
}

TEST(InternAllocation, CounterSeesAllocations) {
    // A new text this long always takes a block of its own.
    const std::string longText(100000, 'n');
    std::size_t before = allocationCount;
    internName(longText);
    EXPECT_GT(allocationCount, before);
}

}  // namespace
