/*
 * Holds the run's cross-module analysis file and its directory in two function-local statics with
 * plain getters and setters. It also builds the input entry for that file from the command-line
 * option.
 */
#include "anlsrslt/CrossModuleAnalysisFile.h"

#include <utility>

#include "app/C_CmdArgs.h"
#include "app/C_OptionAccessors.h"
#include "app/C_OptionFilename.h"
#include "app/C_Options.h"
#include "app/U_FilenameConversions.h"
#include "util/U_Path.h"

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

bool appendCrossModuleAnalysisInput(const C_CmdArgs& args, std::vector<P_InputFile>& inputs) {
    // The options object may be unset; it is checked before it is dereferenced.
    if (!args.options().isSet()) {
        return false;
    }
    const C_OptionFilename& crossModuleFile = optionOf_crossmoduleanalysisfile(*args.options());
    if (!crossModuleFile.isSet() || crossModuleFile.value().empty()) {
        return false;
    }
    // The option's value gets '/' separators before it is converted from the internal path form.
    const U_Filename file = fromInternalPath(U_Path::toSlashes(crossModuleFile.value()));
    // The output directory is taken from the converted file's text; the entry is then moved into
    // inputs.
    P_InputFile entry{U_Path::dirName(file.toString()), file};
    setCrossModuleAnalysisDirectory(entry.outputDirectory);
    inputs.push_back(std::move(entry));
    return true;
}
