#pragma once

#include <cstdint>
#include <string_view>

// Decoders of the letter fields of a DEFINE record (codes in P_Define.h).
// Their preconditions are internal checks (assertions of unit
// "DefineRecord"): the DEFINE parser tests a record's words before it decodes
// them, so record input never reaches a failing check.

// Kind bit of a kind word: "DC" 0x01, "DR" 0x04, "DS" 0x08, "DI" 0x10,
// "DX" 0x20, "DP" 0x40, any other second letter 0x02 (a definition).
// Requires a word of two bytes beginning with 'D'.
std::uint8_t decodeDefineKind(std::string_view word);

// Name-space code of a name-space word, decided by its second byte: '-' 8,
// 'T' 3, 'F' 4, 'E' 5, 'M' 6, 'V' 7, 'B' 0 after 'L' and 2 after any other
// first byte, any other byte 1 (a tag). Requires a word of two bytes.
std::uint8_t decodeNameSpace(std::string_view word);

// Attribute bits of an attribute word: the OR of one bit per recognised
// letter (F O I V P S D A R 1 2 3 5 7 G T U), in any order, repeats allowed;
// every other byte ('-', '4', '6' ...) adds nothing.
std::uint32_t decodeAttributeLetters(std::string_view word);

// Linkage code of a linkage letter: 'I' 0, 'X' 1, 'N' 2, '-' 3, any other
// byte 0.
std::uint8_t decodeLinkageLetter(char letter);

// Class tag of a tag type text "{c...", "{s...", "{u...", "{e...": 0 class,
// 1 struct, 2 union, 3 enum, 0 for any other second byte. Requires a text
// that is not null, is longer than three bytes and begins with '{'
// (isClassTagType).
std::uint8_t decodeClassTag(const char* type);

// True when decodeClassTag may read type: not null, longer than three bytes,
// first byte '{'. Reads at most four bytes.
bool isClassTagType(const char* type);
