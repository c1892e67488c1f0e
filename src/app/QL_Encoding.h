#pragma once

#include <cstdint>

// Encoding codes: one bit per encoding of text that the system reads or
// writes. Inside the system Japanese text is held in EUC-JP (code 4).
using EncodingCode = std::uint32_t;

// No valid encoding: the current encoding until the first command-line state
// sets it.
constexpr EncodingCode kEncodingNone = 1;
// 8-bit text, never converted.
constexpr EncodingCode kEncodingDefault = 2;
// EUC-JP, the internal encoding.
constexpr EncodingCode kEncodingEuc = 4;
// Shift-JIS; lead bytes 0xF0-0xFC carry the second plane of JIS X 0213.
constexpr EncodingCode kEncodingSjis = 8;
// JIS (ISO-2022-JP form) with the kanji designation ESC "$@".
constexpr EncodingCode kEncodingOldJis = 16;
// JIS with the kanji designation ESC "$B".
constexpr EncodingCode kEncodingNewJis = 32;
// NEC JIS: kanji in ESC "K", kanji out ESC "H".
constexpr EncodingCode kEncodingNecJis = 64;
// JIS with ESC "$B" for plane 1 and ESC "$(P" for plane 2 of JIS X 0213.
constexpr EncodingCode kEncodingJis0213 = 128;
// UTF-16 code values; a conversion target only.
constexpr EncodingCode kEncodingUtf16 = 256;

// A value holding one encoding code.
class QL_Encoding {
public:
    explicit QL_Encoding(EncodingCode code = kEncodingNone) : m_code(code) {}
    QL_Encoding(const QL_Encoding&) = default;
    QL_Encoding& operator=(const QL_Encoding&) = default;

    EncodingCode code() const { return m_code; }

private:
    EncodingCode m_code;
};

// Whether code is one of the four JIS codes 16, 32, 64 and 128.
constexpr bool isJisEncoding(EncodingCode code) {
    return code == kEncodingOldJis || code == kEncodingNewJis || code == kEncodingNecJis ||
           code == kEncodingJis0213;
}

// The code named by name: "ASC" 2, "EUC" 4, "SJ" 8, "OLDJ" 16, "NEWJ" 32,
// "NECJ" 64, "J213" 128, "UTF16" 256 (exact spelling); any other name 1;
// no name (null or empty) 2.
EncodingCode encodingCodeOfName(const char* name);
