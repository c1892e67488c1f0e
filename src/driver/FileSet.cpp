/*
 * Keeps the listed files in first-added order in a vector, with a hash set of views on the same
 * texts for the duplicate checks. collectIncludedFiles fills it from the include iterator.
 */
#include "driver/FileSet.h"

#include <cstdint>

#include "driver/ModelAccess.h"
#include "driver/TrueCasePath.h"

bool FileSet::insert(const char* path) {
    if (path == nullptr || contains(path)) {
        return false;
    }
    m_order.push_back(path);
    // If the hash-set insert throws, the vector entry is taken back, so both containers keep the
    // same members.
    try {
        m_members.insert(std::string_view(path));
    } catch (...) {
        m_order.pop_back();
        throw;
    }
    return true;
}

bool FileSet::contains(std::string_view path) const {
    return m_members.count(path) != 0;
}

FileSet& fileSet() {
    static FileSet files;
    return files;
}

void collectIncludedFiles() {
    FileSet& files = fileSet();
    std::int32_t id = getFirstInclude();
    if (isIncludeAtEnd(id)) {
        releaseIncludeIterator(id);
        return;
    }
    for (; !isIncludeAtEnd(id); getNextInclude(id)) {
        P_IncludeRelation* relation = getCurrentInclude(id);
        files.insert(trueCasePath(P_getIncludingFile(relation)));
        files.insert(trueCasePath(P_getIncludedFile(relation)));
    }
}
