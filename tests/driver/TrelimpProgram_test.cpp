// Whole-program tests of trelimp: the built executable runs in a temporary
// directory with an environment of its own (the product's BIN folder, HOME
// and TMP inside that directory, nothing inherited), and its standard output,
// standard error and exit code are compared exactly. The generation date of
// the Trellan data is checked against the clock and then masked.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "driver/TrellanHeaderText.h"
#include "platform/AddressSanitizer.h"
#include "support/ChildProcess.h"
#include "support/HexListing.h"
#include "support/TempDir.h"

namespace {

const std::string kUsage =
    "This tool should only be run by trelplug\n"
    "trelimp <product> [-via file] file\n";

std::string replaceAll(std::string text, const std::string& placeholder, const std::string& value) {
    for (std::string::size_type at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
    return text;
}

// A run that reads no source: the whole frame, every section title, and no
// line after the title of the Entities section.
const std::string kEmptyData = trellanHeaderText(0) +
                               "Files\n"
                               "\n"
                               "Names\n"
                               "\n"
                               "Entities\n";

// The C half of the example (examples/src/main.c and shapes.c). File ids:
// the sources in command-line order, then the headers as the include
// relations name them. Entity ids: the symbols in the order the record files
// declare them (the macros, point, counter, area, main), then scale, which
// only the second record file declares.
const std::string kCExampleData = trellanHeaderText(4) +
                                  "Files\n"
                                  "1\t0\t@ROOT@/src/main.c\n"
                                  "2\t0\t@ROOT@/src/shapes.c\n"
                                  "3\t0\t@ROOT@/src/shapes.h\n"
                                  "4\t0\t@ROOT@/src/config.h\n"
                                  "\n"
                                  "Names\n"
                                  "1\t LIMIT  n\n"
                                  "2\t SCALE  n\n"
                                  "3\t point  c\n"
                                  "4\t counter  n\n"
                                  // The first parameter's text never reaches the row.
                                  "5\t area (,int) n\n"
                                  "6\t main () n\n"
                                  "7\t scale () n\n"
                                  "\n"
                                  "Entities\n"
                                  // Blocks in path order: config.h, main.c, shapes.c, shapes.h.
                                  "4:0\ti\t0\n"
                                  "4:1\tm\t2\n"
                                  "4:2\tm\t3\n"
                                  "1:0\ti\t0\n"
                                  "\t3:0\ti\t2\n"
                                  // counter: defined here, declared in shapes.h ("d").
                                  "1:4\tdhk\t4\n"
                                  "\t3:4\td\t9\n"
                                  // main: the metrics, the uses of counter, area and LIMIT
                                  // (kinds V, R, P: "h") and of the type point (kind X: "e").
                                  "1:6\tfhk\t6\t+\t2\t8\n"
                                  // Sorted as texts: line 10 before line 9.
                                  "\t1:4\th\t10\n"
                                  "\t1:4\th\t9\n"
                                  "\t1:6\td\t6\n"
                                  "\t2:5\th\t7\n"
                                  "\t3:3\te\t8\n"
                                  "\t4:1\th\t10\n"
                                  "2:0\ti\t0\n"
                                  "\t3:0\ti\t2\n"
                                  // area calls scale (kind C: "c").
                                  "2:5\tfhk\t8\t+\t1\t3\n"
                                  "\t2:7\tc\t9\n"
                                  "\t3:5\td\t10\n"
                                  "2:7\tfh\t4\t+\t1\t3\n"
                                  "\t2:7\td\t4\n"
                                  "\t4:2\th\t5\n"
                                  "3:0\ti\t0\n"
                                  // Two include lines of shapes.h, equal as texts: written once.
                                  "\t4:0\ti\t2\n"
                                  "3:3\tthls\t4\n"
                                  "\t3:3\td\t4\n"
                                  "3:4\tdk\t9\n"
                                  // A declaration carries the metrics of its name too.
                                  "3:5\tfk\t10\t+\t1\t3\n";

// The C++ half of the example (examples/src/app.cpp and shape.cpp). The
// template defines become entities first (1 to 6): the class template and its
// instance with their file, the members of both without a file, so that
// these are listed as "e" lines of the primary input file app.cpp and are the
// target file 0 of the relation lines that name them. Then the symbols
// (7 to 13), then Square::side, which only a relation names (14).
const std::string kCppExampleData =
    trellanHeaderText(4) +
    "Files\n"
    "1\t0\t@ROOT@/src/app.cpp\n"
    "2\t0\t@ROOT@/src/shape.cpp\n"
    "3\t0\t@ROOT@/src/shape.h\n"
    "4\t0\t@ROOT@/src/stack.h\n"
    "\n"
    "Names\n"
    "1\t Stack<T>  c\n"
    "2\t Stack<{c::Square}>  c\n"
    "3\t::Stack<T> push () n\n"
    "4\t::Stack<T> top () n\n"
    "5\t::Stack<{c::Square}> push () n\n"
    "6\t::Stack<{c::Square}> top () n\n"
    "7\t Shape  c\n"
    "8\t::Shape area () n\n"
    "9\t Square  c\n"
    "10\t::Square @constructor () n\n"
    "11\t::Square area () n\n"
    "12\t totalArea (,{c::Stack<{c::Square}>}&) n\n"
    "13\t main () n\n"
    "14\t::Square side  n\n"
    "\n"
    "Entities\n"
    // Blocks in path order: app.cpp, shape.cpp, shape.h, stack.h.
    "1:0\ti\t0\n"
    "\t3:0\ti\t2\n"
    "\t0:3\te\t0\n"
    "\t0:4\te\t0\n"
    "\t0:5\te\t0\n"
    "\t0:6\te\t0\n"
    // main: its calls ("c"); the class type of its local variable small and
    // the class in the type Stack<Square> of squares, both Square ("e" at
    // the variables' lines); its use of the type Stack<Square> (kind X: "e").
    "1:13\tfhk\t4\t+\t1\t6\n"
    "\t0:5\tc\t7\n"
    "\t1:13\td\t4\n"
    "\t2:12\tc\t8\n"
    "\t3:10\tc\t5\n"
    "\t3:10\tc\t7\n"
    "\t3:9\te\t5\n"
    "\t3:9\te\t6\n"
    "\t4:2\te\t6\n"
    "2:0\ti\t0\n"
    "\t3:0\ti\t2\n"
    "2:11\tfhkv\t4\t+\t1\t3\n"
    "\t3:11\td\t12\n"
    "\t3:14\th\t5\n"
    // totalArea: the class named by its first parameter ("r") and by a
    // later one ("g").
    "2:12\tfhk\t8\t+\t1\t3\n"
    "\t0:6\tc\t9\n"
    "\t2:11\tc\t9\n"
    "\t3:12\td\t18\n"
    "\t3:7\tr\t0\n"
    "\t3:8\tc\t9\n"
    "\t4:2\tg\t0\n"
    "3:0\ti\t0\n"
    "\t4:0\ti\t2\n"
    "3:7\tthkl\t4\n"
    "\t3:7\td\t4\n"
    "3:8\tfakv\t6\n"
    // Square derives from Shape (kind B: "b").
    "3:9\tthkl\t9\n"
    "\t3:7\tb\t9\n"
    "\t3:9\td\t9\n"
    "3:10\tfhkn\t11\n"
    "\t3:10\td\t11\n"
    "3:11\tfkv\t12\t+\t1\t3\n"
    "3:12\tfk\t18\t+\t1\t3\n"
    "\t3:7\tr\t0\n"
    "\t4:2\tg\t0\n"
    "3:14\tdk\t15\n"
    "4:0\ti\t0\n"
    "4:1\tthklt\t3\n"
    // The instance leads to its class template ("s").
    "4:2\ttklt\t3\n"
    "\t4:1\ts\t3\n";

// The local date as the generated-at line writes it.
std::string today() {
    const std::time_t now = std::time(nullptr);
    char text[16];
    std::strftime(text, sizeof text, "%m/%d/%y", std::localtime(&now));
    return text;
}

struct TrelimpRun {
    std::string standardOutput;
    std::string standardError;
    int exitCode = -1;
};

// The output with the value of its generated-at line replaced by "MM/dd/yy",
// once that value has been checked to be the date of the run's start or end.
std::string maskGenerationDate(const std::string& output, const std::string& start,
                               const std::string& end) {
    const std::string field = "\ngenerated-at\t";
    const std::string::size_type at = output.find(field);
    if (at == std::string::npos) {
        return output;
    }
    const std::string::size_type valueStart = at + field.size();
    const std::string::size_type valueEnd = std::min(output.find('\n', valueStart), output.size());
    const std::string date = output.substr(valueStart, valueEnd - valueStart);
    EXPECT_TRUE(date == start || date == end) << "generated-at " << date << ", today " << end;
    return output.substr(0, valueStart) + "MM/dd/yy" + output.substr(valueEnd);
}

// Runs trelimp with exactly the given environment (TZ passed on when the
// test has one, so that both read the same clock) in workingDirectory; its
// standard output goes to standardOutputFile when one is named, and its
// address space is limited to addressSpaceLimit bytes when that is not 0.
TrelimpRun runTrelimp(const std::vector<std::string>& words,
                      std::map<std::string, std::string> environment,
                      const std::string& workingDirectory,
                      const std::string& standardOutputFile = "",
                      std::uint64_t addressSpaceLimit = 0) {
    if (const char* zone = std::getenv("TZ")) {
        environment["TZ"] = zone;
    }
    ChildOptions options;
    options.environment = std::move(environment);
    options.workingDirectory = workingDirectory;
    options.standardOutputFile = standardOutputFile;
    options.addressSpaceLimit = addressSpaceLimit;
    const std::string start = today();
    const ChildResult child = runChild(TRELIMP_PATH, words, options);
    const std::string end = today();
    EXPECT_EQ(child.terminatingSignal, 0);
    return {maskGenerationDate(child.standardOutput, start, end), child.standardError,
            child.exitCode};
}

// A temporary directory laid out as a user's analysed project: bin/ (the BIN
// folder of both products, with their configuration files), src/, out/ for
// the record files, and empty home/ and tmp/, so that no file of the
// machine's user is read. In every text written or expected through it,
// "@ROOT@" stands for the directory's path.
class Project {
public:
    Project() : m_root(std::filesystem::canonical(m_directory.path()).string()) {
        write("bin/zec.cfg", "#options\n");
        write("bin/zecpp.cfg", "#options\n");
        for (const char* folder : {"src", "out", "home", "tmp"}) {
            m_directory.makeDirectory(folder);
        }
    }

    // Replaces bin/, src/ and out/ by the repository's example project.
    void copyExample() {
        namespace fs = std::filesystem;
        const fs::path example(TRELIMP_EXAMPLES_DIR);
        for (const char* folder : {"bin", "src"}) {
            fs::remove_all(fs::path(m_root) / folder);
            fs::copy(example / folder, fs::path(m_root) / folder, fs::copy_options::recursive);
        }
        for (const fs::directory_entry& record : fs::directory_iterator(example / "out")) {
            write("out/" + record.path().filename().string(),
                  readWholeFile(record.path().string()));
        }
    }

    std::string expand(const std::string& text) const { return replaceAll(text, "@ROOT@", m_root); }
    void write(const std::string& relativePath, const std::string& text) const {
        m_directory.writeFile(relativePath, expand(text));
    }
    const std::string& root() const { return m_root; }
    std::string path(const std::string& relativePath) const { return m_root + "/" + relativePath; }

    // HOME and TMP inside the project, nothing else.
    std::map<std::string, std::string> bareEnvironment() const {
        return {{"HOME", path("home")}, {"TMP", path("tmp")}};
    }
    // The bare environment with the product's BIN variable naming binFolder.
    std::map<std::string, std::string> environment(const std::string& product,
                                                   const std::string& binFolder = "bin") const {
        std::map<std::string, std::string> variables = bareEnvironment();
        variables[product + "BIN"] = path(binFolder);
        return variables;
    }

    // trelimp product words, run in the project with its environment (and
    // the address-space limit, when one was set); every "@ROOT@" of the
    // words is expanded.
    TrelimpRun run(const std::string& product, const std::vector<std::string>& words,
                   const std::string& standardOutputFile = "") const {
        std::vector<std::string> arguments{product};
        for (const std::string& word : words) {
            arguments.push_back(expand(word));
        }
        return runTrelimp(arguments, environment(product), m_root, standardOutputFile,
                          m_addressSpaceLimit);
    }

    // Limits the address space of every later run to bytes.
    void limitAddressSpace(std::uint64_t bytes) { m_addressSpaceLimit = bytes; }

    // Makes relativePath a symbolic link to target.
    void link(const std::string& relativePath, const std::string& target) const {
        std::filesystem::create_symlink(target, path(relativePath));
    }

private:
    TempDir m_directory;
    std::uint64_t m_addressSpaceLimit = 0;
    // The directory's path with every symbolic link resolved, as the working
    // directory of a child reports it.
    std::string m_root;
};

TEST(TrelimpProgram, WritesTheTrellanDataOfTheExampleProject) {
    struct Case {
        const char* name;
        std::string product;
        std::vector<std::string> words;
        const std::string& data;
    };
    // The product decides only which metric codes are registered, so either
    // product gives the same data for either half.
    const Case cases[] = {
        {"C sources, ZEC",
         "ZEC",
         {"-outputpath", "@ROOT@/out", "@ROOT@/src/main.c", "@ROOT@/src/shapes.c"},
         kCExampleData},
        {"C++ sources, ZECPP",
         "ZECPP",
         {"-outputpath", "@ROOT@/out", "@ROOT@/src/app.cpp", "@ROOT@/src/shape.cpp"},
         kCppExampleData},
        {"C sources, ZECPP",
         "ZECPP",
         {"-outputpath", "@ROOT@/out", "@ROOT@/src/main.c", "@ROOT@/src/shapes.c"},
         kCExampleData},
        {"C++ sources, ZEC",
         "ZEC",
         {"-outputpath", "@ROOT@/out", "@ROOT@/src/app.cpp", "@ROOT@/src/shape.cpp"},
         kCppExampleData},
        // The same words from an option file, and names relative to the
        // working directory.
        {"C sources through a via file", "ZEC", {"-via", "c-sources.opt"}, kCExampleData},
        {"C++ sources, relative names",
         "ZECPP",
         {"-outputpath", "out", "src/app.cpp", "src/shape.cpp"},
         kCppExampleData},
    };
    Project project;
    project.copyExample();
    project.write("c-sources.opt",
                  "-outputpath @ROOT@/out\n@ROOT@/src/main.c\n@ROOT@/src/shapes.c\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TrelimpRun run = project.run(c.product, c.words);
        EXPECT_EQ(run.standardOutput, project.expand(c.data));
        EXPECT_EQ(run.standardError, "");
        EXPECT_EQ(run.exitCode, 0);
    }
}

TEST(TrelimpProgram, AFailedWriteOfTheDataEndsWithNineteen) {
    Project project;
    project.copyExample();
    const std::vector<std::string> words[] = {
        {"ZEC", "-outputpath", "out", "src/main.c", "src/shapes.c"},
        {"ZECPP", "-outputpath", "out", "src/app.cpp", "src/shape.cpp"},
    };
    for (const std::vector<std::string>& run : words) {
        SCOPED_TRACE(run[0]);
        const TrelimpRun failed = project.run(run[0], {run.begin() + 1, run.end()}, "/dev/full");
        EXPECT_EQ(failed.standardError, "ERROR: Unable to write to standard output.\n");
        EXPECT_EQ(failed.exitCode, 19);
    }
}

TEST(TrelimpProgram, ReportsAMissingRecordFileAndReadsTheOtherSources) {
    Project project;
    for (const char* source : {"first", "middle", "last"}) {
        project.write(std::string("src/") + source + ".c",
                      std::string("int ") + source + "(void) { return 0; }\n");
    }
    project.write("out/first.c.met",
                  "<DEFINE> first() @ROOT@/src/first.c 1 D DC -F N X int -\n"
                  "<DEFINE> first() @ROOT@/src/first.c 1 D DD -F N X int -\n");
    project.write("out/last.c.met",
                  "<DEFINE> last() @ROOT@/src/last.c 1 D DC -F N X int -\n"
                  "<DEFINE> last() @ROOT@/src/last.c 1 D DD -F N X int -\n");
    // The source without a record file is still one of the files read: it has
    // its row and a block that holds only its file line.
    const std::string data = trellanHeaderText(3) +
                             "Files\n"
                             "1\t0\t@ROOT@/src/first.c\n"
                             "2\t0\t@ROOT@/src/middle.c\n"
                             "3\t0\t@ROOT@/src/last.c\n"
                             "\n"
                             "Names\n"
                             "1\t first () n\n"
                             "2\t last () n\n"
                             "\n"
                             "Entities\n"
                             "1:0\ti\t0\n"
                             "1:1\tfhk\t1\n"
                             "\t1:1\td\t1\n"
                             "3:0\ti\t0\n"
                             "3:2\tfhk\t1\n"
                             "\t3:2\td\t1\n"
                             "2:0\ti\t0\n";
    for (const char* product : {"ZEC", "ZECPP"}) {
        SCOPED_TRACE(product);
        const TrelimpRun run =
            project.run(product, {"-outputpath", "@ROOT@/out", "@ROOT@/src/first.c",
                                  "@ROOT@/src/middle.c", "@ROOT@/src/last.c"});
        EXPECT_EQ(run.standardOutput, project.expand(data));
        // The line holds the record file's canonical path alone.
        EXPECT_EQ(run.standardError, project.expand("@ROOT@/out/middle.c.met\n"));
        EXPECT_EQ(run.exitCode, 0);
    }
}

TEST(TrelimpProgram, WithoutSourcesWritesTheFrameAndReportsWhatItCouldNotRead) {
    struct Case {
        const char* name;
        std::string product;
        std::string binFolder;
        std::vector<std::string> words;
        std::string standardError;
    };
    const Case cases[] = {
        {"no input files, ZEC", "ZEC", "bin", {}, ""},
        {"no input files, ZECPP", "ZECPP", "bin", {}, ""},
        // An option file that cannot be read is reported and skipped while
        // errorinvalidcfgvalue is off.
        {"missing via file",
         "ZEC",
         "bin",
         {"-via", "@ROOT@/nosuch.opt"},
         "\nERROR: Unable to open @ROOT@/nosuch.opt\n\n"},
        {"via names a folder",
         "ZECPP",
         "bin",
         {"-via", "@ROOT@/src"},
         "\nERROR: Unable to open @ROOT@/src\n\n"},
        // A BIN folder without the configuration file: reported, the run goes
        // on without its options.
        {"missing configuration file",
         "ZEC",
         "home",
         {},
         "\nERROR: Unable to open configuration file @ROOT@/home/zec.cfg\n\n"},
    };
    Project project;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> words;
        for (const std::string& word : c.words) {
            words.push_back(project.expand(word));
        }
        words.insert(words.begin(), c.product);
        const TrelimpRun run =
            runTrelimp(words, project.environment(c.product, c.binFolder), project.root());
        EXPECT_EQ(run.standardOutput, kEmptyData);
        EXPECT_EQ(run.standardError, project.expand(c.standardError));
        EXPECT_EQ(run.exitCode, 0);
    }
}

TEST(TrelimpProgram, CommandLineAndConfigurationErrorsEndWithTheUsageText) {
    struct Case {
        const char* name;
        std::vector<std::string> words;
        std::map<std::string, std::string> variables;
        std::string message;
    };
    Project project;
    project.write("strict/zec.cfg", "#options\n-errorinvalidcfgarg\n");
    const std::string bin = project.path("bin");
    const Case cases[] = {
        {"no arguments", {}, {{"ZECBIN", bin}}, "ERROR: No product name specified.\n"},
        {"wrong product word",
         {"ZEB", "@ROOT@/src/a.c"},
         {{"ZECBIN", bin}},
         "ERROR: Invalid product name specified.\n"},
        {"ZECBIN not set", {"ZEC"}, {}, "\nERROR: ZECBIN environment variable not found\n"},
        {"ZECBIN empty",
         {"ZEC"},
         {{"ZECBIN", ""}},
         "\nERROR: ZECBIN environment variable not found\n"},
        // The BIN variable is the product's own.
        {"ZECPPBIN not set",
         {"ZECPP"},
         {{"ZECBIN", bin}},
         "\nERROR: ZECPPBIN environment variable not found\n"},
        // The configuration file's options make an unknown option fatal.
        {"unknown option made fatal by the configuration file",
         {"ZEC", "-bogus", "@ROOT@/src/a.c"},
         {{"ZECBIN", project.path("strict")}},
         "\nERROR: Unknown argument: -bogus\n\n"},
        {"unreadable via file made fatal on the command line",
         {"ZECPP", "-errorinvalidcfgvalue", "-via", "@ROOT@/nosuch.opt"},
         {{"ZECPPBIN", bin}},
         "\nERROR: Unable to open @ROOT@/nosuch.opt\n\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> words;
        for (const std::string& word : c.words) {
            words.push_back(project.expand(word));
        }
        std::map<std::string, std::string> environment = project.bareEnvironment();
        environment.insert(c.variables.begin(), c.variables.end());
        const TrelimpRun run = runTrelimp(words, environment, project.root());
        EXPECT_EQ(run.standardOutput, "");
        EXPECT_EQ(run.standardError, project.expand(c.message) + kUsage);
        EXPECT_EQ(run.exitCode, 10);
    }
}

TEST(TrelimpProgram, ForwardIncludesFollowTheTrelOption) {
    struct Case {
        std::vector<std::string> words;
        // The file id of main.c's include line: lib/foo.h (2), or with
        // forward includes the src/foo.h that lib/foo.h includes (3).
        const char* includeLine;
    };
    const Case cases[] = {
        {{}, "\t2:0\ti\t1\n"},
        {{"-prodoption", "trel::forwardincludes"}, "\t3:0\ti\t1\n"},
        {{"-prodoption", "trel::forwardincludes+"}, "\t3:0\ti\t1\n"},
        // The off suffix switches them off.
        {{"-prodoption", "trel::forwardincludes-"}, "\t2:0\ti\t1\n"},
        // Options of other clients are not trelimp's.
        {{"-prodoption", "other::forwardincludes"}, "\t2:0\ti\t1\n"},
    };
    Project project;
    project.write("out/main.c.met",
                  "<R>I @ROOT@/src/main.c @ROOT@/lib/foo.h 1\n"
                  "<R>I @ROOT@/lib/foo.h @ROOT@/src/foo.h 3\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words.empty() ? "no option" : c.words[1]);
        std::vector<std::string> words = c.words;
        words.insert(words.end(), {"-outputpath", "@ROOT@/out", "@ROOT@/src/main.c"});
        const std::string data = trellanHeaderText(3) +
                                 "Files\n"
                                 "1\t0\t@ROOT@/src/main.c\n"
                                 "2\t0\t@ROOT@/lib/foo.h\n"
                                 "3\t0\t@ROOT@/src/foo.h\n"
                                 "\n"
                                 "Names\n"
                                 "\n"
                                 "Entities\n"
                                 "2:0\ti\t0\n"
                                 "\t3:0\ti\t3\n"
                                 "3:0\ti\t0\n"
                                 "1:0\ti\t0\n" +
                                 c.includeLine;
        for (const char* product : {"ZEC", "ZECPP"}) {
            SCOPED_TRACE(product);
            const TrelimpRun run = project.run(product, words);
            EXPECT_EQ(run.standardOutput, project.expand(data));
            EXPECT_EQ(run.standardError, "");
            EXPECT_EQ(run.exitCode, 0);
        }
    }
}

// Names of real C++ shapes: a first parameter with a template argument list
// (an overload that differs only there shares the symbol), conversion
// operators to a type with nested class tags and to a scoped type; and an
// empty name marker, which keeps the metrics of the function before it.
TEST(TrelimpProgram, CutsNamesOfTemplateArgumentsAndConversionOperators) {
    Project project;
    project.write("src/conv.cpp", "");
    project.write(
        "out/conv.cpp.met",
        "<DEFINE> ::N::f(A<x,y>,int) @ROOT@/src/conv.cpp 3 D DC -F N X void -\n"
        "<DEFINE> ::N::f(A<x,y>,int) @ROOT@/src/conv.cpp 3 D DD -F N X void -\n"
        "<DEFINE> ::N::f(A<x,y>,int)::v @ROOT@/src/conv.cpp 4 D DC -V N I int -\n"
        "<DEFINE> ::N::f(A<x,y>,int)::v @ROOT@/src/conv.cpp 4 D DD -V N I int -\n"
        "<DEFINE> ::N::f(B<x,y>,int) @ROOT@/src/conv.cpp 7 D DC -F N X void -\n"
        "<DEFINE> ::N::O::@operator.{c::O<{c::N::T}>}@() @ROOT@/src/conv.cpp 9 D DC -F N X "
        "{c::O<{c::N::T}>} -\n"
        "<DEFINE> ::N::O::@operator.{c::O<{c::N::T}>}@() @ROOT@/src/conv.cpp 9 D DD -F N X "
        "{c::O<{c::N::T}>} -\n"
        "<DEFINE> ::N::Q::@operator.::N::Q::Int@() @ROOT@/src/conv.cpp 11 D DC -F N X ::N::Q::Int "
        "-\n"
        "<DEFINE> ::N::Q::@operator.::N::Q::Int@() @ROOT@/src/conv.cpp 11 D DD -F N X ::N::Q::Int "
        "-\n"
        "<R>C ::N::f(A<x,y>,int) ::N::O::@operator.{c::O<{c::N::T}>}@() 5 -\n"
        "<S>STFIL @ROOT@/src/conv.cpp\n"
        "<S>STNAM @ROOT@/src/conv.cpp\n"
        "<S>STTLN 12\n"
        "<S>STNAM ::N::f(A<x,y>,int)\n"
        "<S>STCYC 2\n"
        "<S>STLOC 8\n"
        "<S>STNAM\n"
        "<S>STCYC 9\n"
        "<S>STLOC 99\n");
    const std::string data = trellanHeaderText(1) +
                             "Files\n"
                             "1\t0\t@ROOT@/src/conv.cpp\n"
                             "\n"
                             "Names\n"
                             "1\t::N f (,int) n\n"
                             "2\t::N::O @operator.{c::O<{c::N::T}>} () n\n"
                             "3\t::N::Q @operator.::N::Q::Int () n\n"
                             "\n"
                             "Entities\n"
                             "1:0\ti\t0\n"
                             "1:1\tfhk\t3\t+\t2\t8\n"
                             "\t1:1\td\t3\n"
                             "\t1:2\tc\t5\n"
                             "1:2\tfhk\t9\n"
                             "\t1:2\td\t9\n"
                             "1:3\tfhk\t11\n"
                             "\t1:3\td\t11\n";
    const TrelimpRun run = project.run("ZECPP", {"-outputpath", "out", "src/conv.cpp"});
    EXPECT_EQ(run.standardOutput, project.expand(data));
    EXPECT_EQ(run.standardError, "");
    EXPECT_EQ(run.exitCode, 0);
}

// examples/run, the command the README gives, prints both runs over a
// scratch copy of the example; its path is read back from the first row of
// Files and masked like the date.
TEST(TrelimpProgram, ExampleRunScriptPrintsBothHalves) {
    Project project;
    ChildOptions options;
    options.environment = {{"PATH", "/usr/bin:/bin"}, {"TRELIMP", TRELIMP_PATH}};
    if (const char* zone = std::getenv("TZ")) {
        options.environment["TZ"] = zone;
    }
    options.workingDirectory = project.root();
    const std::string start = today();
    const ChildResult child =
        runChild("/bin/bash", {std::string(TRELIMP_EXAMPLES_DIR) + "/run"}, options);
    const std::string end = today();
    ASSERT_EQ(child.exitCode, 0) << child.standardError;
    EXPECT_EQ(child.standardError, "");

    // The scratch folder is the directory part of the first Files row.
    const std::string firstRow = "\n1\t0\t";
    const std::string::size_type rowStart = child.standardOutput.find(firstRow);
    ASSERT_NE(rowStart, std::string::npos);
    const std::string::size_type pathStart = rowStart + firstRow.size();
    const std::string::size_type pathEnd = child.standardOutput.find("/src/main.c\n", pathStart);
    ASSERT_NE(pathEnd, std::string::npos);
    const std::string root = child.standardOutput.substr(pathStart, pathEnd - pathStart);
    ASSERT_EQ(root.find('\n'), std::string::npos);
    std::string output = replaceAll(child.standardOutput, root, "@ROOT@");
    const std::string::size_type secondRun = output.find("\n== ");
    ASSERT_NE(secondRun, std::string::npos);
    output = maskGenerationDate(output.substr(0, secondRun), start, end) +
             maskGenerationDate(output.substr(secondRun), start, end);
    EXPECT_EQ(output, "== trelimp ZEC -outputpath out src/main.c src/shapes.c\n" + kCExampleData +
                          "\n== trelimp ZECPP -outputpath out src/app.cpp src/shape.cpp\n" +
                          kCppExampleData);
}

// An error file of one diagnostic (message 42 at /src/a.c line 10, one text
// parameter) and nothing after it.
const std::string kOneDiagnostic =
    "00 82 00 00 00 00 00 00 02 00 00 00 00 00 00 00 00 08 00 00 00 2F 73 72 63 2F 61 2E 63 "
    "03 00 00 00 61 2E 63 0A 00 00 00 05 00 00 00 00 2A 00 00 00 00 00 00 00 00 00 00 00 01 "
    "00 00 00 01 01 00 00 00 78";

}  // namespace

TEST(TrelimpProgram, AlwaysReadErrorsReadsEveryErrorFileAndChangesNoData) {
    struct Case {
        const char* name;
        // Error files of main.c and shapes.c as listings; null writes none.
        const char* mainErrors;
        const char* shapesErrors;
        std::vector<std::string> extraWords;
        std::string standardError;
    };
    const Case cases[] = {
        {"no error files",
         nullptr,
         nullptr,
         {},
         "@ROOT@/out/main.c.err\n@ROOT@/out/shapes.c.err\n"},
        {"empty and header-only files", "", "00 82 00 00 00 00 00 00", {}, ""},
        {"an unknown format id",
         "34 12 00 00 00 00 00 00",
         "",
         {},
         "Unknown error file format: id=1234\n@ROOT@/out/main.c.err\n"},
        {"a file cut inside a record",
         "",
         "00 82 00 00 00 00 00 00 02 00 00 00 00 00 00 00 00 08 00 00",
         {},
         "caught a R_ReadingException in getNextMessage().\n  reason: Problems reading binary "
         "file. errno (0): Success\n@ROOT@/out/shapes.c.err\n"},
        {"a diagnostic", kOneDiagnostic.c_str(), "", {}, ""},
        {"suppressed levels with a missing user message file",
         kOneDiagnostic.c_str(),
         kOneDiagnostic.c_str(),
         {"-suppresslvl", "4", "-usrfile", "absent"},
         "Warning - Can't open user defined message file @ROOT@/bin/zec.usr.absent\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Project project;
        project.copyExample();
        if (c.mainErrors != nullptr) {
            project.write("out/main.c.err", bytesOfHex(c.mainErrors));
        }
        if (c.shapesErrors != nullptr) {
            project.write("out/shapes.c.err", bytesOfHex(c.shapesErrors));
        }
        std::vector<std::string> words{"-outputpath", "@ROOT@/out"};
        words.insert(words.end(), c.extraWords.begin(), c.extraWords.end());
        words.insert(words.end(), {"@ROOT@/src/main.c", "@ROOT@/src/shapes.c"});
        const TrelimpRun plain = project.run("ZEC", words);
        words.insert(words.begin(), {"-debug", "always_read_errors"});
        const TrelimpRun reading = project.run("ZEC", words);
        EXPECT_EQ(reading.standardOutput, plain.standardOutput);
        EXPECT_EQ(reading.standardOutput, project.expand(kCExampleData));
        EXPECT_EQ(reading.standardError, project.expand(c.standardError));
        EXPECT_EQ(reading.exitCode, 0);
    }
}

TEST(TrelimpProgram, AlwaysReadErrorsReadsAnEndlessErrorFileOnlyUpToItsFormatId) {
    Project project;
    project.copyExample();
    // A device that never ends is read as far as its format id, as the
    // regular file holding the same id is. Outside a sanitizer build a
    // regression fails on the address-space limit instead of filling the
    // machine's memory.
    project.link("out/main.c.err", "/dev/zero");
    project.write("out/shapes.c.err", bytesOfHex("00 00 00 00 00 00 00 00"));
    if (!platform::kAddressSanitizer) {
        project.limitAddressSpace(std::uint64_t(1) << 30);
    }
    const TrelimpRun run =
        project.run("ZEC", {"-debug", "always_read_errors", "-outputpath", "@ROOT@/out",
                            "@ROOT@/src/main.c", "@ROOT@/src/shapes.c"});
    EXPECT_EQ(run.standardOutput, project.expand(kCExampleData));
    EXPECT_EQ(run.standardError,
              project.expand("Unknown error file format: id=0\n@ROOT@/out/main.c.err\n"
                             "Unknown error file format: id=0\n@ROOT@/out/shapes.c.err\n"));
    EXPECT_EQ(run.exitCode, 0);
}

TEST(TrelimpProgram, AlwaysReadErrorsSkipsTheErrorFileOfAMissingRecordFile) {
    Project project;
    for (const char* source : {"first", "middle", "last"}) {
        project.write(std::string("src/") + source + ".c", "");
        project.write(std::string("out/") + source + ".c.err", "");
    }
    project.write("out/first.c.met", "");
    project.write("out/last.c.met", "");
    // The cross-module analysis file's error file is looked for beside it.
    project.write("cmaf/all.cmaf.met", "");
    const std::vector<std::string> words{"-outputpath", "@ROOT@/out", "@ROOT@/src/first.c",
                                         "@ROOT@/src/middle.c", "@ROOT@/src/last.c"};
    std::vector<std::string> reading{"-debug", "always_read_errors"};
    reading.insert(reading.end(), words.begin(), words.end());
    const TrelimpRun run = project.run("ZEC", reading);
    EXPECT_EQ(run.standardOutput, project.run("ZEC", words).standardOutput);
    EXPECT_EQ(run.standardError, project.expand("@ROOT@/out/middle.c.met\n"));
    EXPECT_EQ(run.exitCode, 0);

    reading.insert(reading.end(), {"-crossmoduleanalysisfile", "@ROOT@/cmaf/all.cmaf"});
    const TrelimpRun cross = project.run("ZEC", reading);
    EXPECT_EQ(cross.standardError,
              project.expand("@ROOT@/out/middle.c.met\n@ROOT@/cmaf/all.cmaf.err\n"));
    EXPECT_EQ(cross.exitCode, 0);
    project.write("cmaf/all.cmaf.err", "");
    EXPECT_EQ(project.run("ZEC", reading).standardError,
              project.expand("@ROOT@/out/middle.c.met\n"));
}
