#include "driver/PrimaryInputFile.h"

#include "app/QL_TextConversion.h"
#include "driver/FilePathKey.h"
#include "driver/TrueCasePath.h"

std::string& primaryInputFile() {
    static std::string path;
    return path;
}

QString primaryInputFileKey() {
    const std::string& path = primaryInputFile();
    if (path.empty()) {
        return QString();
    }
    // The driver recorded the path in the current encoding; every other file
    // key is made from a path in the internal encoding.
    const std::string internalPath = toInternalEncoding(path);
    return filePathKey(trueCasePath(internalPath.c_str()));
}
