/*
 * Tests two reference-counting holders. U_RefPtr keeps its count inside the U_Ref base of the
 * object it holds. U_CountedPtr keeps its count in a separate block, which make can also use to
 * hold the object itself. Counted and Record bump an int owned by the test in their destructors,
 * so each test can see exactly when, and how many times, an object is deleted.
 */
#include "util/U_Ref.h"

#include <gtest/gtest.h>

#include <set>

#include "util/U_CountedPtr.h"

namespace {

class Counted : public U_Ref {
public:
    // The counter belongs to the test and must outlive the object.
    explicit Counted(int* deletions) : m_deletions(deletions) {}
    // The defaulted copy operations go through U_Ref's copy, which the copy test shows carries no
    // reference count over.
    Counted(const Counted&) = default;
    Counted& operator=(const Counted&) = default;
    ~Counted() override { ++*m_deletions; }

private:
    int* m_deletions;
};

TEST(U_RefPtr, NullHolderChangesNothing) {
    U_RefPtr<Counted> empty;
    // A null raw pointer gives the same unset state as default construction, and the two compare
    // equal.
    U_RefPtr<Counted> fromNull(static_cast<Counted*>(nullptr));
    EXPECT_FALSE(empty.isSet());
    EXPECT_FALSE(fromNull.isSet());
    EXPECT_EQ(empty, fromNull);
}

TEST(U_RefPtr, ObjectStartsUncountedAndLastReleaseDeletesOnce) {
    int deletions = 0;
    Counted* object = new Counted(&deletions);
    // The count stays zero until a holder takes the object; the first holder makes it 1 and its
    // copy makes it 2.
    EXPECT_EQ(object->referenceCount(), 0u);
    {
        U_RefPtr<Counted> first(object);
        {
            U_RefPtr<Counted> second = first;
            EXPECT_EQ(object->referenceCount(), 2u);
        }
        EXPECT_EQ(object->referenceCount(), 1u);
        EXPECT_EQ(deletions, 0);
    }
    // Leaving the outer scope dropped the last holder, so the count reached zero and the object
    // was deleted exactly once.
    EXPECT_EQ(deletions, 1);
}

TEST(U_RefPtr, SelfAssignmentAndSameObjectAssignmentKeepTheObject) {
    int deletions = 0;
    U_RefPtr<Counted> holder(new Counted(&deletions));
    U_RefPtr<Counted> other = holder;
    U_RefPtr<Counted>& alias = holder;
    // Self-assignment through a reference keeps the count at 2, held by holder and other.
    holder = alias;
    EXPECT_EQ(holder->referenceCount(), 2u);
    holder = other;
    EXPECT_EQ(holder->referenceCount(), 2u);
    holder = holder.pointer();  // raw self-assignment: counted before released
    EXPECT_EQ(holder->referenceCount(), 2u);
    EXPECT_EQ(deletions, 0);
}

TEST(U_RefPtr, AssigningReleasesTheOldObject) {
    int deletions = 0;
    U_RefPtr<Counted> holder(new Counted(&deletions));
    // The new object is counted, and the only reference to the first one is released, deleting it.
    holder = new Counted(&deletions);
    EXPECT_EQ(deletions, 1);
    holder = nullptr;
    EXPECT_EQ(deletions, 2);
    EXPECT_FALSE(holder.isSet());
}

TEST(U_RefPtr, CopyOfAnObjectStartsWithItsOwnCount) {
    int deletions = 0;
    U_RefPtr<Counted> a(new Counted(&deletions)), b = a, c = a;
    ASSERT_EQ(a->referenceCount(), 3u);
    // Copying the object rather than the holder gives a new count that starts at zero and becomes
    // 1 from copy, while a's count of 3 is untouched.
    U_RefPtr<Counted> copy(new Counted(*a));
    EXPECT_EQ(copy->referenceCount(), 1u);
    EXPECT_EQ(a->referenceCount(), 3u);
    *copy = *a;  // assignment copies no count either
    EXPECT_EQ(copy->referenceCount(), 1u);
}

TEST(U_RefPtr, LessThanFollowsCreationOrderNotAddresses) {
    int deletions = 0;
    std::vector<U_RefPtr<Counted>> created;
    for (int i = 0; i < 50; ++i) {
        created.emplace_back(new Counted(&deletions));
    }
    // Fifty objects are inserted in reverse and still come out in creation order.
    std::set<U_RefPtr<Counted>> ordered(created.rbegin(), created.rend());
    // An unset holder also goes in and must sort before every set one.
    ordered.insert(U_RefPtr<Counted>());
    auto it = ordered.begin();
    EXPECT_FALSE(it->isSet());  // unset sorts first
    for (const U_RefPtr<Counted>& expected : created) {
        ++it;
        EXPECT_EQ(*it, expected);
    }
}

TEST(U_RefPtr, SwapExchangesWithoutCounting) {
    int deletions = 0;
    U_RefPtr<Counted> a(new Counted(&deletions)), b(new Counted(&deletions));
    Counted* pa = a.pointer();
    // Swap exchanges the pointers only, so each object keeps a count of 1.
    a.swap(b);
    EXPECT_EQ(b.pointer(), pa);
    EXPECT_EQ(pa->referenceCount(), 1u);
}

struct Record {
    explicit Record(int* deletions) : deletions(deletions) {}
    // Virtual, so deleting through a Record pointer also runs DerivedRecord's destructor.
    virtual ~Record() { ++*deletions; }
    int* deletions;
};
struct DerivedRecord : Record {
    DerivedRecord(int* deletions, int* derivedDeletions)
        : Record(deletions), derivedDeletions(derivedDeletions) {}
    ~DerivedRecord() override { ++*derivedDeletions; }
    int* derivedDeletions;
};

TEST(U_CountedPtr, NullPointerStillOwnsACountedBlock) {
    // Even a null pointer gets a block with count 1. Copies share that block and compare equal,
    // while a default-constructed holder compares unequal.
    U_CountedPtr<Record> holder(nullptr);
    EXPECT_FALSE(holder.isSet());
    EXPECT_EQ(holder.count(), 1u);
    U_CountedPtr<Record> copy = holder;
    EXPECT_EQ(holder.count(), 2u);
    EXPECT_EQ(copy, holder);
    EXPECT_NE(copy, U_CountedPtr<Record>());
}

TEST(U_CountedPtr, LastReleaseDeletesThroughVirtualDestructor) {
    int deletions = 0, derived = 0;
    {
        // The holder's type is the base; both counters ending at 1 show one deletion through the
        // virtual destructor.
        U_CountedPtr<Record> holder(new DerivedRecord(&deletions, &derived));
        U_CountedPtr<Record> copy = holder;
        EXPECT_TRUE(copy.isSet());
        EXPECT_EQ(copy.count(), 2u);
    }
    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(derived, 1);
}

TEST(U_CountedPtr, AssignmentFromSameBlockChangesNothingAndOtherwiseReleases) {
    int deletions = 0;
    U_CountedPtr<Record> a(new Record(&deletions));
    U_CountedPtr<Record> b = a;
    // b already shares a's block, so the count stays 2.
    a = b;
    EXPECT_EQ(a.count(), 2u);
    U_CountedPtr<Record> c(new Record(&deletions));
    // c held the only reference to its record, so taking a's block deletes that record and raises
    // a's count to 3 (a, b and c).
    c = a;
    EXPECT_EQ(deletions, 1);  // c's own record went
    EXPECT_EQ(a.count(), 3u);
    EXPECT_EQ(c.pointer(), a.pointer());
}

// A record made in its block counts, compares and is released like one made
// apart, is deleted exactly once, and mixing both kinds in assignments
// releases each kind the right way.
TEST(U_CountedPtr, RecordMadeInItsBlockIsSharedAndDeletedOnce) {
    int deletions = 0;
    {
        // make builds the Record from the given arguments inside the count block.
        U_CountedPtr<Record> made = U_CountedPtr<Record>::make(&deletions);
        ASSERT_TRUE(made.isSet());
        EXPECT_EQ(made.count(), 1u);
        EXPECT_EQ(made->deletions, &deletions);
        U_CountedPtr<Record> copy = made;
        EXPECT_EQ(copy, made);
        EXPECT_EQ(copy.pointer(), made.pointer());
        EXPECT_EQ(made.count(), 2u);

        U_CountedPtr<Record> apart(new Record(&deletions));
        // apart releases its own record and joins made's block, bringing the count to 3.
        apart = made;
        EXPECT_EQ(deletions, 1) << "the record made apart went";
        EXPECT_EQ(made.count(), 3u);
        copy = U_CountedPtr<Record>(new Record(&deletions));
        // copy now holds a new record and made joins it, leaving apart as the last holder of the
        // in-block record.
        made = copy;
        EXPECT_EQ(deletions, 1) << "apart still holds the record made in its block";
        apart = copy;
        EXPECT_EQ(deletions, 2) << "its last holder let go";
    }
    // The third deletion is the record that copy and made still held when the scope ended.
    EXPECT_EQ(deletions, 3);
}

}  // namespace
