/*
 * Two stand-alone byte helpers: a fixed white-space test, and a routine that rewrites each LF and
 * tab of a text into HTML line form.
 */
#include "app/QL_TextHelpers.h"

bool isWhiteSpace(int byte) {
    return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\v' || byte == '\f' ||
           byte == '\r';
}

U_SharedString textToHtmlLines(const U_SharedString& text) {
    U_SharedString lines;
    const char* bytes = text.c_str();
    for (std::size_t i = 0; i < text.length(); ++i) {
        if (bytes[i] == '\n') {
            lines += "<BR>\n";
        } else if (bytes[i] == '\t') {
            // For example, "a\tb" becomes "a", five blanks, a line end and "b".
            lines += "     \n";
        } else {
            lines += bytes[i];
        }
    }
    return lines;
}
