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

bool equalNoCaseAscii(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (foldAscii(static_cast<unsigned char>(a[i])) !=
            foldAscii(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace platform
