/*
 * Tests FilenameProxy::get, which hands out one shared proxy per file from a cache that holds a
 * reference to every proxy it makes. Different spellings that lead to one file give the proxy made
 * first, named by that first spelling. Proxies order by when each file's name was first made, and
 * the handle helpers also answer for unset handles.
 */
#include "anlsrslt/FilenameProxy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/U_FilenameConversions.h"
#include "support/TempDir.h"
#include "util/U_InternName.h"

namespace {

TEST(FilenameProxy, SameFileGivesTheSameProxyAndName) {
    // Comparing against the count taken before the test keeps the check valid whatever other tests
    // left in the cache.
    const std::size_t before = FilenameProxy::cachedCount();
    U_RefPtr<FilenameProxy> first = FilenameProxy::get(fromInternalPath("/same/s.c"));
    U_RefPtr<FilenameProxy> second = FilenameProxy::get(fromInternalPath("/same/s.c"));
    ASSERT_TRUE(first.isSet());
    EXPECT_EQ(first.pointer(), second.pointer());
    EXPECT_EQ(first->getNameId(), second->getNameId());
    // The name id is an interned string, so as a pointer it equals internName of the same text.
    EXPECT_STREQ("/same/s.c", first->getNameId());
    EXPECT_EQ(internName("/same/s.c"), first->getNameId());
    EXPECT_EQ(before + 1, FilenameProxy::cachedCount());
}

// Works in a temporary directory holding Dir/x, so that the relative
// spellings have existing directories to be made absolute through.
class FilenameProxySpellings : public ::testing::Test {
protected:
    void SetUp() override {
        m_directory.makeDirectory("Dir/x");
        m_previous = std::filesystem::current_path();
        // current_path is process-wide; the relative spellings below resolve against the temporary
        // directory.
        std::filesystem::current_path(m_directory.path());
    }
    // TearDown runs before the members are destroyed, so the old directory is current again before
    // the temporary one goes away.
    void TearDown() override { std::filesystem::current_path(m_previous); }

private:
    TempDir m_directory;
    std::filesystem::path m_previous;
};

TEST_F(FilenameProxySpellings, SpellingsOfOneFileShareTheFirstStoredProxy) {
    const std::string cwd = std::filesystem::current_path().string();
    const std::size_t before = FilenameProxy::cachedCount();
    U_RefPtr<FilenameProxy> proxy = FilenameProxy::get(fromInternalPath(cwd + "/Dir/File.C"));
    // These are relative, upper-case, dotted, backslashed and doubled-slash spellings;
    // ./Dir/x/../File.C needs Dir/x to exist so that it collapses to Dir/File.C.
    const std::string spellings[] = {"Dir/File.C", cwd + "/DIR/FILE.C", "./Dir/x/../File.C",
                                     "Dir\\File.C", cwd + "//Dir/./File.C"};
    for (const std::string& spelling : spellings) {
        U_RefPtr<FilenameProxy> other = FilenameProxy::get(fromInternalPath(spelling));
        EXPECT_EQ(proxy.pointer(), other.pointer()) << spelling;
        // Every spelling gets the absolute name that was given first, with its original case.
        EXPECT_EQ(cwd + "/Dir/File.C", other->getNameId()) << spelling;
    }
    EXPECT_EQ(before + 1, FilenameProxy::cachedCount());
}

TEST(FilenameProxy, DifferentFilesGiveDifferentProxiesOrderedByFirstNaming) {
    U_RefPtr<FilenameProxy> b = FilenameProxy::get(fromInternalPath("/order/b.c"));
    U_RefPtr<FilenameProxy> a = FilenameProxy::get(fromInternalPath("/order/a.c"));
    EXPECT_NE(a.pointer(), b.pointer());
    EXPECT_NE(a->getNameId(), b->getNameId());
    FilenameProxyLess less;
    // b was named first, so it sorts before a even though its name sorts after.
    EXPECT_TRUE(less(b, a));
    EXPECT_FALSE(less(a, b));
    EXPECT_FALSE(less(a, a));
    // An unset handle sorts before any set one.
    EXPECT_TRUE(less(U_RefPtr<FilenameProxy>(), a));
    // The order the proxy keeps at hand is U_Filename's, also for a file
    // whose path was interned before its proxy was made.
    const U_Filename early = fromInternalPath("/order/c.c");
    U_RefPtr<FilenameProxy> d = FilenameProxy::get(fromInternalPath("/order/d.c"));
    U_RefPtr<FilenameProxy> c = FilenameProxy::get(early);
    const U_RefPtr<FilenameProxy> proxies[] = {a, b, c, d};
    for (const auto& x : proxies) {
        for (const auto& y : proxies) {
            EXPECT_EQ(x->fileOrder() < y->fileOrder(), x->getFilename() < y->getFilename())
                << x->getNameId() << " " << y->getNameId();
        }
    }
    EXPECT_LT(c->fileOrder(), d->fileOrder());
}

TEST(FilenameProxy, HandleHelpersTolerateUnsetHandles) {
    U_RefPtr<FilenameProxy> proxy = FilenameProxy::get(fromInternalPath("/x/y.h"));
    EXPECT_EQ(proxy->getNameId(), nameIdOf(proxy));
    EXPECT_EQ(proxy->getFilename(), filenameOf(proxy));
    EXPECT_EQ("/x/y.h", filenameOf(proxy).givenName());
    // An unset handle gives a null name id and a filename whose full-path handle is unset.
    EXPECT_EQ(nullptr, nameIdOf(U_RefPtr<FilenameProxy>()));
    EXPECT_FALSE(filenameOf(U_RefPtr<FilenameProxy>()).fullPathHandle().isSet());
}

TEST(FilenameProxy, CacheKeepsEveryProxyAlive) {
    const FilenameProxy* raw = nullptr;
    {
        U_RefPtr<FilenameProxy> proxy = FilenameProxy::get(fromInternalPath("/k.c"));
        raw = proxy.pointer();
        // There are two references: the local handle and the cache's own.
        EXPECT_EQ(2u, proxy->referenceCount());
    }
    // After the handle goes, the cache's reference keeps the proxy alive, so raw stays valid and
    // get returns the same proxy again.
    EXPECT_EQ(1u, raw->referenceCount());
    EXPECT_EQ(raw, FilenameProxy::get(fromInternalPath("/k.c")).pointer());
}

}  // namespace
