/*
 * Tests U_internHandle, which looks a key up in a set of reference-counted objects and calls the
 * factory only when no element matches. It returns a raw pointer to the object the set holds.
 */
#include "util/U_InternHandle.h"

#include <gtest/gtest.h>

#include <set>

#include "util/U_Ref.h"

namespace {

struct Number : public U_Ref {
    explicit Number(int value) : value(value) {}
    ~Number() override = default;
    int value;
};

// is_transparent lets the set compare a plain int against held numbers, so a lookup needs no
// Number to be built.
struct NumberLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        return valueOf(a) < valueOf(b);
    }
    static int valueOf(int value) { return value; }
    static int valueOf(const U_RefPtr<Number>& number) { return number->value; }
};

TEST(U_InternHandleTest, MakesAHandleOnlyForAKeyNotYetHeld) {
    std::set<U_RefPtr<Number>, NumberLess> set;
    int made = 0;
    const auto intern = [&set, &made](int value) {
        return U_internHandle(set, value, [&made, value] {
            ++made;
            return U_RefPtr<Number>(new Number(value));
        });
    };
    Number* five = intern(5);
    EXPECT_EQ(five->value, 5);
    EXPECT_EQ(made, 1);
    // The second request for 5 finds the held object, and the factory is not called.
    EXPECT_EQ(intern(5), five);
    EXPECT_EQ(made, 1);
    Number* seven = intern(7);
    EXPECT_NE(seven, five);
    EXPECT_EQ(seven->value, 7);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(set.size(), 2U);
    // The set keeps the objects: one count each.
    EXPECT_EQ(five->referenceCount(), 1U);
}

}  // namespace
