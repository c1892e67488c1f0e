#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "messages/M_Diagnostic.h"
#include "messages/M_SuppressionRecord.h"
#include "messages/R_BinaryFile.h"
#include "util/U_Filename.h"
#include "util/U_Ref.h"

// The contents of one binary error file: its diagnostics and suppression
// records in file order. The file is read whole when the object is created,
// or not at all: a file that cannot be read gives no object (create returns
// a null handle) and none of its records. Held through
// U_RefPtr<M_ErrorFileInput>; never changes after creation.
//
// Two record layouts are read, chosen by the format id of the header: layout
// 2 (ids 0x7700, 0x7800, 0x7900) and layout 3 (ids 0x8100, 0x8200).
class M_ErrorFileInput : public U_Ref {
public:
    using DiagnosticIterator = const U_RefPtr<M_Diagnostic>*;
    using SuppressionRecordIterator = const U_RefPtr<M_SuppressionRecord>*;

    // Reads the error file at errorFilePath for the source at sourcePath (both
    // in the internal encoding). Returns the object holding everything the
    // file holds, or a null handle when the file cannot be opened or read or
    // is malformed. An empty file, or one too short for a format id, gives an
    // object without records. Standard error gets "Unknown error file format:
    // id=" and the id in hexadecimal for an unknown format id, and the lines
    // "caught a R_ReadingException in getNextMessage()." and "  reason: "
    // with the exception's text when a record cannot be read; nothing
    // otherwise. Throws nothing.
    static U_RefPtr<M_ErrorFileInput> create(const std::string& sourcePath,
                                             const std::string& errorFilePath);
    // create with the error file errorFileName(directory, sourcePath).
    static U_RefPtr<M_ErrorFileInput> createInDirectory(const std::string& sourcePath,
                                                        const std::string& directory);
    // createInDirectory in the current output directory.
    static U_RefPtr<M_ErrorFileInput> createForSource(const std::string& sourcePath);
    // create with path as both source and error file.
    static U_RefPtr<M_ErrorFileInput> createFromPath(const std::string& path);

    M_ErrorFileInput(const M_ErrorFileInput&) = delete;
    M_ErrorFileInput& operator=(const M_ErrorFileInput&) = delete;
    ~M_ErrorFileInput() override;

    // The diagnostics in file order; valid while the object lives.
    DiagnosticIterator diagnosticsBegin() const { return m_diagnostics.data(); }
    DiagnosticIterator diagnosticsEnd() const {
        return m_diagnostics.data() + m_diagnostics.size();
    }
    // The suppression records in file order (layout 3 only).
    SuppressionRecordIterator suppressionRecordsBegin() const {
        return m_suppressionRecords.data();
    }
    SuppressionRecordIterator suppressionRecordsEnd() const {
        return m_suppressionRecords.data() + m_suppressionRecords.size();
    }

    // 2 or 3; 5 for a file without format id.
    std::uint32_t layout() const { return m_layout; }
    // The format id; 0 for a file without one.
    std::uint32_t formatId() const { return m_formatId; }
    // The second int32 of the header, as read; nothing interprets it.
    std::uint32_t headerWord() const { return m_headerWord; }

    // Makes the file of sourcePath (canonical, in the internal encoding) the
    // primary and the current file.
    void setSourceFile(const std::string& sourcePath);

private:
    M_ErrorFileInput() = default;

    void open(const std::string& errorFilePath);
    void getNextMessage();

    // Layout 3.
    void readResetRecord();
    U_RefPtr<M_Diagnostic> readDiagnosticBody();
    void addParameters(M_Diagnostic& diagnostic);
    U_RefPtr<M_SuppressionRecord> readSuppressionBody();

    // Layout 2.
    std::string readLayout2Text();
    void readFileNameRecord();
    U_RefPtr<M_Diagnostic> readLayout2Diagnostic();
    // Line, include line, column minus one and message number, made into a
    // diagnostic at its location.
    U_RefPtr<M_Diagnostic> readLayout2Head();
    // Hidden by pragma (bit 0), by user (bit 1), hidden (either).
    static void setLayout2Flags(M_Diagnostic& diagnostic, std::int32_t flags);
    U_RefPtr<M_Diagnostic> readPlainDiagnostic();
    U_RefPtr<M_Diagnostic> readFlaggedDiagnostic();
    U_RefPtr<M_Diagnostic> readParameterDiagnostic();

    std::unique_ptr<R_BinaryFile> m_file;
    U_Filename m_currentFile;
    U_Filename m_primaryFile;
    std::uint32_t m_headerWord = 0;
    std::uint32_t m_layout = 5;
    std::vector<U_RefPtr<M_Diagnostic>> m_diagnostics;
    std::vector<U_RefPtr<M_SuppressionRecord>> m_suppressionRecords;
    std::uint32_t m_formatId = 0;
    // Layout 2: the file of each path text met, so that a path named again
    // is not converted and made canonical again.
    std::unordered_map<std::string, U_Filename> m_layout2Files;
};
