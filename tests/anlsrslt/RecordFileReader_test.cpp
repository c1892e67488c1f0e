/*
 * Tests readSourceRecords. It opens the record file of a source, "<output>/<base name>.met". It
 * gives each line to every handler registered for the tag in the line's leading angle brackets,
 * sets the symbol table context, and empties the file scope of names before a new file. The test
 * handlers append the lines they get to one shared list. A reduced DEFINE reader puts definitions
 * into the context's table, so the tests can follow symbols and name lookup across several record
 * files.
 */
#include "anlsrslt/RecordFileReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "anlsrslt/DefineRecordParser.h"
#include "anlsrslt/P_FileOpenException.h"
#include "anlsrslt/P_Symbol.h"
#include "anlsrslt/RecordHandlerRegistry.h"
#include "anlsrslt/SymbolTable.h"
#include "anlsrslt/SymbolTableContext.h"
#include "app/C_CmdArgs.h"
#include "app/C_CurrentArgs.h"
#include "app/CmdArgsTestEnvironment.h"
#include "app/U_FilenameConversions.h"
#include "util/U_QualifiedNameEncoding.h"

namespace {

// A function-local static that collects every line the handlers got, in the order they got it.
std::vector<std::string>& received() {
    static std::vector<std::string> lines;
    return lines;
}

void recordingHandler(const std::string& line) {
    received().push_back(line);
}
void secondHandler(const std::string& line) {
    received().push_back("second " + line);
}
// Registering a handler for "B" during the reading only affects the lines that follow.
void registeringHandler(const std::string& line) {
    received().push_back(line);
    registerRecordHandler("B", recordingHandler);
}
// Throws only for lines containing "throw", so the earlier lines still reach the handlers
// registered after it.
void throwingHandler(const std::string& line) {
    if (line.find("throw") != std::string::npos) {
        throw std::runtime_error("handler failed");
    }
}

// A DEFINE reader reduced to what these tests need: the define goes straight
// into the symbol table of the context.
void defineIntoContext(const std::string& line) {
    // Only a define that could be parsed is added, and it goes into whatever table
    // readSourceRecords made the context.
    U_RefPtr<P_Define> def = parseDefineRecord(line);
    if (def.isSet()) {
        symbolTableContext()->addDefine(def);
    }
}

class RecordFileReaderTest : public CmdArgsTestEnvironment {
protected:
    RecordFileReaderTest() {
        // Points ZECTEMPFILES at a fresh directory and installs a plain "zec" state before any
        // file is read.
        setVariable("ZECTEMPFILES", root.makeDirectory("temporary"));
        setCurrentArgs(C_CmdArgs("zec"));
    }

    // Writes the record file of source in the output directory.
    void writeRecords(const std::string& source, const std::string& contents) {
        root.writeFile("out/" + source + ".met", contents);
    }

    int read(const std::string& source, SymbolTable* symbols) {
        // Every source lies under /project/src, but only its base name decides the record file.
        return readSourceRecords(output, fromInternalPath("/project/src/" + source), symbols);
    }

    // The P_FileOpenException that reading source throws.
    P_FileOpenException readFailure(const std::string& source, SymbolTable* symbols) {
        try {
            read(source, symbols);
        } catch (const P_FileOpenException& error) {
            return error;
        }
        // ADD_FAILURE records the failure without ending the test, so the caller's remaining
        // checks still run.
        ADD_FAILURE() << "no P_FileOpenException for " << source;
        return P_FileOpenException(U_Filename());
    }

