/*
 * Reads one blank-delimited word into the token's target and encodes it there in place.
 */
#include "util/U_QualifiedNameToken.h"

#include "util/U_QualifiedNameEncoding.h"

std::istream& operator>>(std::istream& stream, U_QualifiedNameToken token) {
    std::string& name = *token.m_target;
    if (stream >> name) {
        encodeQualifiedName(name);
    } else {
        // A failed read leaves the target empty, whatever it held before.
        name.clear();
    }
    return stream;
}
