#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "CorpusShape.h"
#include "ProjectModel.h"

// Line counts of the record files written, by kind.
struct LineCounts {
    std::uint64_t includes = 0;                 // "<R>I"
    std::uint64_t defines = 0;                  // "<DEFINE>"
    std::array<std::uint64_t, 26> relations{};  // "<R>B", "<R>C" ... by kind letter
    std::uint64_t externVariables = 0;          // "<EXTV>"
    std::uint64_t metrics = 0;                  // "<S>", markers included
    std::uint64_t bytes = 0;

    std::uint64_t lines() const;
    LineCounts& operator+=(const LineCounts& other);
};

// Writes the record files of a project as the analyser writes them: each
// source's file repeats the include lines and declarations of every header
// the source includes (directly or not, each header once), then holds the
// source's own definitions, parameters, local variables, relations and
// external-variable records, and ends with the metrics of the file, its
// functions and the classes it implements.
class RecordWriter {
public:
    // Renders the header blocks once; project and shape must outlive the writer.
    RecordWriter(const Project& project, const CorpusShape& shape);
    RecordWriter(const RecordWriter&) = delete;
    RecordWriter& operator=(const RecordWriter&) = delete;

    // The record file text of the source with the given index, replacing
    // out's content; the lines are added to counts. Depends only on the
    // project, the shape and the index.
    void recordFile(int source, std::string& out, LineCounts& counts);

private:
    struct Visible;
    struct Block {
        std::string text;
        LineCounts counts;
    };

    void includeHeader(int header, std::vector<char>& seen, std::string& out, LineCounts& counts,
                       Visible& visible) const;

    const Project& m_project;
    const CorpusShape& m_shape;
    std::vector<Block> m_blocks;  // the DEFINE and "B" lines of each header
};
