// The conversions between U_Filename and path text in the internal encoding.
// They live beside the encoding-aware path operations that they use.

#include "app/C_FilePaths.h"
#include "util/U_Filename.h"

U_Filename U_Filename::fromInternalPath(std::string path) {
    path = toSlashes(path);
    return U_Filename(longAbsolutePath(path), path);
}

std::string U_Filename::toInternalString() const {
    return toString();
}

std::string U_Filename::givenPath() const {
    return givenName();
}
