/*
 * Reads a binary error file whole into lists of diagnostics and suppression records. create sets
 * the primary file, then opens the error file, and turns any exception into a null handle. open
 * reads the format id and picks layout 2 or 3 from it. It then reads the header word and calls
 * getNextMessage until the file ends, one record each time. Layout 3 records start with a tag
 * byte; sub-diagnostics nest through message-list parameters, which call back into
 * readDiagnosticBody. Layout 2 has file-name records that set the current file for the diagnostics
 * that follow.
 */
#include "messages/M_ErrorFileInput.h"

#include <iostream>
#include <stdexcept>

#include "app/C_FilePaths.h"
#include "app/C_ProductEnvironment.h"
#include "app/C_ResultFileNames.h"
#include "app/QL_TextConversion.h"
#include "app/U_FilenameConversions.h"
#include "messages/M_ErrorFileException.h"
#include "messages/R_CompoundReaders.h"
#include "messages/R_ReadingException.h"

namespace {

bool isLayout2(std::uint32_t formatId) {
    return formatId == 0x7700 || formatId == 0x7800 || formatId == 0x7900;
}

bool isLayout3(std::uint32_t formatId) {
    return formatId == 0x8100 || formatId == 0x8200;
}

// A location that a record needs set (a diagnostic's, a range begin); an
// unset one comes only from a back-reference to an empty slot.
const U_Location& required(const U_Location& location) {
    if (!location.isSet()) {
        throw R_ReadingException();
    }
    return location;
}

}  // namespace

// setSourceFile must come before open, since layout-2 locations are built from the primary and
// current files it sets.
U_RefPtr<M_ErrorFileInput> M_ErrorFileInput::create(const std::string& sourcePath,
                                                    const std::string& errorFilePath) {
    U_RefPtr<M_ErrorFileInput> input(new M_ErrorFileInput());
    try {
        input->setSourceFile(sourcePath);
        input->open(errorFilePath);
    } catch (...) {
        return U_RefPtr<M_ErrorFileInput>();
    }
    return input;
}

U_RefPtr<M_ErrorFileInput> M_ErrorFileInput::createInDirectory(const std::string& sourcePath,
                                                               const std::string& directory) {
    return create(sourcePath, errorFileName(directory, sourcePath));
}

U_RefPtr<M_ErrorFileInput> M_ErrorFileInput::createForSource(const std::string& sourcePath) {
    return createInDirectory(sourcePath, currentOutputDirectory());
}

U_RefPtr<M_ErrorFileInput> M_ErrorFileInput::createFromPath(const std::string& path) {
    return create(path, path);
}

M_ErrorFileInput::~M_ErrorFileInput() {
    m_file.reset();
    m_suppressionRecords.clear();
    m_diagnostics.clear();
}

void M_ErrorFileInput::setSourceFile(const std::string& sourcePath) {
    // The current file starts as the primary file, so layout-2 diagnostics before any file-name
    // record belong to the source itself.
    m_primaryFile = fromInternalPath(toSlashes(sourcePath));
    m_currentFile = m_primaryFile;
}

void M_ErrorFileInput::open(const std::string& errorFilePath) {
    const std::string name = fromInternalEncoding(errorFilePath);
    m_file = std::make_unique<R_BinaryFile>(name);
    if (!m_file->open()) {
        throw M_BadFileOpenException(name);
    }
    // If reading the id fails at the end of the file, the file was empty or too short for an id.
    // The object then keeps layout 5, format id 0 and no records. A failure anywhere else counts
    // as an open failure.
    std::int32_t formatId = 0;
    try {
        formatId = m_file->readInt32();
    } catch (const R_ReadingException&) {
        if (m_file->atEnd()) {
            return;
        }
        throw M_BadFileOpenException(name);
    }
    m_formatId = static_cast<std::uint32_t>(formatId);
    if (isLayout2(m_formatId)) {
        m_layout = 2;
    } else if (isLayout3(m_formatId)) {
        m_layout = 3;
    } else {
        std::cerr << "Unknown error file format: id=" << errorFileHex(m_formatId) << "\n";
        throw M_BadErrorFileVersion(m_formatId);
    }
    // This read is outside the try. A file that ends right after the id throws here, and create
    // turns that into a null handle.
    m_headerWord = static_cast<std::uint32_t>(m_file->readInt32());
    try {
        while (!m_file->atEnd()) {
            getNextMessage();
        }
    } catch (const R_ReadingException& exception) {
        std::cerr << "caught a R_ReadingException in getNextMessage().\n"
                  << "  reason: " << exception.what() << "\n";
        // The exception is rethrown after the report, so create discards the object and any
        // records already read.
        throw;
    }
    // Everything is read: the bytes are no longer needed, the id tables stay.
    m_file->close();
}

