// trelimp over a project made by the corpus generator of the whole-run
// benchmark (24 sources, two thirds C, one third C++, with every kind of
// record line): the Trellan data must stay byte for byte what the stored
// copy holds. Speed and memory work on the reading side and the writer
// changes how the model is stored and walked, never what is written; this
// test holds them to that over far more names, relations and metrics than
// the hand-written cases.
//
// The stored copy has the corpus directory as @ROOT@ and the generation
// date masked. After a deliberate change of the output (or of the
// generator), write it anew from a run that has been checked otherwise.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/TempDir.h"

namespace {

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::string::size_type at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// The generation date line, masked.
std::string maskGenerationDate(std::string data) {
    const std::string title = "\ngenerated-at\t";
    const std::string::size_type at = data.find(title);
    if (at != std::string::npos) {
        const std::string::size_type end = data.find('\n', at + title.size());
        data.replace(at + title.size(), end - at - title.size(), "MM/dd/yy");
    }
    return data;
}

TEST(GeneratedCorpus, TheTrellanDataOfAGeneratedProjectStaysAsStored) {
    TempDir directory;
    const std::string corpus = directory.path() + "/project";
    const ChildResult generated =
        runChild(GEN_CORPUS_PATH, {"--sources", "24", "--seed", "4", "--c-percent", "50", corpus});
    ASSERT_EQ(generated.exitCode, 0) << generated.standardError;

    ChildOptions options;
    options.environment = {{"PATH", "/usr/bin:/bin"},
                           {"ZECPPBIN", corpus + "/bin"},
                           {"HOME", directory.makeDirectory("home")},
                           {"TMP", directory.makeDirectory("tmp")}};
    options.workingDirectory = corpus;
    const ChildResult run = runChild(TRELIMP_PATH, {"ZECPP", "-via", "trelimp.via"}, options);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.standardError, "");

    const std::string expected =
        readWholeFile(std::string(TRELIMP_TEST_DATA_DIR) + "/generated-corpus.trellan");
    const std::string actual = maskGenerationDate(replaceAll(run.standardOutput, corpus, "@ROOT@"));
    EXPECT_EQ(actual.size(), expected.size());
    // The first line that differs, rather than two 190 KB texts.
    std::string::size_type line = 1;
    for (std::string::size_type at = 0; at < actual.size() && at < expected.size(); ++at) {
        if (actual[at] != expected[at]) {
            const std::string::size_type start = actual.rfind('\n', at) + 1;
            ADD_FAILURE() << "first difference in line " << line << ": got \""
                          << actual.substr(start, actual.find('\n', at) - start) << "\", stored \""
                          << expected.substr(start, expected.find('\n', at) - start) << '"';
            break;
        }
        line += actual[at] == '\n' ? 1 : 0;
    }
    EXPECT_TRUE(actual == expected);
}

}  // namespace
