/*
 * Tests that M_ErrorFileInput reads binary error files and reports failures on standard error.
 * Each read goes through readErrorFile, which returns three things: whether create gave back a set
 * pointer, the text of every diagnostic and every suppression record, and what was printed to
 * standard error. The first test reads a fixed corpus from the test data directory. Before reading
 * each file, it checks the file's exact bytes against a hex listing, so a changed corpus file
 * fails on its listing rather than quietly changing the expectation. The other tests build files
 * with ErrorFileWriter in a fresh temporary directory, and a final test checks the exception
 * texts.
 */
#include "messages/M_ErrorFileInput.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "ErrorFileTestSupport.h"
#include "ErrorFileWriter.h"
#include "messages/M_ErrorFileException.h"
#include "messages/M_ParamType.h"

namespace {

// The directory comes from the TRELIMP_TEST_DATA_DIR macro. The trailing slash lets a corpus file
// name be appended directly.
const std::string kCorpus = std::string(TRELIMP_TEST_DATA_DIR) + "/errfiles/";
// kSource is the source path handed to create. kSourceFile pairs the same path with its base name
// for writer locations, so diagnostics written with it print as /src/a.c.
const std::string kSource = "/src/a.c";
const ErrorFileName kSourceFile{"/src/a.c", "a.c"};

// The diagnostic's debug text, its location in full and its flags: P hidden by
// pragma, U hidden by user, H hidden, A reported always.
std::string diagnosticText(const M_Diagnostic& diagnostic) {
    std::string flags;
    flags += diagnostic.isHiddenByPragma() ? "P" : "";
    flags += diagnostic.isHiddenByUser() ? "U" : "";
    flags += diagnostic.isHidden() ? "H" : "";
    flags += diagnostic.isAlwaysReported() ? "A" : "";
    return diagnostic.toString() + " @" + locationText(diagnostic.location()) + " [" + flags + "]";
}

// Every diagnostic's text, then every suppression record's.
std::vector<std::string> contentsOf(const M_ErrorFileInput& input) {
    std::vector<std::string> lines;
    // The iterators yield pointers, hence the double dereference. All diagnostics come before all
    // records, so the expected vectors list them in that order.
    for (auto d = input.diagnosticsBegin(); d != input.diagnosticsEnd(); ++d) {
        lines.push_back(diagnosticText(**d));
    }
    for (auto r = input.suppressionRecordsBegin(); r != input.suppressionRecordsEnd(); ++r) {
        lines.push_back(recordText(**r));
    }
    return lines;
}

// contents stays empty when read is false, because contentsOf runs only on a set pointer.
struct Outcome {
    bool read;
    std::vector<std::string> contents;
    std::string standardError;
};

Outcome readErrorFile(const std::string& path) {
    // Capture has to start before create because read failures are printed during creation.
    // GetCapturedStderr runs inside the initializer, before contentsOf, so anything printed while
    // listing the contents is not captured.
    testing::internal::CaptureStderr();
    const U_RefPtr<M_ErrorFileInput> input = M_ErrorFileInput::create(kSource, path);
    Outcome outcome{input.isSet(), {}, testing::internal::GetCapturedStderr()};
    if (input.isSet()) {
        outcome.contents = contentsOf(*input);
    }
    return outcome;
}

// Each case gives a corpus file, the hex listing of its exact bytes, whether it reads, the
// expected contents, and the expected standard error. An empty or three-byte file reads with no
// contents. An unrecognised id fails and prints that id in lowercase hex. Some failures print
// nothing, and others print the reading exception, with or without an errno suffix.
TEST(M_ErrorFileInputTest, ReadsTheCorpus) {
    struct Case {
        const char* file;
        const char* listing;
        bool read;
        std::vector<std::string> contents;
        const char* standardError;
    } cases[] = {
        {"empty.err", "", true, {}, ""},
        {"three-bytes.err", "00 82 00", true, {}, ""},
        {"id-only.err", "00 82 00 00", false, {}, ""},
        {"unknown-id.err",
         "34 12 00 00 00 00 00 00",
         false,
         {},
         "Unknown error file format: id=1234\n"},
        {"negative-id.err",
         "FF FF FF FF 00 00 00 00",
         false,
         {},
         "Unknown error file format: id=ffffffff\n"},
        {"id-7a00.err",
         "00 7A 00 00 00 00 00 00",
         false,
         {},
         "Unknown error file format: id=7a00\n"},
        {"worked-example.err",
         "00 82 00 00 00 00 00 00 02 00 00 00 00 00 00 00 00 08 00 00 00 2F 73 72 63 2F 61 2E 63 "
         "03 00 00 00 61 2E 63 0A 00 00 00 05 00 00 00 00 2A 00 00 00 00 00 00 00 00 00 00 00 01 "
         "00 00 00 01 01 00 00 00 78 02 00 00 00 00 2B 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
         "00",
         true,
         {"/src/a.c:10:5: Msg=42 #params=1 {x} @/src/a.c:10:5 []",
          "/src/a.c:10:5: Msg=43 #params=0 @/src/a.c:10:5 []"},
         ""},
        {"cut-in-location.err",
         "00 82 00 00 00 00 00 00 02 00 00 00 00 00 00 00 00 08 00 00",
         false,
         {},
         "caught a R_ReadingException in getNextMessage().\n  reason: Problems reading binary "
         "file. errno (0): Success\n"},
        {"tag-3.err", "00 82 00 00 00 00 00 00 03", false, {}, ""},
        {"empty-reset.err", "00 82 00 00 00 00 00 00 01 00 00 00 00", true, {}, ""},
        {"reset-skips.err",
         "00 81 00 00 07 00 00 00 01 05 00 00 00 41 42 43 44 45 02 00 00 00 00 00 00 00 00 08 00 "
         "00 00 2F 73 72 63 2F 61 2E 63 03 00 00 00 61 2E 63 01 00 00 00 02 00 00 00 00 01 00 00 "
         "00 00 00 00 00 00 00 00 00 00 00 00 00 01 FC FF FF FF 02 00 00 00 00 00 00 00 00 08 00 "
         "00 00 43 3A 5C 62 5C 68 2E 68 03 00 00 00 68 2E 68 03 00 00 00 04 00 00 00 00 02 00 00 "
         "00 00 00 00 00 00 00 00 00 00 00 00 00",
         true,
         {"/src/a.c:1:2: Msg=1 #params=0 @/src/a.c:1:2 []",
          "C:\\b\\h.h:3:4: Msg=2 #params=0 @C:\\b\\h.h:3:4 []"},
         ""},
        {"kind-3-param.err",
         "00 82 00 00 00 00 00 00 02 00 00 00 00 00 00 00 00 08 00 00 00 2F 73 72 63 2F 61 2E 63 "
         "03 00 00 00 61 2E 63 01 00 00 00 01 00 00 00 00 07 00 00 00 00 00 00 00 00 00 00 00 02 "
         "00 00 00 03 01 01 00 00 00 78",
         true,
         {"/src/a.c:1:1: Msg=7 #params=1 {x} @/src/a.c:1:1 []"},
         ""},
        {"negative-list-count.err",
         "00 82 00 00 00 00 00 00 02 00 00 00 00 00 00 00 00 08 00 00 00 2F 73 72 63 2F 61 2E 63 "
         "03 00 00 00 61 2E 63 01 00 00 00 01 00 00 00 00 07 00 00 00 00 00 00 00 00 00 00 00 01 "
         "00 00 00 02 FF FF FF FF",
         false,
         {},
         ""},
        {"back-ref-to-skipped.err",
         "00 82 00 00 00 00 00 00 02 02 00 00 00 00 00 00 00 08 00 00 00 2F 73 72 63 2F 61 2E 63 "
         "03 00 00 00 61 2E 63 01 00 00 00 01 00 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 "
         "00 00 00 02 00 00 00 00 02 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00",
         false,
         {},
         "caught a R_ReadingException in getNextMessage().\n  reason: Problems reading binary "
         "file.\n"},
        {"suppression.err",
         "00 82 00 00 00 00 00 00 04 01 00 00 00 00 00 00 00 00 08 00 00 00 2F 73 72 63 2F 61 2E "
         "63 03 00 00 00 61 2E 63 05 00 00 00 01 00 00 00 00 05 00 00 00 4D 49 53 52 41 02 00 00 "
         "00 02 00 00 00 31 30 02 00 00 00 31 32 01 00 00 00 37 01 00 00 00 30 99 01 00 00 00 00 "
         "00 00 00 05 00 00 00 01 00 00 00 00 01 02 00 00 00 00 00 00 00 09 00 00 00 50 00 00 00 "
         "00 04 02 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00",
         true,
         {"kind=1 at=/src/a.c:5:1 text=MISRA ranges=10-12,7-0 begin=/src/a.c:5:1 end=/src/a.c:9:80",
          "kind=2 at=/src/a.c:5:1 text= ranges= begin=/src/a.c:5:1 end=unset"},
         ""},
        {"parts.err",
         "00 82 00 00 00 00 00 00 02 00 00 00 00 00 00 00 00 08 00 00 00 2F 73 72 63 2F 61 2E 63 "
         "03 00 00 00 61 2E 63 07 00 00 00 05 00 00 00 1B 01 00 00 00 00 00 00 00 03 00 00 00 01 "
         "00 00 00 00 01 00 00 00 0A 00 00 00 2F 67 65 6E 2F 6F 75 74 2E 63 05 00 00 00 6F 75 74 "
         "2E 63 63 00 00 00 02 00 00 00 00 00 00 00 28 00 00 00 02 00 00 00 00 15 00 00 00 4D 61 "
         "70 3C 4B 2C 20 56 3E 3A 3A 6F 70 65 72 61 74 6F 72 5B 5D 03 00 00 00 03 00 00 00 05 00 "
         "00 00 00 00 00 00",
         true,
         {"/gen/out.c:99:5: Msg=3 #params=0 hidden by pragma, user @/src/a.c:7:5 "
          "incl(/src/a.c:3:1) hl(/gen/out.c:99) inst(/src/a.c:40:2)[Map<K, V>::operator[]] [PUA]"},
         ""},
        {"message-list.err",
         "00 82 00 00 00 00 00 00 02 00 00 00 00 00 00 00 00 08 00 00 00 2F 73 72 63 2F 61 2E 63 "
         "03 00 00 00 61 2E 63 01 00 00 00 01 00 00 00 00 64 00 00 00 00 00 00 00 00 00 00 00 01 "
         "00 00 00 04 02 00 00 00 01 00 00 00 00 00 00 00 02 00 00 00 02 00 00 00 00 65 00 00 00 "
         "00 00 00 00 00 00 00 00 01 00 00 00 02 03 00 00 00 01 00 00 00 61 01 00 00 00 62 01 00 "
         "00 00 63 00 00 00 00 66 00 00 00 00 00 00 00 00 00 00 00 01 00 00 00 04 00 00 00 00",
         true,
         {"/src/a.c:1:1: Msg=100 #params=1 {MsgList={/src/a.c:2:2: Msg=101 #params=1 "
          "{List={a,b,c}} ; /src/a.c:1:1: Msg=102 #params=1 {MsgList={}}}} @/src/a.c:1:1 []"},
         ""},
        {"layout2-example.err",
         "00 77 00 00 00 00 00 00 00 00 00 00 0A 00 00 00 FF FF FF FF 04 00 00 00 2A 00 00 00 02 "
         "00 00 00 78 00",
         true,
         {"/src/a.c:10:5: Msg=42 #params=1 {x} @/src/a.c:10:5 []"},
         ""},
        {"layout2-filename.err",
         "00 79 00 00 00 00 00 00 01 00 00 00 09 00 00 00 5C 69 6E 63 5C 62 2E 68 00 00 00 00 00 "
         "04 00 00 00 03 00 00 00 00 00 00 00 05 00 00 00 01 00 00 00 00 00 00 00 00 06 00 00 00 "
         "FF FF FF FF FF FF FF FF 06 00 00 00 01 00 00 00 79",
         true,
         {"/inc/b.h:4:1: Msg=5 #params=0 @/inc/b.h:4:1 incl(/src/a.c:3:0) []",
          "/inc/b.h:6: Msg=6 #params=1 {y} @/inc/b.h:6:0 []"},
         ""},
        {"layout2-ends-with-filename.err",
         "00 78 00 00 00 00 00 00 00 00 00 00 01 00 00 00 FF FF FF FF 00 00 00 00 01 00 00 00 02 "
         "00 00 00 61 00 01 00 00 00 09 00 00 00 2F 69 6E 63 2F 62 2E 68 00",
         false,
         {},
         "caught a R_ReadingException in getNextMessage().\n  reason: Problems reading binary "
         "file. errno (0): Success\n"},
        {"layout2-flags.err",
         "00 77 00 00 00 00 00 00 02 00 00 00 01 00 00 00 FF FF FF FF 00 00 00 00 01 00 00 00 01 "
         "00 00 00 02 00 00 00 70 00 02 00 00 00 02 00 00 00 FF FF FF FF 00 00 00 00 02 00 00 00 "
         "02 00 00 00 01 00 00 00 00 02 00 00 00 03 00 00 00 FF FF FF FF 00 00 00 00 03 00 00 00 "
         "04 00 00 00 01 00 00 00 00 03 00 00 00 04 00 00 00 FF FF FF FF 00 00 00 00 04 00 00 00 "
         "00 00 00 00 03 00 00 00 03 00 00 00 01 00 00 00 00 00 00 00 00 02 00 00 00 71 00 00 00 "
         "00 00 03 00 00 00 05 00 00 00 FF FF FF FF 00 00 00 00 05 00 00 00 03 00 00 00 02 00 00 "
         "00 00 00 00 00 00 00 00 00",
         true,
         {"/src/a.c:1:1: Msg=1 #params=1 {p} hidden by pragma @/src/a.c:1:1 [PH]",
          "/src/a.c:2:1: Msg=2 #params=0 hidden by user @/src/a.c:2:1 [UH]",
          "/src/a.c:3:1: Msg=3 #params=0 @/src/a.c:3:1 []",
          "/src/a.c:4:1: Msg=4 #params=3 {, , q} @/src/a.c:4:1 [A]",
          "/src/a.c:5:1: Msg=5 #params=0 hidden by pragma, user @/src/a.c:5:1 [PUH]"},
         ""},
        {"layout2-list-count.err",
         "00 77 00 00 00 00 00 00 03 00 00 00 04 00 00 00 FF FF FF FF 00 00 00 00 04 00 00 00 00 "
         "00 00 00 00 00 00 00 00 00 00 00 01 00 00 00",
         false,
         {},
         ""},
        {"layout2-bad-type.err", "00 77 00 00 00 00 00 00 07 00 00 00", false, {}, ""},
    };
    // SCOPED_TRACE adds the file name to any failure inside the loop, so the failing case can be
    // identified.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The listing is compared before the read, so an edit to a corpus file shows up here
        // first.
        EXPECT_EQ(hexOfBytes(readWholeFile(kCorpus + c.file)), c.listing);
        const Outcome outcome = readErrorFile(kCorpus + c.file);
        EXPECT_EQ(outcome.read, c.read);
        EXPECT_EQ(outcome.contents, c.contents);
        EXPECT_EQ(outcome.standardError, c.standardError);
    }
}

}  // namespace

