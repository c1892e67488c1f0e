#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "BenchEnvironment.h"
#include "messages/M_MessageCatalogue.h"

// A scratch directory of the benchmark named bench (makeBenchDirectory)
// holding the message file zec.msg with the text messages, entered
// (enterBenchDirectory), with the message catalogue built from it. Returns
// the directory, for the benchmark to remove at its end.
inline std::filesystem::path enterBenchCatalogue(const std::string& bench,
                                                 const std::string& messages) {
    std::filesystem::path directory = makeBenchDirectory(bench);
    std::ofstream(directory / "zec.msg") << messages;
    enterBenchDirectory(directory.string());
    messageDefinition(0);  // builds the catalogue
    return directory;
}
