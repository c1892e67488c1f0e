#pragma once

#include <cstddef>
#include <string_view>
#include <unordered_set>
#include <vector>

// The files that the Trellan data lists: every analysed source and both
// files of every include relation, each by its true-case path
// (TrueCasePath.h). Iterated in the order in which the files were first
// added (which also fixes the file ids of the Trellan data): the order of
// object addresses that a pointer-ordered set would give cannot be
// reproduced. Not copyable; single-threaded.
class FileSet {
public:
    using const_iterator = std::vector<const char*>::const_iterator;

    FileSet() = default;
    FileSet(const FileSet&) = delete;
    FileSet& operator=(const FileSet&) = delete;

    // Adds path, a value text of trueCasePathCache (it must stay valid while
    // the set holds it), unless a path with the same text is there already.
    // Returns whether it was added. A null path is not added. Throws
    // std::bad_alloc.
    bool insert(const char* path);
    // Whether a path with this text is in the set.
    bool contains(std::string_view path) const;

    std::size_t size() const { return m_order.size(); }
    bool empty() const { return m_order.empty(); }
    // The paths in first-added order.
    const_iterator begin() const { return m_order.begin(); }
    const_iterator end() const { return m_order.end(); }

private:
    std::vector<const char*> m_order;
    std::unordered_set<std::string_view> m_members;
};

// The process-wide file set (a function-local static, created on first use,
// destroyed at exit). Filled by sourceFileHook while the sources are read and
// by collectIncludedFiles after reading.
FileSet& fileSet();

// Adds to fileSet the true-case path of the including file, then that of the
// included file, of every stored include relation, in the include store's
// order (the order the include iterator walks). Called by the Trellan writer
// after the last source. Throws std::bad_alloc.
void collectIncludedFiles();