namespace {

// Every test gets its own TempDir. readBytes always writes a.c.err, which matches kSource's base
// name, so cases inside one loop overwrite the same file.
class M_ErrorFileInputFileTest : public testing::Test {
protected:
    Outcome readBytes(const std::string& bytes) {
        return readErrorFile(m_dir.writeFile("a.c.err", bytes));
    }

    TempDir m_dir;
};

// A path that does not exist gives an unset pointer with no output, unlike a malformed file, which
// prints the reading exception.
TEST_F(M_ErrorFileInputFileTest, MissingFileGivesNullSilently) {
    const Outcome outcome = readErrorFile(m_dir.path() + "/missing.err");
    EXPECT_FALSE(outcome.read);
    EXPECT_EQ(outcome.standardError, "");
}

TEST_F(M_ErrorFileInputFileTest, KeepsFormatIdLayoutAndHeaderWord) {
    // Each format id is paired with the layout it must report: ids 0x7700 to 0x7900 give layout 2,
    // and 0x8100 and 0x8200 give layout 3.
    for (const auto& [formatId, layout] :
         {std::pair{0x7700U, 2U}, {0x7800U, 2U}, {0x7900U, 2U}, {0x8100U, 3U}, {0x8200U, 3U}}) {
        // The header word is written as the signed value -2 and must come back as the unsigned
        // 0xFFFFFFFE.
        ErrorFileWriter writer(static_cast<std::int32_t>(formatId), -2);
        const U_RefPtr<M_ErrorFileInput> input =
            M_ErrorFileInput::create(kSource, m_dir.writeFile("a.c.err", writer.bytes()));
        ASSERT_TRUE(input.isSet());
        EXPECT_EQ(input->formatId(), formatId);
        EXPECT_EQ(input->layout(), layout);
        EXPECT_EQ(input->headerWord(), 0xFFFFFFFEU);
    }
    // An empty file still yields a set input, and its layout is 5, which differs from every id
    // above.
    const U_RefPtr<M_ErrorFileInput> empty =
        M_ErrorFileInput::create(kSource, m_dir.writeFile("empty.err", ""));
    ASSERT_TRUE(empty.isSet());
    EXPECT_EQ(empty->layout(), 5U);
}

// The error file is written as out/main.cpp.err, and createInDirectory finds it from
// "src/main.cpp". So only the source's base name plus ".err" is looked for in the given directory.
TEST_F(M_ErrorFileInputFileTest, CreateInDirectoryReadsTheSourcesErrorFile) {
    ErrorFileWriter writer;
    writer.diagnostic({.location = errorFileLocation(kSourceFile, 2, 3), .message = 9});
    m_dir.writeFile("out/main.cpp.err", writer.bytes());
    const U_RefPtr<M_ErrorFileInput> input =
        M_ErrorFileInput::createInDirectory("src/main.cpp", m_dir.path() + "/out");
    ASSERT_TRUE(input.isSet());
    // The iterator difference counts the diagnostics: exactly the one that was written.
    EXPECT_EQ(input->diagnosticsEnd() - input->diagnosticsBegin(), 1);
    // No other.cpp.err exists in the directory, so the result is unset.
    EXPECT_FALSE(
        M_ErrorFileInput::createInDirectory("src/other.cpp", m_dir.path() + "/out").isSet());
}

// The test nests a text parameter (kind 1) and a text list parameter (kind 2) inside a message
// list parameter (kind 4). Commas, angle brackets and operator names in the texts must come back
// unchanged.
TEST_F(M_ErrorFileInputFileTest, ReadsMessageListsOfSubDiagnosticsWithTheirOwnParts) {
    const ErrorFileLocationPtr here = errorFileLocation(kSourceFile, 4, 1);
    ErrorFileDiagnostic first{.location = errorFileLocation(kSourceFile, 5, 2), .message = 11};
    first.parameters = {{.kind = 1, .text = "std::map<int, std::string>"}};
    ErrorFileDiagnostic second{.location = here, .message = 12};
    second.parameters = {{.kind = 2, .texts = {"operator()", "T::operator U<V, W>"}}};
    ErrorFileDiagnostic outer{.location = here, .message = 10};
    outer.parameters = {{.kind = 4, .diagnostics = {first, second}}};
    ErrorFileWriter writer;
    writer.diagnostic(outer);
    const U_RefPtr<M_ErrorFileInput> input =
        M_ErrorFileInput::create(kSource, m_dir.writeFile("a.c.err", writer.bytes()));
    ASSERT_TRUE(input.isSet());
    const M_Diagnostic& diagnostic = **input->diagnosticsBegin();
    ASSERT_EQ(diagnostic.paramCount(), 1);
    // dynamic_cast confirms that kind 4 became an M_ParamMsgListType. ASSERT_NE stops the test
    // before a null pointer would be dereferenced.
    const auto* list = dynamic_cast<const M_ParamMsgListType*>(diagnostic.param(0).pointer());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->diagnostics().size(), 2U);
    EXPECT_EQ(list->diagnostics()[0]->toString(),
              "/src/a.c:5:2: Msg=11 #params=1 {std::map<int, std::string>}");
    EXPECT_EQ(list->diagnostics()[1]->toString(),
              "/src/a.c:4:1: Msg=12 #params=1 {List={operator(),T::operator U<V, W>}}");
    // The second sub-diagnostic was written with the same location as the outer one, and the two
    // locations must compare equal after reading.
    EXPECT_EQ(list->diagnostics()[1]->location(), diagnostic.location());
}

