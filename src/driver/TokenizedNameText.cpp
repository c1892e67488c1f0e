/*
 * Turns a marked name into printable text, one character per byte, either as a QString or appended
 * directly as UTF-8 that matches that QString's toUtf8 byte for byte.
 */
#include "driver/TokenizedNameText.h"

#include "util/U_QualifiedNameEncoding.h"

QString tokenizedNameToQString(std::string_view name) {
    QString text = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    for (QChar& character : text) {
        const char16_t value = character.unicode();
        // fromLatin1 gives each byte one code unit below 0x100, so the cast back to char recovers
        // the original byte.
        if (value < 0x100 && U_QualifiedNameMarker::isMarker(static_cast<char>(value))) {
            character = QChar(U_QualifiedNameMarker::punctuationOf(static_cast<char>(value)));
        }
    }
    return text;
}

void appendTokenizedNameUtf8(std::string& text, std::string_view name) {
    std::size_t start = 0;
    for (std::size_t at = 0; at < name.size(); ++at) {
        const auto value = static_cast<unsigned char>(name[at]);
        if (value < 0x80) {
            continue;
        }
        // The ASCII bytes before this one go over as they are, in one piece.
        text.append(name.substr(start, at - start));
        // For "ab\xE9c", the bytes "ab" are flushed when 0xE9 is met, and start moves to 'c'.
        start = at + 1;
        if (U_QualifiedNameMarker::isMarker(name[at])) {
            text.push_back(U_QualifiedNameMarker::punctuationOf(name[at]));
        } else {
            // A Latin-1 character in UTF-8: 110000xx 10xxxxxx.
            const char pair[] = {static_cast<char>(0xC0 | (value >> 6)),
                                 static_cast<char>(0x80 | (value & 0x3F))};
            text.append(pair, 2);
        }
    }
    // Appends the ASCII run after the last high byte, or the whole name when it has no high byte.
    text.append(name.substr(start));
}
