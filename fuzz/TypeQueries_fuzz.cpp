// Arbitrary bytes as a type text (up to the first NUL byte) for the four type
// queries. The undimensioned test and the element type are asked only where
// P_isTypeArray says yes, the dimension only where P_isUndimArray says no:
// every question a client may ask. No crash, no sanitizer report, no
// assertion, and:
//   - a text is an array exactly when it begins with '[' and has five or
//     more bytes;
//   - the element type lies inside the text (between its first ',' and its
//     last ']'), and asking again gives the same pointer;
//   - a dimension written with digits is not negative.
// The element types asked for stay interned for the process, so the target's
// memory grows with the number of distinct texts it has tried: one process
// reads at most kInputsPerProcess inputs (capFuzzerRuns; about 300 MB under
// the sanitizers), and .ci/run starts the target again until its time is
// spent.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzWorkDirectory.h"
#include "anlsrslt/TypeQueries.h"

namespace {

constexpr long kInputsPerProcess = 1000000;

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    capFuzzerRuns(argc, argv, kInputsPerProcess);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The queries take NUL-terminated texts: the input up to its first NUL.
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string type(bytes.substr(0, bytes.find('\0')));
    const bool array = P_isTypeArray(type.c_str());
    require(array == (type.size() >= 5 && type[0] == '['));
    if (!array) {
        return 0;
    }
    const bool undimensioned = P_isUndimArray(type.c_str());
    const char* element = P_getArrayElementType(type.c_str());
    const std::string_view elementText(element);
    require(elementText.empty() || type.find(elementText) != std::string::npos);
    require(P_getArrayElementType(type.c_str()) == element);
    if (!undimensioned) {
        const int dimension = P_getArrayDimension(type.c_str());
        // Digits right after the '[' never read as a negative number.
        require(!(type[1] >= '1' && type[1] <= '9') || dimension >= 0);
    }
    return 0;
}
