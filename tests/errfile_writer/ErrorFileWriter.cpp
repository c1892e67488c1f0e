/*
 * Builds, in memory, the bytes of a binary error file that tests can then save to disk. Integers
 * are written as four little-endian bytes and strings with a length in front. Records start with a
 * tag byte: 1 for reset, 2 for diagnostic, 4 for suppression. Locations, file names and
 * identifiers are written in full with an id the first time and as that id alone afterwards, until
 * reset clears the tables. The forceNext calls change the id of only the next new entry, and the
 * countOverride fields let a written count differ from the number of elements that follow.
 */
#include "ErrorFileWriter.h"

#include <fstream>

ErrorFileWriter::ErrorFileWriter(std::int32_t formatId, std::int32_t headerWord) {
    int32(formatId);
    int32(headerWord);
}

// The default construction may write a header, so clearing the bytes leaves a writer whose file
// starts directly with records.
ErrorFileWriter ErrorFileWriter::headerless() {
    ErrorFileWriter writer;
    writer.m_bytes.clear();
    return writer;
}

ErrorFileWriter& ErrorFileWriter::byte(std::uint8_t value) {
    m_bytes.push_back(static_cast<char>(value));
    return *this;
}

// Lowest byte first; for example 0x01020304 gives 04 03 02 01, and -1 gives FF FF FF FF.
ErrorFileWriter& ErrorFileWriter::int32(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        m_bytes.push_back(static_cast<char>((bits >> shift) & 0xFF));
    }
    return *this;
}

// No terminator is written; for example "ab" gives 02 00 00 00 61 62.
ErrorFileWriter& ErrorFileWriter::string(std::string_view text) {
    int32(static_cast<std::int32_t>(text.size()));
    return raw(text);
}

ErrorFileWriter& ErrorFileWriter::raw(std::string_view bytes) {
    m_bytes.append(bytes);
    return *this;
}

ErrorFileWriter& ErrorFileWriter::diagnostic(const ErrorFileDiagnostic& diagnostic) {
    byte(2);
    diagnosticBody(diagnostic);
    return *this;
}

// Sub-diagnostics of a kind-4 parameter are written through here, so they have no tag byte of
// their own. A parameter of any kind other than 1, 2 or 4 writes its kind byte and nothing else.
void ErrorFileWriter::diagnosticBody(const ErrorFileDiagnostic& diagnostic) {
    location(diagnostic.location);
    int32(diagnostic.message);
    int32(diagnostic.flags);
    int32(diagnostic.reportedAlways);
    int32(
        diagnostic.countOverride.value_or(static_cast<std::int32_t>(diagnostic.parameters.size())));
    for (const ErrorFileParameter& parameter : diagnostic.parameters) {
        byte(parameter.kind);
        switch (parameter.kind) {
            case 1:
                string(parameter.text);
                break;
            case 2:
                int32(parameter.countOverride.value_or(
                    static_cast<std::int32_t>(parameter.texts.size())));
                for (const std::string& text : parameter.texts) {
                    string(text);
                }
                break;
            case 4:
                int32(parameter.countOverride.value_or(
                    static_cast<std::int32_t>(parameter.diagnostics.size())));
                for (const ErrorFileDiagnostic& sub : parameter.diagnostics) {
                    diagnosticBody(sub);
                }
                break;
            default:
                break;
        }
    }
}

ErrorFileWriter& ErrorFileWriter::suppression(const ErrorFileSuppression& suppression) {
    byte(4);
    byte(suppression.kind);
    location(suppression.location);
    string(suppression.text);
    int32(suppression.countOverride.value_or(static_cast<std::int32_t>(suppression.ranges.size())));
    for (const auto& [first, last] : suppression.ranges) {
        string(first);
        string(last);
    }
    byte(suppression.unusedByte);
    location(suppression.rangeBegin);
    // A presence byte tells the reader whether a location for rangeEnd follows.
    byte(suppression.rangeEnd ? 1 : 0);
    if (suppression.rangeEnd) {
        location(suppression.rangeEnd);
    }
    return *this;
}

ErrorFileWriter& ErrorFileWriter::reset(std::int32_t skipCount) {
    byte(1);
    int32(skipCount);
    // The filler bytes cycle through A0 to AF; for example a skipCount of 18 gives A0 to AF, then
    // A0 and A1. A negative skipCount writes no filler.
    for (std::int32_t i = 0; i < skipCount; ++i) {
        byte(static_cast<std::uint8_t>(0xA0 + i % 16));
    }
    // After this, every location, file and identifier is written in full again, and new ids count
    // up from zero again.
    m_tables = Tables();
    return *this;
}

