/*
 * Tests C_CmdArgs, which turns a product word and command-line words into a product row, an
 * encoding and an options object. Construction looks up the product. For a known product it sets
 * the current encoding from LANG, requires that product's BIN variable and creates the options.
 * parse reads a word stream, sets options and hands any other word to a C_OrphanHandler.
 * processOptions reads the configuration file, the rc file and the stored words, in that order,
 * once per object. isProcessed is set by a successful parse and cleared by addWords, setProduct
 * and a failed parse.
 */
#include "app/C_CmdArgs.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "CmdArgsTestEnvironment.h"
#include "app/C_CurrentArgs.h"
#include "app/C_OptionErrors.h"
#include "app/C_Options.h"
#include "app/C_OrphanHandler.h"
#include "app/QL_Encoding.h"

namespace {

// Records the words it is handed and the current product index at each.
class RecordingHandler : public C_OrphanHandler {
public:
    // Records currentProductIndex() at each word, so a test can see that parse switches the global
    // index to the parsing object's row while it runs.
    void handle(C_CmdArgs&, const std::string& word) override {
        words.push_back(word);
        productIndexes.push_back(currentProductIndex());
    }
    bool isEmpty() const override { return words.empty(); }

    std::vector<std::string> words;
    std::vector<int> productIndexes;
};

// The constructor and addWords take char* arrays like main's argv, so literals are cast; writing
// through these pointers would be undefined.
char* word(const char* text) {
    return const_cast<char*>(text);
}

class C_CmdArgsTest : public CmdArgsTestEnvironment {};

TEST_F(C_CmdArgsTest, ConstructionLooksUpTheProductRow) {
    // Set for the rows besides ZEC so that every known product can be built without the BIN error;
    // ZECBIN is left to the fixture.
    for (const char* variable : {"ZECPPBIN", "ZEYBIN", "ZEJBIN"}) {
        setVariable(variable, bin);
    }
    struct Case {
        const char* product;
        int index;
        unsigned id;
    };
    // The lookup ignores letter case, "zec++" gives the same row as "ZECPP", and a name outside
    // the table, including a ten-character one, gives index -1 and id 0.
    const Case cases[] = {
        {"ZECPP", 0, 2}, {"zec", 1, 1},   {"Zey", 2, 16},        {"ZEJ", 3, 4},
        {"zec++", 0, 2}, {"zecx", -1, 0}, {"zeczeczecz", -1, 0},
    };
    char* words[] = {word("-tabstop3"), word("a.c")};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        C_CmdArgs args(c.product, 2, words);
        EXPECT_EQ(args.productIndex(), c.index);
        EXPECT_EQ(args.productId(), c.id);
        EXPECT_EQ(args.isValid(), c.index != -1);
        EXPECT_FALSE(args.isProcessed());
        EXPECT_EQ(args.productName(), c.product);
        // An unknown product is invalid, gets no options object and keeps none of the words.
        EXPECT_EQ(args.options().isSet(), args.isValid());
        const std::vector<std::string> expectedWords =
            args.isValid() ? std::vector<std::string>{"-tabstop3", "a.c"}
                           : std::vector<std::string>{};
        EXPECT_EQ(args.words(), expectedWords);
    }
}

TEST_F(C_CmdArgsTest, ProductNameTextIsNullWithoutAProductWord) {
    // With no product word, productNameText stays null while productName returns an empty string.
    C_CmdArgs none(nullptr);
    EXPECT_EQ(none.productNameText(), nullptr);
    EXPECT_EQ(none.productName(), "");
    EXPECT_FALSE(none.isValid());

    C_CmdArgs zec("zec");
    EXPECT_STREQ(zec.productNameText(), "zec");
    EXPECT_TRUE(zec.words().empty());
}

