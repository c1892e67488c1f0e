#include "anlsrslt/CrossModuleAnalysisFile.h"

namespace {

U_Filename& recordedFile() {
    static U_Filename file;
    return file;
}

std::string& recordedDirectory() {
    static std::string directory;
    return directory;
}

}  // namespace

const U_Filename& crossModuleAnalysisFile() {
    return recordedFile();
}

void setCrossModuleAnalysisFile(const U_Filename& file) {
    recordedFile() = file;
}

const std::string& crossModuleAnalysisDirectory() {
    return recordedDirectory();
}

void setCrossModuleAnalysisDirectory(const std::string& directory) {
    recordedDirectory() = directory;
}
