/*
 * Byte-wise appends that change only the new bytes: each loop starts at the old size, so
 * lower-casing "AB" onto "X" gives "Xab".
 */
#include "util/U_Characters.h"

void U_appendLowerCase(std::string& target, const char* first, std::size_t count) {
    std::size_t start = target.size();
    target.append(first, count);
    for (std::size_t i = start; i < target.size(); ++i) {
        target[i] = U_lowerCaseByte(target[i]);
    }
}

void U_appendReplacing(std::string& target, const char* first, std::size_t count, char from,
                       char to) {
    std::size_t start = target.size();
    target.append(first, count);
    for (std::size_t i = start; i < target.size(); ++i) {
        if (target[i] == from) {
            target[i] = to;
        }
    }
}