TEST_F(C_CmdArgsTest, ConstructionSetsTheCurrentEncodingFromTheLanguageSetting) {
    EXPECT_EQ(currentEncoding().code(), kEncodingNone);
    C_CmdArgs unknown("zecx");
    EXPECT_EQ(currentEncoding().code(), kEncodingNone) << "an unknown product sets nothing";

    // The encoding is chosen at construction, so LANG must be set before each object is built;
    // with LANG unset, the default encoding is chosen.
    setVariable("LANG", "ja_JP.eucJP");
    C_CmdArgs euc("ZEC");
    EXPECT_EQ(currentEncoding().code(), kEncodingEuc);

    setVariable("LANG", std::nullopt);
    C_CmdArgs plain("ZEC");
    EXPECT_EQ(currentEncoding().code(), kEncodingDefault);
}

TEST_F(C_CmdArgsTest, ConstructionWithoutTheBinVariableThrowsTheBinError) {
    setVariable("ZECBIN", std::nullopt);
    try {
        C_CmdArgs args("ZEC");
        FAIL() << "no exception";
    } catch (const C_ConfigurationException& error) {
        EXPECT_STREQ(error.what(), "\nERROR: ZECBIN environment variable not found\n");
    }
}

TEST_F(C_CmdArgsTest, ParseSetsOptionsAndRestoresTheCurrentProductIndex) {
    // Index 3 is set first so the test can see that parse restores it; during the parse the
    // handler sees 1, the row of "ZEC".
    setCurrentProductIndex(3);
    C_CmdArgs args("ZEC");
    RecordingHandler handler;
    // "-debug" takes the next line, "log", as its value, and the value text gains ", "; "a.c" is
    // no option and goes to the handler.
    std::istringstream stream("-tabstop3\na.c\n-debug\nlog\n");
    args.parse(stream, &handler);

    EXPECT_TRUE(args.isProcessed());
    EXPECT_EQ(args.options()->tabstop().value(), 3);
    EXPECT_EQ(args.options()->debug().valueText(), "log, ");
    EXPECT_EQ(handler.words, std::vector<std::string>{"a.c"});
    EXPECT_EQ(handler.productIndexes, std::vector<int>{1}) << "the parsing object's row";
    EXPECT_EQ(currentProductIndex(), 3);

    // addWords clears isProcessed; words() holds only "b.c", so parse does not store the words it
    // read from the stream.
    args.addWords(std::string("b.c"));
    EXPECT_FALSE(args.isProcessed());
    EXPECT_EQ(args.words(), std::vector<std::string>{"b.c"});
}

TEST_F(C_CmdArgsTest, FailedParseLeavesStateUnprocessedAndRestoresTheIndex) {
    setCurrentProductIndex(2);
    C_CmdArgs args("ZEC");
    // Turns the unknown "-gone" into a thrown C_InvalidArgException; the throw happens before
    // "b.c" reaches the handler.
    args.options()->errorinvalidcfgarg().setValue(true);
    RecordingHandler handler;
    std::istringstream good("a.c\n");
    args.parse(good, &handler);
    ASSERT_TRUE(args.isProcessed());

    std::istringstream bad("-gone\nb.c\n");
    EXPECT_THROW(args.parse(bad, &handler), C_InvalidArgException);
    // The failed parse clears the flag left by the earlier good parse and still restores index 2.
    EXPECT_FALSE(args.isProcessed());
    EXPECT_EQ(currentProductIndex(), 2);
    EXPECT_EQ(handler.words, std::vector<std::string>{"a.c"});
}

TEST_F(C_CmdArgsTest, AddWordsAndSetProductClearProcessed) {
    C_CmdArgs args("ZEC");
    char* words[] = {word("x.c"), word("y.c")};
    // Both overloads append, in call order.
    args.addWords(2, words);
    args.addWords(std::vector<std::string>{"z.c"});
    EXPECT_EQ(args.words(), (std::vector<std::string>{"x.c", "y.c", "z.c"}));

    RecordingHandler handler;
    std::istringstream empty("");
    args.parse(empty, &handler);
    ASSERT_TRUE(args.isProcessed());
    // setProduct moves to the row of "zey" (index 2) and clears isProcessed, while productName
    // keeps the original word.
    args.setProduct("zey");
    EXPECT_FALSE(args.isProcessed());
    EXPECT_EQ(args.productIndex(), 2);
    EXPECT_EQ(args.productName(), "ZEC") << "the product word stays";
}

