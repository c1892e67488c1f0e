#pragma once

#include <cstddef>
#include <string>

class C_ConfigFileReader;

// The reading state of an option file: the current logical line, after
// continuation lines were joined, comment lines skipped and variables
// substituted, and the position of the next character in it.
class C_OptionFileReader {
public:
    C_OptionFileReader() = default;

    // The next character of file as its byte value 0-255, or -1 at the end of
    // the file. A new logical line is read (readContinuedLine) when the
    // current one is used up; a logical line whose first byte is '*' is a
    // comment and is skipped; the line kept goes through expandVariables with
    // expand (no escapes), its line feed kept.
    int nextCharacter(C_ConfigFileReader& file, bool expand) {
        if (m_position < m_line.size()) {
            return static_cast<unsigned char>(m_line[m_position++]);
        }
        return nextLine(file, expand);
    }

    // Appends to out the characters of the current line from the next one up
    // to the first white space or quote character, and moves past them. Lets
    // the word reader copy runs instead of single characters.
    void takePlainRun(std::string& out);

private:
    // Reads the next logical line that is no comment and returns its first
    // character; -1 at the end of the file.
    int nextLine(C_ConfigFileReader& file, bool expand);

    std::string m_line;
    std::size_t m_position = 0;
    std::string m_logicalLine;
};

// Reads the next word of an option file into out and returns true; returns
// false when the file holds no further word. White space (blank, tab, line
// feed, vertical tab, form feed, carriage return) separates words. A '"' or
// '\'' begins a quoted part, which runs to the same quote character, a line
// end or the end of the file; the quotes are not part of the word, a line end
// also ends the word. Quoted parts and plain characters join into one word
// (ab"c d"e gives "abc de"); a backslash is an ordinary character. A word
// made only of an empty quoted part is the empty word.
bool readOptionWord(C_OptionFileReader& reader, std::string& out, C_ConfigFileReader& file,
                    bool expand);
