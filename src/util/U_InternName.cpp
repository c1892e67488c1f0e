/*
 * Front ends to one process-wide intern table. Both overloads cut the text at its first NUL, and
 * the stream extraction interns one word per read.
 */
#include "util/U_InternName.h"

#include <cstring>
#include <string>

#include "util/U_InternTable.h"
#include "util/U_StringCompare.h"

namespace {

U_InternTable<SimpleStringCompare>& pool() {
    static U_InternTable<SimpleStringCompare> table;
    return table;
}

}  // namespace

const char* internName(const char* text) {
    if (text == nullptr) {
        text = "";
    }
    return pool().intern(std::string_view(text, std::strlen(text)));
}

const char* internName(std::string_view text) {
    if (!text.empty()) {
        // The four bytes "ab\0c" are interned as "ab".
        if (const void* nul = std::memchr(text.data(), '\0', text.size())) {
            text = text.substr(0, static_cast<const char*>(nul) - text.data());
        }
    }
    return pool().intern(text);
}

std::uint64_t internedOrdinal(const char* interned) {
    // Delegates to the arena's ordinal; null maps to 0, ahead of every pooled text.
    return interned != nullptr ? U_TextArena::ordinalOf(interned) : 0;
}

std::istream& operator>>(std::istream& stream, U_InternNameToken token) {
    // Reused between calls so that reading a known word allocates nothing.
    static std::string word;
    if (stream >> word) {
        token.m_target = internName(std::string_view(word));
    }
    return stream;
}
