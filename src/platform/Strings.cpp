#include "platform/Strings.h"

namespace platform {

namespace {

int foldAscii(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') ? byte - 'A' + 'a' : byte;
}

}  // namespace

int compareNoCaseAscii(const char* left, const char* right, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        int a = foldAscii(static_cast<unsigned char>(left[i]));
        int b = foldAscii(static_cast<unsigned char>(right[i]));
        if (a != b) {
            return a - b;
        }
        if (a == 0) {
            return 0;
        }
    }
    return 0;
}

}  // namespace platform
