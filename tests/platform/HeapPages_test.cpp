/*
 * Checks platform::adviseHugePagesForHeap. The heap is grown in many small allocations between
 * calls, then /proc/self/smaps is read to see that the heap mapping carries the huge-page flag.
 * Every block must still hold the bytes written into it.
 */
#include "platform/HeapPages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/AddressSanitizer.h"

namespace {

// Whether a mapping of the heap carries the huge-page request ("hg" among
// its VmFlags in /proc/self/smaps).
bool heapAskedForHugePages() {
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool inHeap = false;
    // The "[heap]" header opens the heap mapping and its first VmFlags line closes it, so flags of
    // other mappings are never counted.
    while (std::getline(smaps, line)) {
        if (line.find("[heap]") != std::string::npos) {
            inHeap = true;
        } else if (inHeap && line.rfind("VmFlags:", 0) == 0) {
            if (line.find(" hg") != std::string::npos) {
                return true;
            }
            inHeap = false;
        }
    }
    return false;
}

TEST(HeapPages, TheHeapGrownBetweenCallsIsAskedForHugePagesAndStaysUsable) {
    if (platform::kAddressSanitizer) {
        GTEST_SKIP() << "the sanitizer's allocator does not use the heap";
    }
    if (!std::ifstream("/sys/kernel/mm/transparent_hugepage/enabled")) {
        GTEST_SKIP() << "the system has no transparent huge pages";
    }
    platform::adviseHugePagesForHeap();
    std::vector<std::unique_ptr<char[]>> blocks;
    for (int round = 0; round < 3; ++round) {
        // 32 MB in small pieces, as a model grows.
        for (int i = 0; i < 32 * 1024; ++i) {
            blocks.emplace_back(new char[1024]);
            blocks.back()[0] = static_cast<char>(i);
            blocks.back()[1023] = static_cast<char>(round);
        }
        platform::adviseHugePagesForHeap();
    }
    EXPECT_TRUE(heapAskedForHugePages());
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        // Block i was the (i % 32768)th piece of round i / 32768. For example, block 40000 holds
        // 7232 (truncated to char) first and 1 last.
        EXPECT_EQ(blocks[i][0], static_cast<char>(i % (32 * 1024)));
        EXPECT_EQ(blocks[i][1023], static_cast<char>(i / (32 * 1024)));
    }
}

}  // namespace
