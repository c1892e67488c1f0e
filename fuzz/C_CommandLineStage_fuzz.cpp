// Arbitrary bytes as every source of the command-line stage at once. The
// first byte picks the product word (ZEC, ZECPP, ZEY, ZEJ: bits 0-1) and the
// language (bit 2: ja_JP.SJIS, so that the files are read in Shift-JIS
// through temporary translations; else none, the default encoding). The rest
// is split at each "\n%%\n" into up to four parts (the fourth takes every
// later separator as it is):
//   1. the options section of the product's configuration file (the file is
//      "#options" and a line feed, then this part);
//   2. the rc file, in the working directory (which is also HOME);
//   3. the option file "via.txt" in the working directory, which the other
//      parts may name ("-via via.txt");
//   4. the command-line words after the product word, separated by NUL bytes.
// Missing parts are empty. Runs in an empty temporary directory with a fixed
// environment; the stage's messages and the banner go to a sink.
//
// No input may crash or trip a sanitizer; the stage throws nothing but
// configuration errors, and no temporary translation is left behind.

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzWorkDirectory.h"
#include "app/C_CommandLineStage.h"
#include "app/C_ConfigurationException.h"
#include "app/C_OrphanFileHandler.h"
#include "app/QL_App.h"

namespace {

struct Product {
    const char* word;
    const char* fileStem;
};

const Product products[] = {
    {"ZEC", "zec"},
    {"ZECPP", "zecpp"},
    {"ZEY", "zey"},
    {"ZEJ", "zej"},
};

constexpr std::string_view kSeparator = "\n%%\n";
constexpr std::size_t kPartCount = 4;

// An application that only collects its input files.
class StageApp : public QL_App {
public:
    StageApp() : QL_App("trelimp command-line stage fuzz ") {}
    int run() override { return 0; }
    C_OrphanHandler* orphanHandler() override { return &m_files; }

private:
    C_OrphanFileHandler m_files;
};

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

std::string& temporaryDirectory() {
    static std::string directory;
    return directory;
}

std::vector<std::string> splitParts(std::string_view rest) {
    std::vector<std::string> parts;
    while (parts.size() + 1 < kPartCount) {
        const std::size_t at = rest.find(kSeparator);
        if (at == std::string_view::npos) {
            break;
        }
        parts.emplace_back(rest.substr(0, at));
        rest.remove_prefix(at + kSeparator.size());
    }
    parts.emplace_back(rest);
    parts.resize(kPartCount);
    return parts;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::filesystem::path directory =
        enterFuzzWorkDirectory(argc, argv, "trelimp_C_CommandLineStage_fuzz", {"bin", "temporary"});
    temporaryDirectory() = (directory / "temporary").string();
    for (const char* product : {"ZECPP", "ZEC", "ZEY", "ZEJ"}) {
        const std::string name = product;
        ::setenv((name + "BIN").c_str(), (directory / "bin").c_str(), 1);
        ::setenv((name + "TEMPFILES").c_str(), temporaryDirectory().c_str(), 1);
        ::unsetenv((name + "RCPATH").c_str());
        ::unsetenv((name + "OUTPATH").c_str());
        ::unsetenv((name + "HELPFILES").c_str());
    }
    // The language is looked up again for every input.
    ::setenv("NO_LANG_CACHE", "1", 1);
    std::cout.rdbuf(&discardingBuffer());
    std::cerr.rdbuf(&discardingBuffer());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const Product& product = products[data[0] % 4];
    if ((data[0] & 4) != 0) {
        ::setenv("LANG", "ja_JP.SJIS", 1);
    } else {
        ::unsetenv("LANG");
    }
    const std::vector<std::string> parts =
        splitParts(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    const std::string& directory = fuzzWorkDirectory();
    writeFuzzInputFile(directory + "/bin/" + product.fileStem + ".cfg", "#options\n" + parts[0]);
    writeFuzzInputFile(directory + "/." + product.fileStem + "rc", parts[1]);
    writeFuzzInputFile(directory + "/via.txt", parts[2]);

    std::vector<std::string> words = {product.word};
    std::size_t start = 0;
    const std::string& line = parts[3];
    for (std::size_t i = 0; i <= line.size(); ++i) {
        if (i == line.size() || line[i] == '\0') {
            words.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    std::vector<char*> pointers;
    for (std::string& word : words) {
        pointers.push_back(word.data());
    }
    pointers.push_back(nullptr);

    try {
        prepareCommandLine(static_cast<int>(words.size()), pointers.data(),
                           U_RefPtr<QL_App>(new StageApp));
    } catch (const C_ConfigurationException&) {
        // Every failure of the sources is a configuration error.
    }
    check(std::filesystem::is_empty(temporaryDirectory()));
    return 0;
}
