/*
 * Reads the product's configuration file from its BIN directory. Lines are joined across a
 * backslash before the line feed, and lines beginning with '*' are skipped. A '#' line selects a
 * section of the caller's slot table, and the other lines fill that section's slots in order, with
 * environment variables and escapes expanded in text. Reading stops after the header of the
 * options section, and the open reader is returned at that point so that the rest of the file can
 * be read as an argument source. The fill position inside list slots is one file-level variable
 * shared by every read, reset at each header and each filled list.
 */
#include "app/C_ConfigFile.h"

#include <algorithm>
#include <cstring>
#include <iostream>
#include <utility>

#include "app/QL_TranslatedFile.h"
#include "platform/Environment.h"
#include "platform/InputFile.h"
#include "util/U_Characters.h"
#include "util/U_Path.h"

namespace {

// Index of the next element of a list slot to fill; process-wide like the
// slots themselves. Reset when a section header is found and when a list is
// full.
std::uint64_t listElement = 0;

// Blocks of this size are read from the translated file; a line longer than one block is put
// together across refills.
constexpr std::size_t readBlockSize = 64 * 1024;

// Letters (compared after lowering), digits and underscore: the bytes of an unbraced variable name
// after '$'.
bool isNameByte(char byte) {
    unsigned char value = static_cast<unsigned char>(U_lowerCaseByte(byte));
    return (value >= 'a' && value <= 'z') || U_isDigitByte(byte) || byte == '_';
}

// Like a name byte but without the underscore, so in "#paths_x" the section word ends at the
// underscore.
bool isSectionWordByte(char byte) {
    unsigned char value = static_cast<unsigned char>(U_lowerCaseByte(byte));
    return (value >= 'a' && value <= 'z') || U_isDigitByte(byte);
}

// The byte that a backslash before byte stands for.
char escapeCharacter(char byte) {
    // Only n and t have a meaning; any other escaped byte stands for itself, so a doubled
    // backslash gives one backslash.
    switch (byte) {
        case 'n':
            return '\n';
        case 't':
            return '\t';
        default:
            return byte;
    }
}

// Appends the value of the variable that the '$' at line[dollar] names and
// returns the position where the scan goes on. end is where the scan stops.
std::size_t substituteVariable(const std::string& line, std::size_t dollar, std::size_t end,
                               std::string& output) {
    // "$$" yields one '$'.
    std::size_t position = dollar + 1;
    if (position < end && line[position] == '$') {
        output += '$';
        return position + 1;
    }
    std::string name;
    // A braced name is ended only by a '}' before a line feed; without one the error is written,
    // and the text from the '$' up to where the search stopped is dropped.
    if (position < end && line[position] == '{') {
        std::size_t close = position + 1;
        while (close < line.size() && line[close] != '}' && line[close] != '\n') {
            ++close;
        }
        if (close >= line.size() || line[close] != '}') {
            std::cerr << "\nERROR: Badly formed variable substitution:\n\t" << line << '\n';
            return close;
        }
        name.assign(line, position + 1, close - position - 1);
        position = close + 1;
    } else {
        // The longest run of name bytes: "$HOME/x" names HOME and the scan resumes at '/'. A '$'
        // followed by no name byte gives an empty name, and the '$' is dropped.
        std::size_t nameEnd = position;
        while (nameEnd < end && isNameByte(line[nameEnd])) {
            ++nameEnd;
        }
        name.assign(line, position, nameEnd - position);
        position = nameEnd;
    }
    // An unset variable adds nothing, so "a $NOPE b" becomes "a  b".
    if (!name.empty()) {
        if (std::optional<std::string> value = platform::environmentVariable(name)) {
            output += *value;
        }
    }
    return position;
}

// Reads a decimal number as "%d" does: leading white space, an optional sign,
// then digits. Nothing when no digit follows or the number does not fit.
std::optional<std::int32_t> scanNumber(const std::string& line) {
    // Traces: " -12" gives -12, "12abc" gives 12, "x12" gives nothing.
    std::size_t position = 0;
    while (position < line.size() && U_isSpaceByte(line[position])) {
        ++position;
    }
    bool negative = false;
    if (position < line.size() && (line[position] == '+' || line[position] == '-')) {
        negative = line[position] == '-';
        ++position;
    }
    if (position >= line.size() || !U_isDigitByte(line[position])) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    while (position < line.size() && U_isDigitByte(line[position])) {
        value = value * 10 + (line[position] - '0');
        // Checked per digit, so long digit runs stop early. The bound lets 2147483648 through only
        // so that -2147483648 fits; a positive 2147483648 is rejected below.
        if (value > std::int64_t{2147483648}) {
            return std::nullopt;
        }
        ++position;
    }
    if (negative) {
        value = -value;
    }
    if (value > std::int64_t{2147483647}) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

bool isHeader(ConfigEntryKind kind) {
    return kind == ConfigEntryKind::Section || kind == ConfigEntryKind::OptionsSection;
}

// One line of the configuration part: a comment, a section header or a value
// line. Returns false when the line ends the configuration part.
bool handleConfigLine(const std::string& line, const ConfigSectionEntry* sections,
                      const ConfigSectionEntry*& current, bool substituteVariables) {
    // A blank line still holds its line feed and is therefore taken as a value line.
    if (!line.empty() && line[0] == '*') {
        return true;
    }
    if (!line.empty() && line[0] == '#') {
        bool continueReading = true;
        // current becomes the first slot after the header, or null for an unknown one;
        // continueReading turns false only at the options section.
        current = findConfigSection(line, sections, continueReading);
        return continueReading;
    }
    // storeConfigValue returns the slot that the next value line goes to.
    current = storeConfigValue(line, current, substituteVariables);
    return true;
}

}  // namespace

U_CountedPtr<C_ConfigFileReader> C_ConfigFileReader::open(const std::string& path,
                                                          EncodingCode encoding,
                                                          const std::string& temporaryDirectory) {
    // The identity is looked up before opening and stored with the reader; it stays empty when the
    // lookup fails.
    std::optional<platform::FileIdentity> identity = platform::fileIdentity(path);
    auto file = std::make_unique<QL_TranslatedFile>(QL_Encoding(encoding), temporaryDirectory);
    // A file that cannot be opened gives an unset pointer and no reader.
    if (!file->open(path, false)) {
        return U_CountedPtr<C_ConfigFileReader>();
    }
    return U_CountedPtr<C_ConfigFileReader>(
        new C_ConfigFileReader(std::move(file), encoding, identity));
}

C_ConfigFileReader::C_ConfigFileReader(std::unique_ptr<QL_TranslatedFile> file,
                                       EncodingCode encoding,
                                       std::optional<platform::FileIdentity> identity)
    : m_file(std::move(file)), m_encoding(encoding), m_identity(identity) {}

C_ConfigFileReader::~C_ConfigFileReader() = default;

bool C_ConfigFileReader::refill() {
    // After a zero-byte read the end is latched, so the file is not read again.
    if (m_atEnd) {
        return false;
    }
    if (m_buffer.empty()) {
        m_buffer.resize(readBlockSize);
    }
    m_position = 0;
    // m_length bytes of the buffer are valid from m_position 0.
    m_length = m_file->file()->read(m_buffer.data(), m_buffer.size());
    if (m_length == 0) {
        m_atEnd = true;
        return false;
    }
    return true;
}

// Returns the line with its line feed; a last line without one is returned when it is not empty.
// False only when nothing is left.
bool C_ConfigFileReader::readPhysicalLine(std::string& line) {
    line.clear();
    for (;;) {
        if (m_position == m_length && !refill()) {
            return !line.empty();
        }
        const char* start = m_buffer.data() + m_position;
        std::size_t available = m_length - m_position;
        const void* lineFeed = std::memchr(start, '\n', available);
        if (lineFeed != nullptr) {
            std::size_t count = static_cast<const char*>(lineFeed) - start + 1;
            line.append(start, count);
            m_position += count;
            return true;
        }
        line.append(start, available);
        m_position = m_length;
    }
}

bool readContinuedLine(std::string& line, C_ConfigFileReader& file) {
    if (!file.readPhysicalLine(line)) {
        return false;
    }
    std::string next;
    // A line ending in a backslash and a line feed loses both, and the next physical line is
    // appended, repeatedly: "a\" then "b" gives "ab". At the end of the file the backslash and
    // line feed stay.
    while (line.size() > 1 && line[line.size() - 1] == '\n' && line[line.size() - 2] == '\\') {
        if (!file.readPhysicalLine(next)) {
            break;
        }
        line.resize(line.size() - 2);
        line += next;
    }
    return true;
}

// With stopAtLineEnd, the first line feed and all after it are dropped. Which bytes are special
// depends on the two flags; with both off, the line is copied in one run.
std::string expandVariables(const std::string& line, bool stopAtLineEnd, bool substituteVariables,
                            bool interpretEscapes) {
    std::size_t end = line.size();
    if (stopAtLineEnd) {
        std::size_t lineFeed = line.find('\n');
        if (lineFeed != std::string::npos) {
            end = lineFeed;
        }
    }
    // With an empty set, find_first_of gives npos, which min turns into end, so the rest is copied
    // whole.
    const char* special =
        substituteVariables ? (interpretEscapes ? "$\\" : "$") : (interpretEscapes ? "\\" : "");
    std::string output;
    output.reserve(end);
    std::size_t position = 0;
    while (position < end) {
        // Bytes without a meaning of their own are copied as one run.
        std::size_t next = std::min(line.find_first_of(special, position), end);
        output.append(line, position, next - position);
        position = next;
        if (position == end) {
            break;
        }
        if (line[position] == '$') {
            position = substituteVariable(line, position, end, output);
        } else if (position + 1 < end) {
            output += escapeCharacter(line[position + 1]);
            position += 2;
        } else {
            output += line[position];
            ++position;
        }
    }
    return output;
}

std::string expandVariables(const std::string& line, bool expand) {
    return expandVariables(line, false, expand, false);
}

const ConfigSectionEntry* findConfigSection(const std::string& line,
                                            const ConfigSectionEntry* sections,
                                            bool& continueReading) {
    // The section word is the run of letters and digits after '#': "#Paths here" gives "Paths".
    std::size_t wordEnd = 1;
    while (wordEnd < line.size() && isSectionWordByte(line[wordEnd])) {
        ++wordEnd;
    }
    std::string word = line.substr(1, wordEnd - 1);
    // The table ends at its End entry; only header entries are compared, and the first one that
    // U_Path::isPrefixNoCase matches wins.
    for (const ConfigSectionEntry* entry = sections; entry->kind != ConfigEntryKind::End; ++entry) {
        if (!isHeader(entry->kind)) {
            continue;
        }
        std::string name = entry->sectionName;
        if (U_Path::isPrefixNoCase(name, word)) {
            continueReading = entry->kind != ConfigEntryKind::OptionsSection;
            // A new section's lists start at element 0.
            listElement = 0;
            return entry + 1;
        }
    }
    // For an unknown header, null makes storeConfigValue drop every value line until the next
    // header, and continueReading keeps its value.
    std::cerr << "\nERROR: Unknown section #" << word << '\n';
    return nullptr;
}

const ConfigSectionEntry* storeConfigValue(const std::string& line, const ConfigSectionEntry* entry,
                                           bool substituteVariables) {
    if (entry == nullptr) {
        return nullptr;
    }
    switch (entry->kind) {
        case ConfigEntryKind::Text:
            // One text value per line, expanded up to its line feed with escapes; the next line
            // goes to the next slot.
            entry->texts[0] = expandVariables(line, true, substituteVariables, true);
            return entry + 1;
        case ConfigEntryKind::Number:
            // A line that gives no number leaves the slot as it was but still moves on to the next
            // slot.
            if (std::optional<std::int32_t> value = scanNumber(line)) {
                entry->numbers[0] = *value;
            }
            return entry + 1;
        case ConfigEntryKind::TextList:
        case ConfigEntryKind::NumberList:
            // A position left over that is beyond this list's count starts it at element 0.
            if (listElement >= entry->count) {
                listElement = 0;
            }
            if (entry->kind == ConfigEntryKind::TextList) {
                entry->texts[listElement] = expandVariables(line, true, substituteVariables, true);
            } else if (std::optional<std::int32_t> value = scanNumber(line)) {
                entry->numbers[listElement] = *value;
            }
            // With count 3, three lines fill elements 0, 1 and 2; the same entry is returned until
            // the third, which moves on to the next entry.
            ++listElement;
            if (listElement == entry->count) {
                listElement = 0;
                return entry + 1;
            }
            return entry;
        default:
            // Any other kind, such as the next header when a section has more value lines than
            // slots, is reported; the entry stays, so each further line is reported too.
            std::cerr << "\nERROR: Unexpected configuration data: " << line << '\n';
            return entry;
    }
}

U_CountedPtr<C_ConfigFileReader> readConfigFile(
    EncodingCode encoding, const std::string& temporaryDirectory, const std::string& binValue,
    const std::string& stem, const ConfigSectionEntry* sections, bool substituteVariables) {
    // The path is the BIN value in slash form joined with the stem plus ".cfg".
    std::string path =
        U_Path::join(U_Path::toSlashes(binValue), U_Path::addExtension(stem, ".cfg"));
    U_CountedPtr<C_ConfigFileReader> file =
        C_ConfigFileReader::open(path, encoding, temporaryDirectory);
    if (!file.isSet()) {
        std::cerr << "\nERROR: Unable to open configuration file " << path << "\n\n";
        return U_CountedPtr<C_ConfigFileReader>();
    }
    // current stays null until the first header, so value lines before it are dropped.
    const ConfigSectionEntry* current = nullptr;
    std::string line;
    while (readContinuedLine(line, *file)) {
        // Stops after the options header line, leaving the reader just past it; without that
        // header the whole file is consumed.
        if (!handleConfigLine(line, sections, current, substituteVariables)) {
            break;
        }
    }
    return file;
}

void printHelpText() {
    // Written to standard error, one per line, up to the first empty slot.
    for (const ConfigTextSlot& line : configHelpLines) {
        if (!line.has_value()) {
            break;
        }
        std::cerr << *line << '\n';
    }
}
