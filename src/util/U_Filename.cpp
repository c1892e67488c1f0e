/*
 * Builds file identities from texts interned as given; only fromPath computes a canonical full
 * path and keeps the caller's spelling.
 */
#include "util/U_Filename.h"

#include "util/U_Path.h"

U_Filename::U_Filename(const std::string& fullPath, const std::string& givenName)
    : m_fullPath(fullPath), m_givenName(givenName) {}

U_Filename::U_Filename(const Handle& fullPath, const Handle& givenName)
    : m_fullPath(fullPath), m_givenName(givenName) {}

U_Filename U_Filename::fromPath(const std::string& path) {
    return U_Filename(U_Path::canonicalPath(path), path);
}
