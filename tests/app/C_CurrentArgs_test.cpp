/*
 * Covers the process-wide current argument state. Before setCurrentArgs the state is empty: the
 * product index is -1, the encoding code is kEncodingNone, and debug questions answer false, while
 * reading options dies with an assertion message. setCurrentArgs installs a deep copy, sets the
 * product index, and makes currentOptions refer to the options of that copy. currentEncoding is
 * derived from LANG, and the always-first debug word decides whether it is recomputed on every
 * call or kept once computed.
 */
#include "app/C_CurrentArgs.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "CmdArgsTestEnvironment.h"
#include "app/C_CmdArgs.h"
#include "app/C_OptionAccessors.h"
#include "app/C_Options.h"
#include "app/C_OrphanHandler.h"
#include "app/QL_Encoding.h"

namespace {

class IgnoringHandler : public C_OrphanHandler {
public:
    // Drops any orphan words and reports itself empty, so parsing sees no pending work from the
    // handler.
    void handle(C_CmdArgs&, const std::string&) override {}
    bool isEmpty() const override { return true; }
};

// A ZEC command-line state parsed from the given words (one per line).
U_RefPtr<C_CmdArgs> parsedArgs(const std::string& lines) {
    // parse reads one word per line from the stream, with "ZEC" naming the product.
    U_RefPtr<C_CmdArgs> args(new C_CmdArgs("ZEC"));
    IgnoringHandler handler;
    std::istringstream stream(lines);
    args->parse(stream, &handler);
    return args;
}

class C_CurrentArgsTest : public CmdArgsTestEnvironment {};

TEST_F(C_CurrentArgsTest, BeforeAnyArgumentsTheStateIsEmptyAndQuestionsAreAnswered) {
    EXPECT_FALSE(currentArgs().isSet());
    EXPECT_EQ(currentProductIndex(), -1);
    EXPECT_EQ(currentEncoding().code(), kEncodingNone);
    EXPECT_FALSE(isDebugFlag("always-first"));
    EXPECT_FALSE(isDebugFlag(U_RefPtr<C_CmdArgs>(), "log"));
}

TEST_F(C_CurrentArgsTest, ReadingOptionsBeforeTheyAreInstalledIsAnAssertion) {
    const char* text = "Options are read through the current arguments before any are installed";
    // Each entry point that reads options aborts with the same assertion text while nothing is
    // installed.
    EXPECT_DEATH(currentOptions(), text);
    EXPECT_DEATH(option_tabstop(), text);
    EXPECT_DEATH(currentOptionByAccessor(zecListNames[0]), text);
}

TEST_F(C_CurrentArgsTest, SetCurrentArgsInstallsADeepCopy) {
    U_RefPtr<C_CmdArgs> args = parsedArgs("-tabstop3\n");
    // Resetting to -1 first shows that setCurrentArgs itself sets the index; ZEC is index 1.
    setCurrentProductIndex(-1);
    setCurrentArgs(*args);

    U_RefPtr<C_CmdArgs> current = currentArgs();
    ASSERT_TRUE(current.isSet());
    // The installed state is a different object from the one passed in.
    EXPECT_NE(current.pointer(), args.pointer());
    EXPECT_EQ(currentProductIndex(), 1);
    EXPECT_EQ(&currentOptions(), current->options().pointer());
    EXPECT_EQ(currentOptions().tabstop().value(), 3);

    // Changing the caller's state after installation must not reach the installed copy.
    args->options()->tabstop().setValue(7);
    EXPECT_EQ(currentOptions().tabstop().value(), 3) << "later changes do not reach the copy";

    setCurrentArgs(*parsedArgs("-tabstop4\n"));
    EXPECT_EQ(currentOptions().tabstop().value(), 4) << "a new installation replaces the old";
}

TEST_F(C_CurrentArgsTest, DebugWordsAreComparedExactly) {
    U_RefPtr<C_CmdArgs> args = parsedArgs("-debug\nlog\n-debug\nALWAYS_READ_ERRORS\n");
    struct Case {
        const char* word;
        bool found;
    };
    // Debug words match only exactly, so case, a missing letter, a trailing space or an empty word
    // all fail.
    const Case cases[] = {
        {"log", true},
        {"ALWAYS_READ_ERRORS", true},
        {"always_read_errors", false},
        {"lo", false},
        {"log ", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(isDebugFlag(*args->options(), c.word), c.found);
        EXPECT_EQ(isDebugFlag(args, c.word), c.found);
    }
    EXPECT_FALSE(isDebugFlag("log")) << "nothing installed yet";
    setCurrentArgs(*args);
    EXPECT_TRUE(isDebugFlag("log"));
    // A state for an unknown product answers false even for a word that the installed state
    // carries.
    EXPECT_FALSE(isDebugFlag(U_RefPtr<C_CmdArgs>(new C_CmdArgs("zecx")), "log"));
}

TEST_F(C_CurrentArgsTest, SetCurrentProductLooksTheNameUp) {
    // Product names are looked up ignoring case: "zec++" is index 0 and "ZEJ" is index 3. An
    // unknown name returns false and resets the index to -1.
    EXPECT_TRUE(setCurrentProduct("zec++"));
    EXPECT_EQ(currentProductIndex(), 0);
    EXPECT_TRUE(setCurrentProduct("ZEJ"));
    EXPECT_EQ(currentProductIndex(), 3);
    EXPECT_FALSE(setCurrentProduct("zecx"));
    EXPECT_EQ(currentProductIndex(), -1);
}

TEST_F(C_CurrentArgsTest, EncodingIsRecomputedOnEveryCallWhileAlwaysFirstIsGiven) {
    // While always-first is among the debug words, each call rereads LANG: SJIS gives
    // kEncodingSjis, eucJP gives kEncodingEuc, and no LANG gives kEncodingDefault.
    setVariable("LANG", "ja_JP.SJIS");
    setCurrentArgs(*parsedArgs("-debug\nalways-first\n"));
    EXPECT_EQ(currentEncoding().code(), kEncodingSjis);

    setVariable("LANG", "ja_JP.eucJP");
    EXPECT_EQ(currentEncoding().code(), kEncodingEuc);
    setVariable("LANG", std::nullopt);
    EXPECT_EQ(currentEncoding().code(), kEncodingDefault);
}

TEST_F(C_CurrentArgsTest, EncodingStaysOnceTheDebugWordWasFoundAbsent) {
    setVariable("LANG", "ja_JP.SJIS");
    setCurrentArgs(*parsedArgs("-debug\nlog\n"));
    EXPECT_EQ(currentEncoding().code(), kEncodingSjis);

    setVariable("LANG", "ja_JP.eucJP");
    // Without always-first, the value computed at installation is kept even though LANG changed.
    EXPECT_EQ(currentEncoding().code(), kEncodingSjis);
    // Not looked for again, even when newer arguments carry it.
    setCurrentArgs(*parsedArgs("-debug\nalways-first\n"));
    // Installing a new state computes the encoding once more; after that it no longer follows
    // LANG.
    EXPECT_EQ(currentEncoding().code(), kEncodingEuc) << "set by the new state's construction";
    setVariable("LANG", std::nullopt);
    EXPECT_EQ(currentEncoding().code(), kEncodingEuc);
}

TEST_F(C_CurrentArgsTest, SetCurrentEncodingReplacesTheStoredValue) {
    // An explicitly set encoding is returned as stored.
    setCurrentEncoding(QL_Encoding(kEncodingSjis));
    EXPECT_EQ(currentEncoding().code(), kEncodingSjis);
}

}  // namespace
