/*
 * Turns separators into slashes, then pairs the absolute long path with that path.
 */
#include "app/U_FilenameConversions.h"

#include "app/C_FilePaths.h"

U_Filename fromInternalPath(std::string path) {
    path = toSlashes(path);
    return U_Filename(longAbsolutePath(path), path);
}
