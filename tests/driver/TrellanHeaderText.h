#pragma once

#include <string>

// The header and the Metrics section of the Trellan data of a run that lists
// fileCount files, up to the title "Files", with the generation date masked
// ("MM/dd/yy").
inline std::string trellanHeaderText(int fileCount) {
    return "ZEC data\t1.0\n"
           "project\twhatever\n"
           "compiler\twhatever\n"
           "os\twindows\n"
           "generated-at\tMM/dd/yy\n"
           "numFiles\t" +
           std::to_string(fileCount) +
           "\n"
           "\n"
           "Metrics\n"
           "cyclomatic complexity\n"
           "lines of code\n"
           "\n";
}
