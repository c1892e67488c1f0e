#include "anlsrslt/InputFileList.h"

#include "app/C_OrphanFileHandler.h"

std::vector<P_InputFile> inputFilesOf(const C_OrphanFileHandler& files) {
    std::vector<P_InputFile> inputs;
    // Room for the cross-module analysis file that a read may append.
    inputs.reserve(files.size() + 1);
    for (const C_OrphanFileEntry& entry : files) {
        inputs.push_back(P_InputFile{entry.outputDirectory, entry.file});
    }
    return inputs;
}
