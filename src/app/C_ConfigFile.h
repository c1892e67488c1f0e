#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/C_ConfigSections.h"
#include "app/QL_Encoding.h"
#include "platform/FileIdentity.h"
#include "util/U_CountedPtr.h"

class QL_TranslatedFile;

// An open configuration or option file, read as physical lines of any
// length. The file is opened through a QL_TranslatedFile in text mode (CR LF
// read as LF; a file in a Japanese encoding other than the internal one is
// read from a temporary translation, removed when the reader goes), so the
// lines come in the internal encoding. Held by U_CountedPtr: the
// configuration reader hands the reader on, positioned after the header line
// of "options", to the option-file source that reads the rest as option
// words. Not copyable.
class C_ConfigFileReader {
public:
    // Opens path (text as the system takes it) through a QL_TranslatedFile
    // for encoding and temporaryDirectory. Returns an empty pointer when the
    // file cannot be opened (a directory cannot be opened either). Throws what
    // QL_TranslatedFile::open throws (QL_InvalidEncodingException for encoding
    // 1, QL_TranslateFileOpenException when no temporary translation can be
    // created).
    static U_CountedPtr<C_ConfigFileReader> open(const std::string& path, EncodingCode encoding,
                                                 const std::string& temporaryDirectory);

    ~C_ConfigFileReader();
    C_ConfigFileReader(const C_ConfigFileReader&) = delete;
    C_ConfigFileReader& operator=(const C_ConfigFileReader&) = delete;

    // Replaces line with the next physical line, its line feed kept; the last
    // line of a file that does not end with a line feed comes without one.
    // Returns false, with line empty, at the end of the file.
    bool readPhysicalLine(std::string& line);

    // The encoding the file was opened for.
    EncodingCode encoding() const { return m_encoding; }
    // Device and inode of the file as it was when opened; nothing when the
    // system could not tell.
    const std::optional<platform::FileIdentity>& identity() const { return m_identity; }

private:
    C_ConfigFileReader(std::unique_ptr<QL_TranslatedFile> file, EncodingCode encoding,
                       std::optional<platform::FileIdentity> identity);
    bool refill();

    std::unique_ptr<QL_TranslatedFile> m_file;
    EncodingCode m_encoding;
    std::optional<platform::FileIdentity> m_identity;
    std::vector<char> m_buffer;
    std::size_t m_position = 0;
    std::size_t m_length = 0;
    bool m_atEnd = false;
};

// Reads the configuration part of the product's configuration file into the
// value slots of sections: the file is binValue (as the environment gives it,
// backslashes taken as '/') joined with stem followed by ".cfg", opened for
// encoding with temporaryDirectory. Lines are read with readContinuedLine: a
// line that begins with '*' is a comment, a line that begins with '#' a
// section header (findConfigSection), every other line a value line
// (storeConfigValue). Reading stops right after the header line of the
// "options" section.
//
// Returns the open file positioned there, or, when the file has no "options"
// section, at its end. When the file cannot be opened, writes
// "\nERROR: Unable to open configuration file <path>\n\n" to standard error and
// returns an empty pointer; nothing is thrown for the file's contents. Throws
// what C_ConfigFileReader::open throws.
U_CountedPtr<C_ConfigFileReader> readConfigFile(
    EncodingCode encoding, const std::string& temporaryDirectory, const std::string& binValue,
    const std::string& stem, const ConfigSectionEntry* sections, bool substituteVariables = true);

// Replaces line with the next logical line of file, its line end kept: a
// physical line that ends with a backslash and a line feed is joined with the
// next physical line in place of the backslash and the line feed. When the
// file ends after such a line, the line is returned as read, backslash and
// line feed included. Lines have no length limit. Returns false, with line
// empty, at the end of the file.
bool readContinuedLine(std::string& line, C_ConfigFileReader& file);

// The line with environment variables substituted and escapes interpreted, as
// the configuration and option files read their lines. The scan ends at the
// first line feed when stopAtLineEnd is set (the rest is dropped), else at the
// end of the text.
// - substituteVariables: "$$" gives '$'; "$NAME" (the longest run of ASCII
//   letters, digits and '_', possibly empty) and "${NAME}" give the value of
//   the environment variable NAME, nothing when it is not set. A "${" without
//   its '}' before the next line feed writes
//   "\nERROR: Badly formed variable substitution:\n\t<line>\n" to standard
//   error, inserts nothing and goes on at that line feed (or ends the scan).
// - interpretEscapes: a backslash takes the next byte: a line feed for 'n', a
//   tab for 't', the byte itself for any other ("\$" gives '$' unsubstituted);
//   a backslash with no byte after it inside the scan stays as it is.
// Inserted values are not scanned again. No length limit.
std::string expandVariables(const std::string& line, bool stopAtLineEnd, bool substituteVariables,
                            bool interpretEscapes);

// The option-file form: the whole text scanned, variables substituted when
// expand is set, no escapes.
std::string expandVariables(const std::string& line, bool expand);

// Looks up the section that the header line (a '#' and then a word of ASCII
// letters and digits, possibly empty) opens in sections: the first Section or
// OptionsSection entry whose name, compared with A-Z case ignored, is a prefix
// of the word ("#helpfile" opens "help", "#OPTIONS" ends reading). Returns the
// entry after the header and sets continueReading to false for the options
// section, true for any other; resets the list element counter. When no
// section matches, writes "\nERROR: Unknown section #<word>\n" to standard
// error, leaves continueReading unchanged and returns null.
const ConfigSectionEntry* findConfigSection(const std::string& line,
                                            const ConfigSectionEntry* sections,
                                            bool& continueReading);

// Stores the value line (as read, line end included) into the slot of entry
// and returns the entry that the next value line fills: texts expanded by
// expandVariables(line, true, substituteVariables, true); numbers read like
// "%d" (leading white space, optional sign, digits; no number, or one that
// does not fit 32 bits, leaves the slot as it was but still uses it up); a
// list entry stays current until its count of elements is filled. A null entry
// stores nothing and gives null. An entry that holds no value slot (the next
// header, the end) writes "\nERROR: Unexpected configuration data: <line>\n"
// to standard error and is returned unchanged.
const ConfigSectionEntry* storeConfigValue(const std::string& line, const ConfigSectionEntry* entry,
                                           bool substituteVariables);

// Writes the help lines of the configuration file read last to standard
// error, each followed by a line feed, up to the first unset line or the
// 1024th line.
void printHelpText();
