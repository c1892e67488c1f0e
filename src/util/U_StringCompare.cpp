/*
 * Defines the less-than of file names: length decides first, so "zz" sorts before "aaa", and only
 * texts of one length are compared byte by byte as unsigned values after U_lowerCaseByte.
 */
#include "util/U_StringCompare.h"

#include "util/U_Characters.h"

bool FilenameStringCompare::operator()(std::string_view a, std::string_view b) const {
    if (a.size() != b.size()) {
        return a.size() < b.size();
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        unsigned char left = static_cast<unsigned char>(U_lowerCaseByte(a[i]));
        unsigned char right = static_cast<unsigned char>(U_lowerCaseByte(b[i]));
        if (left != right) {
            return left < right;
        }
    }
    return false;
}
