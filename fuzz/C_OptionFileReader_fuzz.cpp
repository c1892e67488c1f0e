// Arbitrary bytes as an option file and as command-line words, for each
// product. The first byte picks the product and the form; the rest is either
// the contents of an option file named by -via or the command-line words,
// separated at NUL bytes. Runs in an empty temporary directory with a fixed
// environment, since a fuzzed option file can name any file and any variable.
// Every failure must be a configuration exception. The parser's messages (an
// unknown option, a missing value) go to a sink, not to the fuzzer's output.

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <istream>
#include <string>
#include <vector>

#include "FuzzWorkDirectory.h"
#include "app/C_ArgsSourceStack.h"
#include "app/C_ArgumentParser.h"
#include "app/C_ArgvSource.h"
#include "app/C_CmdArgStreamBuffer.h"
#include "app/C_CmdArgs.h"
#include "app/C_ConfigurationException.h"
#include "app/C_OrphanHandler.h"
#include "platform/Process.h"

namespace {

const char* const products[] = {"zec++", "zec", "zey", "zej"};

class IgnoringHandler : public C_OrphanHandler {
public:
    void handle(C_CmdArgs&, const std::string& word) override { m_any = m_any || !word.empty(); }
    bool isEmpty() const override { return !m_any; }

private:
    bool m_any = false;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::filesystem::path directory =
        enterFuzzWorkDirectory(argc, argv, "trelimp_C_OptionFileReader_fuzz");
    for (const char* product : {"ZECPP", "ZEC", "ZEY", "ZEJ"}) {
        std::string name = product;
        ::setenv((name + "BIN").c_str(), directory.c_str(), 1);
        ::setenv((name + "TEMPFILES").c_str(), directory.c_str(), 1);
        ::unsetenv((name + "RCPATH").c_str());
        ::unsetenv((name + "OUTPATH").c_str());
        ::unsetenv((name + "HELPFILES").c_str());
    }
    std::cerr.rdbuf(&discardingBuffer());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const char* product = products[data[0] % 4];
    const bool asOptionFile = (data[0] & 4) != 0;
    std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);

    std::vector<std::string> words;
    if (asOptionFile) {
        std::string path = fuzzWorkDirectory() + "/fuzz_options.txt";
        writeFuzzInputFile(path, rest);
        words = {"-via", path};
    } else {
        std::size_t start = 0;
        for (std::size_t i = 0; i <= rest.size(); ++i) {
            if (i == rest.size() || rest[i] == '\0') {
                words.push_back(rest.substr(start, i - start));
                start = i + 1;
            }
        }
    }

    try {
        U_RefPtr<C_CmdArgs> args = new C_CmdArgs(product);
        C_ArgsSourceStack stack(true);
        stack.push(new C_ArgvSource(words));
        C_CmdArgStreamBuffer buffer(&stack, kEncodingDefault, fuzzWorkDirectory());
        std::istream in(&buffer);
        IgnoringHandler handler;
        parseArguments(*args, in, &handler);
    } catch (const C_ConfigurationException&) {
        // Every failure of the words is a configuration error.
    }
    return 0;
}