ErrorFileWriter& ErrorFileWriter::location(const ErrorFileLocationPtr& location) {
    // Locations are matched by pointer, not by content, so two equal locations made separately are
    // written twice.
    const auto known = m_tables.locations.find(location.get());
    if (known != m_tables.locations.end()) {
        return int32(known->second.second);
    }
    std::int32_t id = m_tables.nextLocationId;
    if (m_forcedLocationId) {
        id = *m_forcedLocationId;
        m_forcedLocationId.reset();
    }
    // A forced id only raises the next free id, so a forced id below it can later be given out a
    // second time.
    if (id >= m_tables.nextLocationId) {
        m_tables.nextLocationId = id + 1;
    }
    int32(id);
    fileName(location->file);
    int32(location->line);
    int32(location->column);
    // extraPartBits is ORed with the bits computed from the parts that are present, and it adds no
    // data of its own. The parts are then written in this order: include, macro steps, hl,
    // instantiatedFrom, which is not the order of their bits.
    std::uint8_t parts = location->extraPartBits;
    parts |= location->include ? 1 : 0;
    parts |= location->instantiatedFrom ? 2 : 0;
    parts |= location->macroHistory.empty() ? 0 : 4;
    parts |= location->hl ? 8 : 0;
    byte(parts);
    if (location->include) {
        this->location(location->include);
    }
    for (std::size_t step = 0; step < location->macroHistory.size(); ++step) {
        this->location(location->macroHistory[step].location);
        identifier(location->macroHistory[step].macro);
        // Every macro step except the last is followed by hasNextValue, and the last one by 0.
        byte(step + 1 < location->macroHistory.size() ? location->hasNextValue : 0);
    }
    if (location->hl) {
        fileName(location->hl->first);
        int32(location->hl->second);
    }
    if (location->instantiatedFrom) {
        this->location(location->instantiatedFrom);
        string(location->entityText);
    }
    // A negative id is never recorded, so that location is written in full every time it is used.
    // Storing the shared pointer keeps the object alive, so its address cannot be reused by a
    // later location.
    if (id >= 0) {
        m_tables.locations[location.get()] = {location, id};
    }
    return *this;
}

ErrorFileWriter& ErrorFileWriter::fileName(const ErrorFileName& file) {
    const std::pair<std::string, std::string> key(file.fullPath, file.givenName);
    const auto known = m_tables.files.find(key);
    if (known != m_tables.files.end()) {
        return int32(known->second);
    }
    // The table records the table position, not the forced id, so later references write the
    // position even when the first occurrence was given a forced id.
    const auto position = static_cast<std::int32_t>(m_tables.files.size());
    int32(m_forcedFileId.value_or(position));
    m_forcedFileId.reset();
    string(file.fullPath);
    string(file.givenName);
    m_tables.files.emplace(key, position);
    return *this;
}

ErrorFileWriter& ErrorFileWriter::identifier(const std::string& text) {
    const auto known = m_tables.identifiers.find(text);
    if (known != m_tables.identifiers.end()) {
        return int32(known->second);
    }
    const auto position = static_cast<std::int32_t>(m_tables.identifiers.size());
    int32(m_forcedIdentifierId.value_or(position));
    m_forcedIdentifierId.reset();
    string(text);
    m_tables.identifiers.emplace(text, position);
    return *this;
}

ErrorFileWriter& ErrorFileWriter::forceNextLocationId(std::int32_t id) {
    m_forcedLocationId = id;
    return *this;
}

ErrorFileWriter& ErrorFileWriter::forceNextFileId(std::int32_t id) {
    m_forcedFileId = id;
    return *this;
}

ErrorFileWriter& ErrorFileWriter::forceNextIdentifierId(std::int32_t id) {
    m_forcedIdentifierId = id;
    return *this;
}

ErrorFileWriter& ErrorFileWriter::layout2(const ErrorFileLayout2Diagnostic& diagnostic) {
    int32(diagnostic.recordType);
    int32(diagnostic.line);
    int32(diagnostic.includeLine);
    int32(diagnostic.columnMinusOne);
    int32(diagnostic.message);
    // Record types 2 and 3 carry flags. Only type 3 carries a list of texts and listCount. Every
    // other type writes just the first text, or an empty one when there are no texts.
    if (diagnostic.recordType == 2 || diagnostic.recordType == 3) {
        int32(diagnostic.flags);
    }
    if (diagnostic.recordType == 3) {
        int32(diagnostic.reportedAlways);
        int32(
            diagnostic.countOverride.value_or(static_cast<std::int32_t>(diagnostic.texts.size())));
        for (const std::string& text : diagnostic.texts) {
            layout2Text(text, diagnostic.nulTerminated);
        }
        return int32(diagnostic.listCount);
    }
    layout2Text(diagnostic.texts.empty() ? std::string_view() : diagnostic.texts.front(),
                diagnostic.nulTerminated);
    return *this;
}

ErrorFileWriter& ErrorFileWriter::layout2FileName(std::string_view path, bool nulTerminated) {
    int32(1);
    layout2Text(path, nulTerminated);
    return *this;
}

void ErrorFileWriter::layout2Text(std::string_view text, bool nulTerminated) {
    if (!nulTerminated) {
        string(text);
        return;
    }
    // The length counts the terminating zero; for example "ab" gives 03 00 00 00 61 62 00.
    int32(static_cast<std::int32_t>(text.size() + 1));
    raw(text);
    byte(0);
}

bool ErrorFileWriter::save(const std::string& path) const {
    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    stream.write(m_bytes.data(), static_cast<std::streamsize>(m_bytes.size()));
    stream.close();
    // False when the file could not be opened, written or closed, since each of these sets the
    // stream's failbit.
    return !stream.fail();
}

ErrorFileLocationPtr errorFileLocation(const ErrorFileName& file, std::int32_t line,
                                       std::int32_t column) {
    // Each call makes a new object, so two calls with the same arguments give two separate
    // location entries in the writer.
    auto location = std::make_shared<ErrorFileLocation>();
    location->file = file;
    location->line = line;
    location->column = column;
    return location;
}
