#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A writer of binary error files, for test data and benchmarks: the analyser's
// side of the format that M_ErrorFileInput reads. It builds the whole file in
// memory (bytes()); nothing here touches the file system except save().
//
// Layout 3 values are described by the plain structures below. The writer
// gives every file name, identifier and location an id of its block the first
// time it writes it and a back-reference afterwards: file names by their two
// texts, identifiers by their text, locations by the identity of their
// ErrorFileLocation object (share one object to get a back-reference). Ids
// follow the order in which they are written, an outer location before the
// locations nested in its body, as the format asks.
//
// Defects on request: the force*Id calls make the next new entry of a table
// carry any id (negative, or skipping slots), the count overrides write a
// count that differs from the elements written, the raw calls write any bytes,
// and cut() gives the file cut short at an offset.

struct ErrorFileName {
    std::string fullPath;
    std::string givenName;
};

struct ErrorFileLocation;
using ErrorFileLocationPtr = std::shared_ptr<const ErrorFileLocation>;

// One step of a macro history: where it is and the macro's name.
struct ErrorFileMacroStep {
    ErrorFileLocationPtr location;
    std::string macro;
};

// A layout-3 location. The parts that are set are written; bits in
// extraPartBits are or-ed into the parts byte as they are (the reader ignores
// bits above 3).
struct ErrorFileLocation {
    ErrorFileName file;
    std::int32_t line = 0;
    std::int32_t column = 0;
    ErrorFileLocationPtr include{};
    std::vector<ErrorFileMacroStep> macroHistory{};
    std::optional<std::pair<ErrorFileName, std::int32_t>> hl{};
    ErrorFileLocationPtr instantiatedFrom{};
    std::string entityText{};
    std::uint8_t extraPartBits = 0;
    // Non-zero values for the has-next bytes of the macro history (any
    // non-zero value continues the chain).
    std::uint8_t hasNextValue = 1;
};

struct ErrorFileDiagnostic;

// A layout-3 parameter: kind 1 writes text, kind 2 texts, kind 4
// diagnostics; any other kind writes its kind byte alone. countOverride
// replaces the element count that is written (not the elements). The
// diagnostics are a list, not a vector: a compiler may instantiate a default
// member initializer as soon as its class is complete, and an empty vector
// needs the size of ErrorFileDiagnostic, which is not complete yet here.
struct ErrorFileParameter {
    std::uint8_t kind = 1;
    std::string text{};
    std::vector<std::string> texts{};
    std::list<ErrorFileDiagnostic> diagnostics{};
    std::optional<std::int32_t> countOverride{};
};

// A layout-3 diagnostic body.
struct ErrorFileDiagnostic {
    ErrorFileLocationPtr location{};
    std::int32_t message = 0;
    std::int32_t flags = 0;
    std::int32_t reportedAlways = 0;
    std::vector<ErrorFileParameter> parameters{};
    std::optional<std::int32_t> countOverride{};
};

// A layout-3 suppression body; rangeEnd null writes a has-range-end byte 0.
struct ErrorFileSuppression {
    std::uint8_t kind = 1;
    ErrorFileLocationPtr location{};
    std::string text{};
    std::vector<std::pair<std::string, std::string>> ranges{};
    std::optional<std::int32_t> countOverride{};
    std::uint8_t unusedByte = 0;
    ErrorFileLocationPtr rangeBegin{};
    ErrorFileLocationPtr rangeEnd{};
};

// A layout-2 diagnostic record of type 0, 1 (never: see fileName), 2 or 3.
// Types 0 and 2 write texts[0] (or an empty text when there is none); type 3
// writes all texts, then listCount. Texts are followed by a NUL counted in
// their length unless nulTerminated is false.
struct ErrorFileLayout2Diagnostic {
    std::int32_t recordType = 0;
    std::int32_t line = 0;
    std::int32_t includeLine = -1;
    std::int32_t columnMinusOne = 0;
    std::int32_t message = 0;
    std::int32_t flags = 0;
    std::int32_t reportedAlways = 0;
    std::vector<std::string> texts{};
    std::int32_t listCount = 0;
    std::optional<std::int32_t> countOverride{};
    bool nulTerminated = true;
};

class ErrorFileWriter {
public:
    // Writes the 8-byte header: format id and header word.
    explicit ErrorFileWriter(std::int32_t formatId = 0x8200, std::int32_t headerWord = 0);
    // A writer without header (for raw files).
    static ErrorFileWriter headerless();

    ErrorFileWriter(const ErrorFileWriter&) = delete;
    ErrorFileWriter& operator=(const ErrorFileWriter&) = delete;
    ErrorFileWriter(ErrorFileWriter&&) = default;
    ErrorFileWriter& operator=(ErrorFileWriter&&) = default;

    // Raw values, little-endian.
    ErrorFileWriter& byte(std::uint8_t value);
    ErrorFileWriter& int32(std::int32_t value);
    // int32 length, then the bytes.
    ErrorFileWriter& string(std::string_view text);
    ErrorFileWriter& raw(std::string_view bytes);

    // Layout 3 records.
    ErrorFileWriter& diagnostic(const ErrorFileDiagnostic& diagnostic);
    ErrorFileWriter& suppression(const ErrorFileSuppression& suppression);
    // Tag 1 with skipCount and that many payload bytes (none when not
    // positive); empties the writer's id tables as the reader's.
    ErrorFileWriter& reset(std::int32_t skipCount = 0);

    // Layout 3 values alone (inside records built with the raw calls).
    ErrorFileWriter& location(const ErrorFileLocationPtr& location);
    ErrorFileWriter& fileName(const ErrorFileName& file);
    ErrorFileWriter& identifier(const std::string& text);

    // The next new entry of a table is written with this id instead of its
    // own. The location numbering goes on after the larger of the two.
    ErrorFileWriter& forceNextLocationId(std::int32_t id);
    ErrorFileWriter& forceNextFileId(std::int32_t id);
    ErrorFileWriter& forceNextIdentifierId(std::int32_t id);

    // Layout 2 records.
    ErrorFileWriter& layout2(const ErrorFileLayout2Diagnostic& diagnostic);
    ErrorFileWriter& layout2FileName(std::string_view path, bool nulTerminated = true);

    const std::string& bytes() const { return m_bytes; }
    std::size_t size() const { return m_bytes.size(); }
    // The first size bytes.
    std::string cut(std::size_t size) const { return m_bytes.substr(0, size); }
    // Writes bytes() to path; false when that fails.
    bool save(const std::string& path) const;

private:
    struct Tables {
        // Keyed by the object; the held pointer keeps the address from
        // being reused while the block lasts.
        std::map<const ErrorFileLocation*, std::pair<ErrorFileLocationPtr, std::int32_t>> locations;
        std::map<std::pair<std::string, std::string>, std::int32_t> files;
        std::map<std::string, std::int32_t> identifiers;
        std::int32_t nextLocationId = 0;
    };

    void diagnosticBody(const ErrorFileDiagnostic& diagnostic);
    void layout2Text(std::string_view text, bool nulTerminated);

    std::string m_bytes;
    Tables m_tables;
    std::optional<std::int32_t> m_forcedLocationId;
    std::optional<std::int32_t> m_forcedFileId;
    std::optional<std::int32_t> m_forcedIdentifierId;
};

// A location without optional parts, shared so that writing it twice gives a
// back-reference.
ErrorFileLocationPtr errorFileLocation(const ErrorFileName& file, std::int32_t line,
                                       std::int32_t column);
