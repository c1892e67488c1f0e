/*
 * Finds one key of one section in ini text and serves it as the profile-string call.
 * profileValueInText walks the text a line at a time, trims each line, and tracks whether it is
 * inside the matching section, returning at the first matching key. privateProfileString finds the
 * file with folded letters, reads it whole in binary mode, and cuts the value or the default to
 * fit the buffer.
 */
#include "platform/IniFile.h"

#include "platform/DirectoryEntries.h"
#include "platform/InputFile.h"
#include "platform/Strings.h"

namespace platform {
namespace {

bool isBlank(char byte) {
    return byte == ' ' || byte == '\t' || byte == '\r' || byte == '\v' || byte == '\f' ||
           byte == '\n';
}

std::string_view trimmed(std::string_view text) {
    std::size_t first = 0;
    while (first < text.size() && isBlank(text[first])) {
        ++first;
    }
    std::size_t last = text.size();
    while (last > first && isBlank(text[last - 1])) {
        --last;
    }
    return text.substr(first, last - first);
}

std::string_view withoutQuotes(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

std::string cut(std::string text, std::size_t bufferSize) {
    // A buffer of n bytes keeps n - 1 bytes of text, leaving room for the terminator that the
    // Windows call writes; a zero buffer gives an empty string. For example, "abcdef" with
    // bufferSize 4 gives "abc".
    std::size_t limit = bufferSize == 0 ? 0 : bufferSize - 1;
    if (text.size() > limit) {
        text.resize(limit);
    }
    return text;
}

std::optional<std::string> readWholeFile(const std::string& path) {
    // The file is opened in binary mode, so CR LF pairs reach the parser intact and trimmed then
    // drops the CR.
    std::unique_ptr<InputFile> file = InputFile::open(path, true);
    if (!file) {
        return std::nullopt;
    }
    std::string contents;
    char block[8192];
    for (;;) {
        std::size_t count = file->read(block, sizeof block);
        contents.append(block, count);
        // read returns a short block only at the end of the file or on an error; hasError tells
        // the two apart.
        if (count < sizeof block) {
            break;
        }
    }
    if (file->hasError()) {
        return std::nullopt;
    }
    return contents;
}

}  // namespace

std::optional<std::string> profileValueInText(std::string_view text, std::string_view section,
                                              std::string_view key) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        text.remove_prefix(kByteOrderMark.size());
    }
    bool inSection = false;
    bool sectionSeen = false;
    while (!text.empty()) {
        std::size_t lineEnd = text.find('\n');
        std::string_view line = trimmed(text.substr(0, lineEnd));
        text.remove_prefix(lineEnd == std::string_view::npos ? text.size() : lineEnd + 1);
        if (line.empty()) {
            continue;
        }
        if (line.front() == '[') {
            // A line that starts with '[' but has no ']' is not a header and falls through as an
            // entry line.
            std::size_t close = line.rfind(']');
            if (close != std::string_view::npos) {
                if (inSection) {
                    // Only the first section of the name is searched.
                    return std::nullopt;
                }
                inSection = !sectionSeen &&
                            equalNoCaseAscii(trimmed(line.substr(1, close - 1)), trimmed(section));
                sectionSeen = sectionSeen || inSection;
                continue;
            }
        }
        if (!inSection) {
            continue;
        }
        std::size_t equals = line.find('=');
        std::string_view name = trimmed(line.substr(0, equals));
        if (!equalNoCaseAscii(name, trimmed(key))) {
            continue;
        }
        // A matching key without '=' is an entry with no value; it ends the search with nothing
        // instead of looking further.
        if (equals == std::string_view::npos) {
            return std::nullopt;
        }
        std::string_view value = withoutQuotes(trimmed(line.substr(equals + 1)));
        // For example, the line  Name = 'x y'  gives x y, and any bytes from a first NUL on are
        // dropped.
        return std::string(value.substr(0, value.find('\0')));
    }
    return std::nullopt;
}

std::string privateProfileString(std::string_view section, std::string_view key,
                                 const std::string& defaultValue, std::size_t bufferSize,
                                 const std::string& fileName) {
    std::size_t slash = fileName.rfind('/');
    // A name without '/' has no directory to search, so the default is returned at once.
    if (slash == std::string::npos) {
        return cut(defaultValue, bufferSize);
    }
    std::string directory = slash == 0 ? "/" : fileName.substr(0, slash);
    std::optional<std::string> entry = findEntryNoCase(directory, fileName.substr(slash + 1));
    if (!entry) {
        return cut(defaultValue, bufferSize);
    }
    // The found entry replaces only the last component; the directory part keeps its own spelling
    // and case.
    std::optional<std::string> contents = readWholeFile(fileName.substr(0, slash + 1) + *entry);
    if (!contents) {
        return cut(defaultValue, bufferSize);
    }
    std::optional<std::string> value = profileValueInText(*contents, section, key);
    return cut(value ? *value : defaultValue, bufferSize);
}

}  // namespace platform