void M_ErrorFileInput::getNextMessage() {
    if (m_layout == 3) {
        // Tags 1, 2 and 4 are read; any other byte, 3 included, is refused.
        switch (m_file->readByte()) {
            case 1:
                readResetRecord();
                return;
            case 2:
                m_diagnostics.push_back(readDiagnosticBody());
                return;
            case 4:
                m_suppressionRecords.push_back(readSuppressionBody());
                return;
            default:
                throw M_BadInfoTypeException();
        }
    }
    // Layout-2 records have no tag byte. Their record type is read inside readLayout2Diagnostic.
    m_diagnostics.push_back(readLayout2Diagnostic());
}

void M_ErrorFileInput::readResetRecord() {
    // The back-reference tables are cleared first. Then count bytes are skipped, and a count of
    // zero or less skips nothing.
    m_file->clearTables();
    const std::int32_t count = m_file->readInt32();
    if (count > 0) {
        m_file->skip(static_cast<std::size_t>(count));
    }
}

U_RefPtr<M_Diagnostic> M_ErrorFileInput::readDiagnosticBody() {
    // The level is held for the whole body. That includes the sub-diagnostics that addParameters
    // reads by calling back into this method.
    R_NestingLevel level(*m_file);
    const U_Location location = readLocation(*m_file);
    const auto messageNumber = static_cast<std::uint32_t>(m_file->readInt32());
    const std::int32_t flags = m_file->readInt32();
    const std::int32_t reportedAlways = m_file->readInt32();
    U_RefPtr<M_Diagnostic> diagnostic(new M_Diagnostic(messageNumber, required(location)));
    diagnostic->setHiddenByPragma((flags & 1) != 0);
    diagnostic->setHiddenByUser((flags & 2) != 0);
    diagnostic->setReportedAlways(reportedAlways != 0);
    addParameters(*diagnostic);
    return diagnostic;
}

void M_ErrorFileInput::addParameters(M_Diagnostic& diagnostic) {
    // A parameter count of zero or less adds no parameters.
    for (std::int32_t n = m_file->readInt32(); n > 0; --n) {
        switch (m_file->readByte()) {
            // Tag 1 is one string, tag 2 a string list, and tag 4 a list of nested diagnostic
            // bodies. Any other tag adds nothing and reads no further bytes for that parameter.
            case 1:
                diagnostic.addParam(m_file->readString());
                break;
            case 2: {
                const std::int32_t count = m_file->readInt32();
                if (count < 0) {
                    // Outside the format, and refused without a report.
                    throw std::length_error("negative string-list count");
                }
                // Nothing is reserved from the count: a count beyond the
                // file fails at its end.
                std::vector<std::string> values;
                for (std::int32_t i = 0; i < count; ++i) {
                    values.push_back(m_file->readString());
                }
                diagnostic.addParam(values);
                break;
            }
            case 4: {
                const std::int32_t count = m_file->readInt32();
                std::vector<U_RefPtr<M_Diagnostic>> subDiagnostics;
                // A negative count gives an empty message list. Nesting depth follows the file,
                // one call level per level of nesting.
                for (std::int32_t i = 0; i < count; ++i) {
                    subDiagnostics.push_back(readDiagnosticBody());
                }
                diagnostic.addParam(subDiagnostics);
                break;
            }
            default:
                break;
        }
    }
}

U_RefPtr<M_SuppressionRecord> M_ErrorFileInput::readSuppressionBody() {
    R_NestingLevel level(*m_file);
    // The fields are read in file order: the kind byte, the location, the text, the range count
    // and its pairs of strings, one byte that is dropped, the range begin, a presence byte, and
    // the range end.
    const std::uint8_t kind = m_file->readByte();
    const U_Location location = readLocation(*m_file);
    const std::string text = m_file->readString();
    const auto count = static_cast<std::uint32_t>(m_file->readInt32());
    M_SuppressionRecord::MessageRanges ranges;
    for (std::uint32_t i = 0; i < count; ++i) {
        // The first string is read into its own variable so that the two strings of a pair are
        // taken in file order. The evaluation order of function arguments is unspecified.
        std::string first = m_file->readString();
        ranges.emplace_back(std::move(first), m_file->readString());
    }
    m_file->readByte();
    const U_Location rangeBegin = readLocation(*m_file);
    U_Location rangeEnd;
    // A nonzero byte means a range end follows; otherwise rangeEnd stays unset.
    if (m_file->readByte() != 0) {
        rangeEnd = readLocation(*m_file);
    }
    // Only the range begin must be set; the record's own location may be unset.
    return new M_SuppressionRecord(kind, location, text, ranges, required(rangeBegin), rangeEnd);
}