TEST_F(C_CmdArgsTest, SetProductGivesAnObjectWithoutProductItsOptions) {
    // "nothing" names no product, so there are no options until setProduct gives the object a row.
    C_CmdArgs args("nothing");
    ASSERT_FALSE(args.options().isSet());
    args.setProduct("ZEC");
    ASSERT_TRUE(args.options().isSet());
    RecordingHandler handler;
    std::istringstream stream("-tabstop5\n");
    args.parse(stream, &handler);
    EXPECT_EQ(args.options()->tabstop().value(), 5);
}

TEST_F(C_CmdArgsTest, CopyHoldsItsOwnOptions) {
    C_CmdArgs args("ZEC");
    RecordingHandler handler;
    std::istringstream stream("-tabstop3\n-debug\nlog\na.c\n");
    args.addWords(std::string("a.c"));
    args.parse(stream, &handler);

    // The copy owns a different options object with the same values and set flags, so changing the
    // original's tabstop to 9 leaves the copy at 3.
    C_CmdArgs copy(args);
    EXPECT_EQ(copy.words(), args.words());
    EXPECT_EQ(copy.productIndex(), 1);
    EXPECT_TRUE(copy.isProcessed());
    ASSERT_TRUE(copy.options().isSet());
    EXPECT_NE(copy.options().pointer(), args.options().pointer());
    EXPECT_EQ(copy.options()->tabstop().value(), 3);
    EXPECT_TRUE(copy.options()->tabstop().isSet());

    args.options()->tabstop().setValue(9);
    EXPECT_EQ(copy.options()->tabstop().value(), 3);

    C_CmdArgs unknown("zecx");
    // Copying an object without options gives none and keeps the product word.
    C_CmdArgs unknownCopy(unknown);
    EXPECT_FALSE(unknownCopy.options().isSet());
    EXPECT_EQ(unknownCopy.productName(), "zecx");
}

TEST_F(C_CmdArgsTest, ProcessOptionsReadsTheSourcesOnceInOrder) {
    writeConfig("cfg.c -tabstop4\n");
    root.writeFile("home/.zecrc", "rc.c\n");
    char* words[] = {word("cmd.c")};
    C_CmdArgs args("ZEC", 1, words);
    RecordingHandler handler;
    // The handler sees cfg.c, then rc.c, then cmd.c, and the configuration file's -tabstop4
    // applies.
    args.processOptions(&handler);
    EXPECT_EQ(handler.words, (std::vector<std::string>{"cfg.c", "rc.c", "cmd.c"}));
    EXPECT_TRUE(args.isProcessed());
    EXPECT_EQ(args.options()->tabstop().value(), 4);

    args.addWords(std::string("more.c"));
    // addWords cleared isProcessed, yet nothing new reaches the handler: whether the sources were
    // read is tracked apart from isProcessed.
    args.processOptions(&handler);
    EXPECT_EQ(handler.words.size(), 3u) << "the sources are read once per object";
}

TEST_F(C_CmdArgsTest, SourcesCountAsUnreadWhenParsingThrew) {
    // The configuration file makes "-gone" throw; because the throw leaves the sources counted as
    // unread, a second call reads them again.
    writeConfig("-errorinvalidcfgarg\n-gone\n");
    C_CmdArgs args("ZEC");
    RecordingHandler handler;
    EXPECT_THROW(args.processOptions(&handler), C_InvalidArgException);
    EXPECT_THROW(args.processOptions(&handler), C_InvalidArgException)
        << "a second call reads the sources again";
    EXPECT_FALSE(args.isProcessed());
}

TEST_F(C_CmdArgsTest, ProcessOptionsOfAnUnknownProductReadsNothing) {
    writeConfig("cfg.c\n");
    char* words[] = {word("cmd.c")};
    C_CmdArgs args("zecx", 1, words);
    RecordingHandler handler;
    // An unknown product hands no word to the handler, not even "cmd.c", and stays unprocessed.
    args.processOptions(&handler);
    EXPECT_TRUE(handler.words.empty());
    EXPECT_FALSE(args.isProcessed());
}

}  // namespace
