// Drives R_BinaryFile and the compound readers of error files over arbitrary
// bytes: the bytes are the file, and each operation is chosen by the next
// byte of the file itself, so values, ids, back-references and table resets
// come in any order. Every failure must be an R_ReadingException; nothing may
// crash, trip a sanitizer or allocate without bound.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzWorkDirectory.h"
#include "messages/R_BinaryFile.h"
#include "messages/R_CompoundReaders.h"
#include "messages/R_ReadingException.h"

namespace {

// Reads every part of location the way its consumers do.
std::size_t touch(const U_Location& location) {
    if (!location.isSet()) {
        return 0;
    }
    std::size_t sum = location.file().toString().size() + location.hasInclLoc();
    if (location.hasMacroHist()) {
        for (U_RefPtr<U_MacroHistory> step = location.macroHistory(); step.isSet();
             step = step->next()) {
            sum += step->macro().str().size();
        }
    }
    if (location.hasHLLoc()) {
        sum += location.hlFile().givenName().size();
    }
    if (location.hasInstFromLoc()) {
        sum += location.instFromDepth() + location.instFromDisplayName()->displayText5().size();
    }
    return sum;
}

std::string& inputPath() {
    static std::string path;
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    inputPath() =
        (enterFuzzWorkDirectory(argc, argv, "trelimp_R_BinaryFile_fuzz") / "input.err").string();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    writeFuzzInputFile(inputPath(), std::string_view(reinterpret_cast<const char*>(data), size));
    R_BinaryFile file(inputPath());
    if (!file.open()) {
        return 0;
    }
    volatile std::size_t sink = 0;
    try {
        while (!file.atEnd()) {
            switch (file.readByte() % 9) {
                case 0:
                    sink = sink + file.readByte();
                    break;
                case 1:
                    sink = sink + static_cast<std::size_t>(file.readInt32());
                    break;
                case 2:
                    sink = sink + file.readString().size();
                    break;
                case 3:
                    sink = sink + readIdentifier(file).str().size();
                    break;
                case 4:
                    sink = sink + readFilename(file).toString().size();
                    break;
                case 5:
                    sink = sink + touch(readLocation(file));
                    break;
                case 6:
                    sink = sink + readMacroHistory(file)->macro().str().size();
                    break;
                case 7:
                    file.clearTables();
                    break;
                default: {
                    std::uint8_t buffer[16];
                    file.read(buffer, file.readByte() % sizeof buffer);
                    break;
                }
            }
        }
    } catch (const R_ReadingException&) {
    }
    return 0;
}