    std::string outputPath = root.makeDirectory("out");
    U_Filename output = fromInternalPath(outputPath);
};

TEST_F(RecordFileReaderTest, TheRecordFileIsTheSourceBaseNameWithMetAddedInTheOutputDirectory) {
    const U_Filename file = recordFileName(output, fromInternalPath("/project/src/main.cpp"));
    EXPECT_EQ(file.toString(), outputPath + "/main.cpp.met");
}

TEST_F(RecordFileReaderTest, LinesGoToTheHandlersOfTheirTagOnly) {
    registerRecordHandler("DEFINE", recordingHandler);
    registerRecordHandler("R", recordingHandler);
    // "R" has the same handler three times, yet each R line arrives once.
    registerRecordHandler("R", recordingHandler);
    registerRecordHandler("R", recordingHandler);
    // Only an exact tag at the very start of a line is dispatched. A longer tag, lower case, an
    // empty or unknown tag, a missing ">", a leading blank, plain text and an empty line all reach
    // nobody. A last line without a newline is still delivered.
    writeRecords("a.c",
                 "<DEFINE> x a.c 1 N DC -V C I int -\n"
                 "<R> C f g 3\n"
                 "<RC> not R\n"
                 "<define> lower case\n"
                 "<> empty tag\n"
                 "<UNKNOWN> nobody\n"
                 "<R without a closing bracket\n"
                 " <R> leading blank\n"
                 "plain text\n"
                 "\n"
                 "<R>");
    // A null table is accepted and the read still returns 0.
    EXPECT_EQ(read("a.c", nullptr), 0);
    EXPECT_EQ(received(), (std::vector<std::string>{"<DEFINE> x a.c 1 N DC -V C I int -",
                                                    "<R> C f g 3", "<R>"}));
}

TEST_F(RecordFileReaderTest, ARecordFileWithCrLfLineEndsGivesLinesWithoutCr) {
    registerRecordHandler("DEFINE", recordingHandler);
    registerRecordHandler("DEFINE", secondHandler);
    // "\r\n" loses its "\r", the empty line is skipped, and a lone "\r" inside a line stays. For
    // each line the handlers run in the order they were registered.
    writeRecords("w.c", "<DEFINE> a\r\n\r\n<DEFINE> b c\r\n<DEFINE> lone\rcr\r\n");
    read("w.c", nullptr);
    EXPECT_EQ(received(),
              (std::vector<std::string>{"<DEFINE> a", "second <DEFINE> a", "<DEFINE> b c",
                                        "second <DEFINE> b c", "<DEFINE> lone\rcr",
                                        "second <DEFINE> lone\rcr"}));
}

TEST_F(RecordFileReaderTest, AHandlerMayRegisterHandlersWhileTheFileIsRead) {
    registerRecordHandler("A", registeringHandler);
    writeRecords("r.c", "<B> before\n<A> registers\n<B> after\n");
    read("r.c", nullptr);
    // "<B> before" is lost because no handler for B existed yet when it was read.
    EXPECT_EQ(received(), (std::vector<std::string>{"<A> registers", "<B> after"}));
}

TEST_F(RecordFileReaderTest, AnExceptionOfAHandlerEndsTheReading) {
    registerRecordHandler("X", throwingHandler);
    registerRecordHandler("X", recordingHandler);
    writeRecords("t.c", "<X> one\n<X> throw\n<X> three\n");
    // For "<X> throw" the first handler throws before the recorder runs, and "three" is never
    // read, so only "one" was recorded.
    EXPECT_THROW(read("t.c", nullptr), std::runtime_error);
    EXPECT_EQ(received(), std::vector<std::string>{"<X> one"});
}

TEST_F(RecordFileReaderTest, AnEmptyFileStillSetsTheContextAndEmptiesTheFileScope) {
    SymbolTable table;
    table.addDefine(parseDefineRecord("<DEFINE> x a.c 1 N DC -V C I int -"));
    const char* name = internEncodedName("x");
    ASSERT_NE(SymbolTable::findByName(name, table), nullptr);
    writeRecords("e.c", "");
    // Even an empty file makes the table the context and clears the lookup of x, while the symbol
    // itself stays in the table.
    EXPECT_EQ(read("e.c", &table), 0);
    EXPECT_EQ(symbolTableContext(), &table);
    EXPECT_EQ(SymbolTable::findByName(name, table), nullptr);
    EXPECT_EQ(table.symbols().size(), 1u) << "symbols stay";
}

TEST_F(RecordFileReaderTest, ARecordFileThatCannotBeReadThrowsWithTheRecordFileAndChangesNothing) {
    SymbolTable table;
    table.addDefine(parseDefineRecord("<DEFINE> x a.c 1 N DC -V C I int -"));
    const char* name = internEncodedName("x");
    SymbolTable other;
    setSymbolTableContext(&other);
    // A directory named like the record file, and below it a link to itself, give two files that
    // exist but cannot be opened.
    root.makeDirectory("out/dir.c.met");
    // A link to itself cannot be opened, whoever asks.
    std::filesystem::create_symlink(outputPath + "/loop.c.met", outputPath + "/loop.c.met");

    for (const char* source : {"missing.c", "dir.c", "loop.c"}) {
        SCOPED_TRACE(source);
        P_FileOpenException error = readFailure(source, &table);
        EXPECT_EQ(error.file().toString(), outputPath + "/" + source + ".met");
        EXPECT_STREQ(error.what(), "PostAnalysis FileOpenException");
        // The context and the table's lookup are left as they were, so the open fails before
        // either is touched.
        EXPECT_EQ(symbolTableContext(), &other);
        EXPECT_NE(SymbolTable::findByName(name, table), nullptr);
    }
}

TEST_F(RecordFileReaderTest, AnUnreadableRecordFileIsReportedLikeAMissingOne) {
    writeRecords("locked.c", "<R> x\n");
    const std::string path = outputPath + "/locked.c.met";
    std::filesystem::permissions(path, std::filesystem::perms::none);
    // A user who can still read the file, as root can, would defeat the test, which is therefore
    // skipped.
    if (std::ifstream(path).is_open()) {
        GTEST_SKIP() << "this user reads files without read permission";
    }
    EXPECT_EQ(readFailure("locked.c", nullptr).file().toString(), path);
}

TEST_F(RecordFileReaderTest, ExternalNamesSpanRecordFilesAndFileScopeNamesDoNot) {
    registerRecordHandler("DEFINE", defineIntoContext);
    SymbolTable& table = SymbolTable::instance();
    writeRecords("one.c",
                 "<DEFINE> api one.c 1 N DC -F C X int -\n"
                 "<DEFINE> local one.c 2 N DC -V C I int -\n"
                 "<DEFINE> api one.c 9 N DD -F C X int -\n");
    writeRecords("two.c", "<DEFINE> other two.c 1 N DC -V C I int -\n");
    writeRecords("three.c",
                 "<DEFINE> api three.c 1 N DC -F C X int -\n"
                 "<DEFINE> local three.c 2 N DC -V C I int -\n");
    const char* api = internEncodedName("api");
    const char* local = internEncodedName("local");

    read("one.c", &table);
    ASSERT_EQ(table.symbols().size(), 2u);
    P_Symbol* apiSymbol = table.symbols()[0].pointer();
    EXPECT_EQ(SymbolTable::findByName(api), apiSymbol);
    EXPECT_EQ(P_getSymbolDefine(apiSymbol)->line(), 9u) << "the definition";

    read("two.c", &table);
    // After two.c neither name from one.c is found, because the lookup follows the file being
    // read.
    EXPECT_EQ(SymbolTable::findByName(api), nullptr);
    EXPECT_EQ(SymbolTable::findByName(local), nullptr);

    read("three.c", &table);
    // three.c finds the earlier api symbol again, which now holds 3 defines. local gets a new
    // symbol, so the table has api, local, other and local again: 4 in all.
    EXPECT_EQ(SymbolTable::findByName(api), apiSymbol) << "one symbol across files";
    EXPECT_EQ(apiSymbol->defines().size(), 3u);
    P_Symbol* secondLocal = SymbolTable::findByName(local);
    ASSERT_NE(secondLocal, nullptr);
    EXPECT_NE(secondLocal, table.symbols()[1].pointer()) << "a local name is one symbol per file";
    EXPECT_EQ(table.symbols().size(), 4u);
}

}  // namespace
