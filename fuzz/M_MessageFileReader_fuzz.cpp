// Arbitrary bytes as a message file, read with the current encoding 2 or 8
// (the first byte decides; with 8 the file goes through a temporary
// translation), then every defined number looked up with its level's number,
// description and display name. No input may crash or trip a sanitizer; a
// translation that fails must say so with its own exception.

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "FuzzWorkDirectory.h"
#include "app/C_CmdArgs.h"
#include "app/C_CurrentArgs.h"
#include "app/QL_Encoding.h"
#include "app/QL_TranslateException.h"
#include "messages/M_LevelTable.h"
#include "messages/M_MessageFileReader.h"
#include "messages/M_MessageTable.h"

namespace {

std::string& messageFilePath() {
    static std::string path;
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::filesystem::path directory =
        enterFuzzWorkDirectory(argc, argv, "trelimp_M_MessageFileReader_fuzz");
    ::setenv("ZECBIN", directory.c_str(), 1);
    ::setenv("ZECTEMPFILES", directory.c_str(), 1);
    C_CmdArgs args("zec");
    setCurrentArgs(args);
    messageFilePath() = (directory / "zec.msg").string();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    setCurrentEncoding(QL_Encoding((data[0] & 1) != 0 ? kEncodingSjis : kEncodingDefault));
    writeFuzzInputFile(messageFilePath(),
                       std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    clearLevelTable();
    M_MessageTable table;
    try {
        readMessageFile(messageFilePath(), table, (data[0] & 2) != 0);
    } catch (const QL_TranslateException&) {
        return 0;
    }
    std::size_t total = 0;
    for (const auto& [number, definition] : table.definitions()) {
        const M_MessageDef* found = table.find(number);
        if (found != &definition) {
            __builtin_trap();
        }
        total += found->text().size() + found->text2().size() + found->levelDescription().size() +
                 levelName(found->levelNumber()).size() + found->levelText().size();
    }
    return total == static_cast<std::size_t>(-1) ? 1 : 0;
}
