#pragma once

// Row and cell arithmetic between JIS bytes (row or cell + 0x20, 0x21-0x7E)
// and Shift-JIS bytes. Plane 1 (JIS X 0208, the first plane of JIS X 0213)
// uses lead bytes 0x81-0x9F and 0xE0-0xEF; plane 2 of JIS X 0213 (rows 1, 3,
// 4, 5, 8, 12-15 and 78-94) lead bytes 0xF0-0xFC, as Shift_JIS-2004 arranges
// them. Neither function checks its input: every pair of bytes maps to some
// pair of bytes, exactly inverse for the valid characters. Both are inline:
// the converters call them once per character.

// Replaces the Shift-JIS pair (c1, c2) by its JIS bytes and returns the
// plane: 2 for lead bytes 0xF0-0xFC, 1 otherwise. A trail byte 0x7F maps
// like 0x80.
inline int sjisToJis(int& c1, int& c2) {
    // Plane 2 rows of the lead bytes 0xF0-0xF4: the row on the first half of
    // the trail range and the row on its second half. Lead bytes 0xF5-0xFC
    // carry rows 79-94 in order.
    static constexpr int kPlane2OddRows[] = {1, 3, 5, 13, 15};
    static constexpr int kPlane2EvenRows[] = {8, 4, 12, 14, 78};

    const int lead = c1 & 0xFF;
    const int trail = c2 & 0xFF;
    // Trail bytes 0x40-0x9E hold an odd row's cells 1-94 (0x7F skipped),
    // 0x9F-0xFC an even row's.
    const int evenRow = trail >= 0x9F ? 1 : 0;
    int cell;
    if (evenRow != 0) {
        cell = trail - 0x9E;
    } else if (trail <= 0x7F) {
        cell = trail - 0x3F;
    } else {
        cell = trail - 0x40;
    }
    int row;
    int plane = 1;
    if (lead >= 0xF0 && lead <= 0xFC) {
        plane = 2;
        if (lead <= 0xF4) {
            row = evenRow != 0 ? kPlane2EvenRows[lead - 0xF0] : kPlane2OddRows[lead - 0xF0];
        } else {
            row = 79 + 2 * (lead - 0xF5) + evenRow;
        }
    } else {
        const int leadIndex = lead <= 0x9F ? lead - 0x81 : lead - 0xC1;
        row = 2 * leadIndex + 1 + evenRow;
    }
    c1 = (row + 0x20) & 0xFF;
    c2 = (cell + 0x20) & 0xFF;
    return plane;
}

// Replaces the JIS bytes (c1, c2) of the plane (2; any other value is taken
// as 1) by their Shift-JIS pair.
inline void jisToSjis(int plane, int& c1, int& c2) {
    const int row = (c1 & 0xFF) - 0x20;
    const int cell = (c2 & 0xFF) - 0x20;
    int lead;
    if (plane == 2) {
        lead = row >= 78 ? (row + 0x19B) / 2 : (row + 0x1DF) / 2 - (row / 8) * 3;
    } else {
        lead = (row + 1) / 2 + (row <= 62 ? 0x80 : 0xC0);
    }
    int trail;
    if (row % 2 == 0) {
        trail = cell + 0x9E;
    } else {
        trail = cell + (cell >= 64 ? 0x40 : 0x3F);
    }
    c1 = lead & 0xFF;
    c2 = trail & 0xFF;
}
