// Arbitrary bytes as a product's configuration file. The first byte picks the
// product; the rest is the file. The reader fills the product's value slots,
// and the words after the "options" header are read as option words. Runs in
// an empty temporary directory with a fixed environment. The reader throws
// nothing for the file's contents. Its messages (an unknown section, a value
// line with no slot, a bad substitution: one per line of the file) go to a
// sink, not to the fuzzer's output.

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "FuzzWorkDirectory.h"
#include "app/C_ConfigFile.h"
#include "app/C_ConfigSections.h"
#include "app/C_FileSource.h"
#include "platform/Process.h"

namespace {

struct Product {
    const char* stem;
    const ConfigSectionEntry* sections;
};

const Product products[] = {
    {"zecpp", zecppConfigSectionTable},
    {"zec", zecConfigSectionTable},
    {"zey", zeyConfigSectionTable},
    {"zej", zejConfigSectionTable},
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::filesystem::path directory =
        enterFuzzWorkDirectory(argc, argv, "trelimp_C_ConfigFile_fuzz");
    ::setenv("FUZZ_VALUE", "$FUZZ_VALUE\\n${", 1);
    std::cerr.rdbuf(&discardingBuffer());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const Product& product = products[data[0] % 4];
    const bool substitute = (data[0] & 4) == 0;
    std::string path = fuzzWorkDirectory() + "/" + product.stem + ".cfg";
    writeFuzzInputFile(path, std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));

    U_CountedPtr<C_ConfigFileReader> file =
        readConfigFile(kEncodingDefault, fuzzWorkDirectory(), fuzzWorkDirectory(), product.stem,
                       product.sections, substitute);
    C_FileSource options(file);
    std::string word;
    while (options.next(substitute, word)) {
    }
    return 0;
}