TEST_F(M_ErrorFileInputFileTest, RefusesUnsetLocationsWhereSetOnesAreNeeded) {
    const ErrorFileLocationPtr placed = errorFileLocation(kSourceFile, 1, 1);
    // Location id 2 leaves slots 0 and 1 empty; the records below name them.
    auto withSkippedSlots = [&] {
        ErrorFileWriter writer;
        // forceNextLocationId(2) gives the first location id 2, and the raw bytes appended below
        // refer to the lower slots.
        writer.forceNextLocationId(2).diagnostic({.location = placed, .message = 1});
        return writer;
    };
    ErrorFileWriter subDiagnostic = withSkippedSlots();
    // These bytes are appended after the writer's own diagnostic. They form a record whose
    // sub-diagnostic names a location slot that was never filled.
    subDiagnostic.byte(2).int32(2).int32(2).int32(0).int32(0).int32(1).byte(4).int32(1);
    subDiagnostic.int32(1).int32(3).int32(0).int32(0).int32(0);
    ErrorFileWriter rangeBegin = withSkippedSlots();
    // This suppression record names an unfilled slot as its range begin.
    rangeBegin.byte(4).byte(1).int32(2).string("").int32(0).byte(0).int32(0).byte(0);
    ErrorFileWriter acceptedEnd = withSkippedSlots();
    // This suppression record names unfilled slots only for its own location and its range end,
    // and the file still reads.
    acceptedEnd.byte(4).byte(1).int32(0).string("").int32(0).byte(0).int32(2).byte(1).int32(1);
    struct Case {
        const char* name;
        std::string bytes;
        bool read;
    } cases[] = {
        {"sub-diagnostic location", subDiagnostic.bytes(), false},
        {"range begin", rangeBegin.bytes(), false},
        {"record location and range end may be unset", acceptedEnd.bytes(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = readBytes(c.bytes);
        EXPECT_EQ(outcome.read, c.read);
        // These failures print the reading exception without the errno suffix that truncated files
        // produce.
        EXPECT_EQ(outcome.standardError, c.read
                                             ? ""
                                             : "caught a R_ReadingException in getNextMessage().\n"
                                               "  reason: Problems reading binary file.\n");
    }
}

// A diagnostic whose message list holds one diagnostic, depth levels deep,
// all at one location: written directly, as building the nested values
// would recurse.
std::string nestedDiagnostics(int depth) {
    // Each diagnostic takes one nesting level, and depth counts the outermost one.
    ErrorFileWriter writer;
    writer.byte(2).location(errorFileLocation(kSourceFile, 1, 1));
    // The loop runs depth - 1 times. For example, depth 4095 writes 4094 nested list headers after
    // the outer diagnostic's location.
    for (int level = 1; level < depth; ++level) {
        writer.int32(1).int32(0).int32(0).int32(1).byte(4).int32(1).int32(0);
    }
    // The innermost diagnostic is closed with no parameters.
    writer.int32(1).int32(0).int32(0).int32(0);
    return writer.bytes();
}

// The limit lies between 4095 and 4096 nested diagnostics. Depth 100000 must fail with the same
// message as 4096.
TEST_F(M_ErrorFileInputFileTest, BoundsTheNestingOfSubDiagnostics) {
    // Each diagnostic takes a level, its location the one below it.
    for (const auto& [depth, read] :
         {std::pair{4095, true}, std::pair{4096, false}, std::pair{100000, false}}) {
        SCOPED_TRACE(depth);
        const Outcome outcome = readBytes(nestedDiagnostics(depth));
        EXPECT_EQ(outcome.read, read);
        if (read) {
            ASSERT_EQ(outcome.contents.size(), 1U);
            // The first "{MsgList={" must begin right after the outer diagnostic's "#params=1 ".
            // This shows the nested list is printed at that position, at least two levels deep.
            EXPECT_EQ(
                outcome.contents[0].find("{MsgList={/src/a.c:1:1: Msg=1 #params=1 {MsgList={"),
                std::strlen("/src/a.c:1:1: Msg=1 #params=1 "));
        } else {
            EXPECT_EQ(outcome.standardError,
                      "caught a R_ReadingException in getNextMessage().\n"
                      "  reason: Problems reading binary file.\n");
        }
    }
}

// Each writer declares a count far larger than the data that follows: INT32_MAX for strings,
// messages and parameters, and -1 for ranges. Each is expected to fail by running past the end of
// the file.
TEST_F(M_ErrorFileInputFileTest, CountsBeyondTheFileFailAtItsEnd) {
    const ErrorFileLocationPtr location = errorFileLocation(kSourceFile, 1, 1);
    ErrorFileWriter strings;
    strings.diagnostic({.location = location,
                        .parameters = {{.kind = 2, .texts = {"a"}, .countOverride = INT32_MAX}}});
    ErrorFileWriter messages;
    messages.diagnostic(
        {.location = location, .parameters = {{.kind = 4, .countOverride = INT32_MAX}}});
    ErrorFileWriter ranges;
    ranges.suppression({.location = location,
                        .ranges = {{"1", "2"}},
                        .countOverride = -1,
                        .rangeBegin = location});
    ErrorFileWriter parameters;
    parameters.diagnostic({.location = location, .countOverride = INT32_MAX});
    // All four fail alike: no input, and the reading exception with the errno suffix, the same as
    // a truncated file.
    for (const ErrorFileWriter* writer : {&strings, &messages, &ranges, &parameters}) {
        const Outcome outcome = readBytes(writer->bytes());
        EXPECT_FALSE(outcome.read);
        EXPECT_EQ(outcome.standardError,
                  "caught a R_ReadingException in getNextMessage().\n"
                  "  reason: Problems reading binary file. errno (0): Success\n");
    }
}

// Versions are printed in lowercase hex without a prefix, and the expected version shown is 8200.
TEST(M_ErrorFileExceptionTest, Texts) {
    EXPECT_STREQ(M_BadErrorFileVersion(0x7b00).what(),
                 "Error file has incorrect version: 7b00. Expected: 8200\n");
    EXPECT_STREQ(M_BadVersionForAppendException(0xffffffff).what(),
                 "Cannot append to error file with incorrect version.  Error file has version: "
                 "ffffffff. Expected: 8200\n");
    EXPECT_STREQ(M_BadFileOpenException("out/a.c.err").what(),
                 "Cannot write error file 'out/a.c.err'.");
    EXPECT_STREQ(M_ErrorFileException().what(), "UserException: don't know cause");
    const M_BadErrorFileVersion original(0x1234);
    // A copy must carry the same text as the original.
    const M_BadErrorFileVersion copy(original);
    EXPECT_STREQ(copy.what(), original.what());
    struct Case {
        const M_ErrorFileException& exception;
        const char* text;
    } cases[] = {
        {M_BadInfoTypeException(), "unknown error record type in error file"},
        {M_HasListParameterException(), "error file has string list parameter"},
        {M_BadIntReadException(), "problems reading an int from error file"},
        {M_BadTextReadException(), "problems reading a text string from error file"},
        {M_BadIntWriteException(), "problems writing an int from error file"},
        {M_BadTextWriteException(), "problems writing a text string from error file"},
        {M_EOFException(), "M_EOFException"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(c.exception.what(), c.text);
        std::ostringstream printed;
        // print must write exactly the same text as what(), with no added newline.
        c.exception.print(printed);
        EXPECT_EQ(printed.str(), c.text);
    }
}

}  // namespace
