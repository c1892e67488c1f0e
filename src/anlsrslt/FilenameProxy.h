#pragma once

#include <cstddef>
#include <cstdint>

#include "util/U_Filename.h"
#include "util/U_Ref.h"

// The one shared object that stands for a file in the model. Every model
// object that names a file (a define, a location, a source, an include
// relation, a metric entity) holds a U_RefPtr<FilenameProxy> instead of a file
// name of its own, so that the post-analysis interface hands out the same
// name pointer for the same file everywhere and files compare by pointer.
//
// Proxies live in a process-wide cache (a function-local static, created on
// first use): one proxy per canonical path, which the cache keeps counted
// until the process ends. A proxy never changes. Held through U_RefPtr only.
// Not locked: one thread only.
class FilenameProxy : public U_Ref {
public:
    FilenameProxy(const FilenameProxy&) = delete;
    FilenameProxy& operator=(const FilenameProxy&) = delete;
    ~FilenameProxy() override;

    // The proxy of file, made and cached on the first request for its
    // canonical path; always set. Two spellings of one file (letter case,
    // relative and absolute) give the same proxy, whose name is the canonical
    // path as first stored. Throws std::bad_alloc.
    static U_RefPtr<FilenameProxy> get(const U_Filename& file);

    // The canonical full path (internal encoding), interned with internName:
    // the same pointer for the same file, for the whole run.
    const char* getNameId() const { return m_nameId; }
    // The file's identity as the proxy was first made from.
    const U_Filename& getFilename() const { return m_file; }
    // Where the file stands in the order of U_Filename (the first interning
    // of its full path), kept at hand: the define sets compare files by it
    // on every insertion.
    std::uint64_t fileOrder() const { return m_fileOrder; }

    // Number of proxies made so far (for tests and statistics).
    static std::size_t cachedCount();

private:
    explicit FilenameProxy(const U_Filename& file);

    U_Filename m_file;
    const char* m_nameId;
    std::uint64_t m_fileOrder;
};

// Order of proxy handles by their name pointer, made reproducible: the order
// in which the names were first interned (U_InternedNameLess) stands in for
// the order of the pointers. Unset handles come first.
struct FilenameProxyLess {
    bool operator()(const U_RefPtr<FilenameProxy>& a, const U_RefPtr<FilenameProxy>& b) const;
};

// The name pointer of a handle (getNameId); null for an unset handle.
const char* nameIdOf(const U_RefPtr<FilenameProxy>& proxy);

// A copy of the handle's file identity; an unset U_Filename for an unset
// handle.
U_Filename filenameOf(const U_RefPtr<FilenameProxy>& proxy);
