#pragma once

#include <cstdint>

// The UTF-16 correspondence of Shift_JIS-2004 (Basic Multilingual Plane only).

// The UTF-16 value of the Shift-JIS pair; lead 0x81-0x9F or 0xE0-0xFC, trail
// 0x40-0xFC (other bytes are the caller's error). A position that holds no
// character of the plane (410 of them, every trail 0x7F among them) gives its
// own code, lead * 256 + trail.
std::uint16_t sjisUnicodeValue(int lead, int trail);

// For the 25 characters that are a letter followed by a combining mark
// (か゚, ə̀ ...), the mark's UTF-16 value, written after sjisUnicodeValue;
// 0 for every other pair.
std::uint16_t sjisUnicodeCombiningMark(int lead, int trail);
