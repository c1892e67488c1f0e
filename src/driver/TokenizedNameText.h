#pragma once

#include <QString>
#include <string>
#include <string_view>

// The printable text of a name marked by tokenizeQualifiedName: the marker
// bytes 0x8C, 0x8D, 0x8E, 0x8F and 0x90 become '<', '>', '(', ')' and ',';
// every other byte, '@' and NUL included, becomes the Latin-1 character of its
// value (bytes above 0x7F too), so the writer's UTF-8 output shows a byte
// 0xE9 as U+00E9. One character per byte; no failure.
QString tokenizedNameToQString(std::string_view name);

// Appends to text the UTF-8 form of tokenizedNameToQString(name), byte for
// byte the same as its toUtf8(), without the detour through QString: ASCII
// bytes stay, the markers become their punctuation and every other byte above
// 0x7F takes two bytes. Throws std::bad_alloc.
void appendTokenizedNameUtf8(std::string& text, std::string_view name);
