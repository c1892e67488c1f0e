#pragma once

#include <istream>
#include <string>
#include <vector>

// Parses the numbers and number ranges of an option value and appends them
// to output, in the order of the text. Items are single numbers ("7") and
// ranges ("3-5", also "5-3"), separated by any one byte that is neither a
// digit nor '-': "1,3-5 9" gives 1, 3, 4, 5, 9. Each number is read like
// U_stringToInt (so an empty item or one out of the int range gives 0; the
// upper bound of a range may carry blanks and a sign of its own). A range is
// appended in increasing order; one spanning more than 20000 steps is cut to
// its first 20000 numbers and a two-line WARNING is written to standard
// error. Never fails: what is not a number reads as 0.
void U_parseNumberRanges(const std::string& text, std::vector<int>& output);

// Extraction of one number-range word: `stream >> U_NumberRangesToken(list)`
// reads one blank-delimited word as the standard string extraction does and,
// when it is not empty, appends what U_parseNumberRanges makes of it to list.
class U_NumberRangesToken {
public:
    explicit U_NumberRangesToken(std::vector<int>& target) : m_target(target) {}

    friend std::istream& operator>>(std::istream& stream, U_NumberRangesToken token);

private:
    std::vector<int>& m_target;
};
