/*
 * Splits an option file into words. nextCharacter and nextLine hand out bytes of joined,
 * comment-free, optionally expanded logical lines. takePlainRun copies unquoted runs in one step,
 * and readOptionWord skips white space and joins plain and quoted parts. The line and position
 * carry over between words.
 */
#include "app/C_OptionFileReader.h"

#include "app/C_ConfigFile.h"
#include "util/U_Characters.h"

int C_OptionFileReader::nextLine(C_ConfigFileReader& file, bool expand) {
    // This is a loop, not an if: a comment line, or a line that expands to nothing, leaves
    // m_position at the end, so the next line is read.
    while (m_position >= m_line.size()) {
        if (!readContinuedLine(m_logicalLine, file)) {
            return -1;
        }
        if (!m_logicalLine.empty() && m_logicalLine[0] == '*') {
            continue;
        }
        if (expand && m_logicalLine.find('$') != std::string::npos) {
            m_line = expandVariables(m_logicalLine, expand);
        } else {
            // Without a '$' the expansion is the line itself.
            m_line.swap(m_logicalLine);
        }
        m_position = 0;
    }
    return static_cast<unsigned char>(m_line[m_position++]);
}

void C_OptionFileReader::takePlainRun(std::string& out) {
    std::size_t end = m_position;
    while (end < m_line.size() && !U_isSpaceByte(m_line[end]) && m_line[end] != '"' &&
           m_line[end] != '\'') {
        ++end;
    }
    out.append(m_line, m_position, end - m_position);
    m_position = end;
}

bool readOptionWord(C_OptionFileReader& reader, std::string& out, C_ConfigFileReader& file,
                    bool expand) {
    out.clear();
    int character = reader.nextCharacter(file, expand);
    while (character != -1 && U_isSpaceByte(static_cast<char>(character))) {
        character = reader.nextCharacter(file, expand);
    }
    if (character == -1) {
        return false;
    }
    while (character != -1 && !U_isSpaceByte(static_cast<char>(character))) {
        if (character == '"' || character == '\'') {
            const int quote = character;
            character = reader.nextCharacter(file, expand);
            while (character != -1 && character != quote && character != '\n') {
                out += static_cast<char>(character);
                character = reader.nextCharacter(file, expand);
            }
            if (character != quote) {
                // The line end or the end of the file ends the quoted part
                // and the word.
                break;
            }
        } else {
            out += static_cast<char>(character);
            // After one plain character, takePlainRun copies the rest of the unquoted run. It
            // stops before white space or a quote so that this loop handles those.
            reader.takePlainRun(out);
        }
        character = reader.nextCharacter(file, expand);
    }
    return true;
}
