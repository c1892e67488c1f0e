/*
 * Builds the path of a source file's error or record file: the source's base name, joined to the
 * output directory, with an extension added.
 */
#include "app/C_ResultFileNames.h"

#include "app/C_FilePaths.h"

U_String errorFileName(const U_String& directory, const U_String& source) {
    return addExtension(joinPath(directory, baseName(source)), "err");
}

U_String metricsFileName(const U_String& directory, const U_String& source) {
    return addExtension(joinPath(directory, baseName(source)), "met");
}
