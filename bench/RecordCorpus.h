#pragma once

// What the record-file benchmarks share: their generated record files on
// disk with the run's argument words and size, and the two ways of reading
// them (the tagged-line reader alone, the read driver with a registration).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "anlsrslt/P_ReadDriver.h"
#include "app/C_CmdArgs.h"
#include "app/C_OrphanFileHandler.h"
#include "app/TaggedLineReader.h"
#include "util/U_Ref.h"

struct RecordCorpus {
    std::filesystem::path directory;
    std::vector<std::string> recordFiles;
    std::vector<std::string> words;  // the run's argument words
    std::uint64_t bytes = 0;
    std::uint64_t lines = 0;

    // Writes text as the record file path and counts its bytes and lines.
    void addRecordFile(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
        recordFiles.push_back(path);
        bytes += text.size();
        for (char ch : text) {
            lines += ch == '\n' ? 1 : 0;
        }
    }

    // The bytes read per iteration, and the lines, as the state's figures.
    void setFigures(benchmark::State& state) const {
        state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
        state.counters["lines"] = static_cast<double>(lines);
    }

    // Reads every record file with the tagged-line reader alone, touching
    // each record.
    void readTaggedLines() const {
        std::uint64_t checksum = 0;
        for (const std::string& path : recordFiles) {
            TaggedLineReader reader;
            reader.open(path);
            const TaggedLineReader end;
            for (; reader != end; ++reader) {
                checksum += reader.current().first.size() + reader.current().second.size();
            }
        }
        benchmark::DoNotOptimize(checksum);
    }

    // Runs the read driver of product "zec" over the words with the readers
    // that registration registers.
    void runReadDriver(int (*registration)(U_RefPtr<C_CmdArgs>&, int&)) {
        std::vector<char*> pointers;
        for (std::string& word : words) {
            pointers.push_back(word.data());
        }
        C_OrphanFileHandler files;
        U_RefPtr<C_CmdArgs> args(
            new C_CmdArgs("zec", static_cast<int>(pointers.size()), pointers.data()));
        args->processOptions(&files);
        U_RefPtr<P_ReadDriver> driver(new P_ReadDriver("1.0", registration));
        driver->setCmdArgs(args);
        benchmark::DoNotOptimize(driver->run(files));
    }
};