std::string M_ErrorFileInput::readLayout2Text() {
    std::string text = m_file->readString();
    // At most one trailing NUL is removed: "ab\0" gives "ab", and "ab\0\0" gives "ab\0".
    if (!text.empty() && text.back() == '\0') {
        text.pop_back();
    }
    return text;
}

void M_ErrorFileInput::readFileNameRecord() {
    const std::string path = readLayout2Text();
    auto known = m_layout2Files.find(path);
    if (known == m_layout2Files.end()) {
        // A path met for the first time is converted to the internal encoding and slashes, then
        // made a filename. Later records with the same raw text reuse the entry.
        known =
            m_layout2Files
                .emplace(path, fromInternalPath(toSlashes(toInternalEncoding(path))))
                .first;
    }
    m_currentFile = known->second;
}

U_RefPtr<M_Diagnostic> M_ErrorFileInput::readLayout2Diagnostic() {
    // A file-name record only changes the current file; the record after it
    // belongs to the same step, so a file cannot end with one.
    std::int32_t recordType = m_file->readInt32();
    // Any number of file-name records may come before a diagnostic; the last of them sets the
    // current file.
    while (recordType == 1) {
        readFileNameRecord();
        recordType = m_file->readInt32();
    }
    switch (recordType) {
        case 0:
            return readPlainDiagnostic();
        case 2:
            return readFlaggedDiagnostic();
        case 3:
            return readParameterDiagnostic();
        default:
            throw M_BadInfoTypeException();
    }
}

U_RefPtr<M_Diagnostic> M_ErrorFileInput::readLayout2Head() {
    const std::int32_t line = m_file->readInt32();
    const std::int32_t includeLine = m_file->readInt32();
    const std::int32_t columnMinusOne = m_file->readInt32();
    const auto messageNumber = static_cast<std::uint32_t>(m_file->readInt32());
    // The column is taken as layout 3 takes columns, computed without
    // overflow.
    const auto column = static_cast<std::int32_t>(static_cast<std::uint32_t>(columnMinusOne) + 1U);
    U_Location location;
    // An include line of -1 means the diagnostic is directly in the current file. Any other value
    // places it in the current file as included from the primary file at that line, column 0.
    if (includeLine == -1) {
        location = U_Location::create(m_currentFile, line, column);
    } else {
        const U_Location include = U_Location::create(m_primaryFile, includeLine, 0);
        location = U_Location::create(include, m_currentFile, line, column);
    }
    return new M_Diagnostic(messageNumber, location);
}

void M_ErrorFileInput::setLayout2Flags(M_Diagnostic& diagnostic, std::int32_t flags) {
    diagnostic.setHiddenByPragma((flags & 1) != 0);
    diagnostic.setHiddenByUser((flags & 2) != 0);
    diagnostic.setHidden((flags & 3) != 0);
}

U_RefPtr<M_Diagnostic> M_ErrorFileInput::readPlainDiagnostic() {
    U_RefPtr<M_Diagnostic> diagnostic = readLayout2Head();
    const std::string text = readLayout2Text();
    // An empty text adds no parameter, so the diagnostic has #params=0.
    if (!text.empty()) {
        diagnostic->addParam(text);
    }
    return diagnostic;
}

U_RefPtr<M_Diagnostic> M_ErrorFileInput::readFlaggedDiagnostic() {
    U_RefPtr<M_Diagnostic> diagnostic = readLayout2Head();
    const std::int32_t flags = m_file->readInt32();
    const std::string text = readLayout2Text();
    if (!text.empty()) {
        diagnostic->addParam(text);
    }
    setLayout2Flags(*diagnostic, flags);
    return diagnostic;
}

U_RefPtr<M_Diagnostic> M_ErrorFileInput::readParameterDiagnostic() {
    U_RefPtr<M_Diagnostic> diagnostic = readLayout2Head();
    const std::int32_t flags = m_file->readInt32();
    const std::int32_t reportedAlways = m_file->readInt32();
    for (std::int32_t n = m_file->readInt32(); n > 0; --n) {
        diagnostic->addParam(readLayout2Text());
    }
    // The string-list count that follows the parameters must be 0.
    if (m_file->readInt32() != 0) {
        throw M_HasListParameterException();
    }
    setLayout2Flags(*diagnostic, flags);
    // Only bit 0 counts here, whereas layout 3 treats any nonzero value as reported always.
    diagnostic->setReportedAlways((reportedAlways & 1) != 0);
    return diagnostic;
}
