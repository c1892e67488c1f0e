#include "anlsrslt/P_FunctionSet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Handler = void (*)(int);
using HandlerSet = P_FunctionSet<Handler>;

std::vector<std::string>& calls() {
    static std::vector<std::string> list;
    return list;
}

HandlerSet& theSet() {
    static HandlerSet set;
    return set;
}

void first(int value) {
    calls().push_back("first " + std::to_string(value));
}
void second(int value) {
    calls().push_back("second " + std::to_string(value));
}
void late(int value) {
    calls().push_back("late " + std::to_string(value));
}
void urgent(int value) {
    calls().push_back("urgent " + std::to_string(value));
}

// Adds late and urgent while the set is walked; on the first value it also
// walks the set again from inside the walk.
void adding(int value) {
    calls().push_back("adding " + std::to_string(value));
    theSet().add(late);
    theSet().add(urgent, HandlerSet::kClientPriority - 1);
    if (value == 1) {
        theSet().forEach(10);
    }
}

TEST(P_FunctionSet, RunsByPriorityThenFirstRegistrationAndHoldsEachOnce) {
    HandlerSet set;
    EXPECT_TRUE(set.empty());
    EXPECT_TRUE(set.add(second));
    EXPECT_TRUE(set.add(first, HandlerSet::kClientPriority + 5));
    EXPECT_TRUE(set.add(urgent, HandlerSet::kClientPriority - 5));
    EXPECT_FALSE(set.add(second, 0)) << "held once, whatever the priority";
    EXPECT_TRUE(set.add(late));
    EXPECT_EQ(set.size(), 4u);
    EXPECT_TRUE(set.contains(late));
    set.forEach(7);
    EXPECT_EQ(calls(), (std::vector<std::string>{"urgent 7", "second 7", "late 7", "first 7"}));
}

TEST(P_FunctionSet, AWalkSeesTheSetAsItWasWhenItBegan) {
    theSet().add(first);
    theSet().add(adding);
    theSet().forEach(1);
    // The inner walk began after the additions: it sees them; the outer walk
    // goes on over the entries it began with.
    EXPECT_EQ(calls(), (std::vector<std::string>{"first 1", "adding 1", "urgent 10", "first 10",
                                                 "adding 10", "late 10"}));
    calls().clear();
    theSet().forEach(2);
    EXPECT_EQ(calls(), (std::vector<std::string>{"urgent 2", "first 2", "adding 2", "late 2"}));
}

}  // namespace
