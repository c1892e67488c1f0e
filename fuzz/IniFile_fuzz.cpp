// Arbitrary bytes as the product's ini file. The first byte picks the section
// and key looked up (the language setting's own, or others in another letter
// case); the rest is the file, read through the profile-string stand-in and
// its text reader. Runs in an empty temporary directory with a fixed
// environment. The reader never fails: every answer is a value of at most
// bufferSize - 1 bytes, or the default.

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzWorkDirectory.h"
#include "platform/IniFile.h"
#include "platform/Process.h"

namespace {

struct Lookup {
    const char* section;
    const char* key;
};

const Lookup lookups[] = {
    {"Japanese", "KEL_LANG"},
    {"JAPANESE", "kel_lang"},
    {"", ""},
    {"[", "="},
};

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::filesystem::path directory =
        enterFuzzWorkDirectory(argc, argv, "trelimp_IniFile_fuzz");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const Lookup& lookup = lookups[data[0] % 4];
    const std::size_t bufferSize = data[0] >> 2;  // 0 to 63
    std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

    std::optional<std::string> value =
        platform::profileValueInText(text, lookup.section, lookup.key);
    if (value) {
        check(value->find('\0') == std::string::npos);
        check(value->find('\n') == std::string::npos);
    }

    // The file is written in another letter case than it is asked for.
    writeFuzzInputFile(fuzzWorkDirectory() + "/zec.INI", text);
    std::string fromFile = platform::privateProfileString(
        lookup.section, lookup.key, "dflt", bufferSize, fuzzWorkDirectory() + "/ZEC.ini");
    std::string expected = value ? *value : std::string("dflt");
    expected.resize(std::min(expected.size(), bufferSize == 0 ? 0 : bufferSize - 1));
    check(fromFile == expected);
    return 0;
}
