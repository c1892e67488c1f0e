#pragma once

#include <cstdint>

#include "util/U_Ref.h"

class FilenameProxy;

// The handle of one source of a run, as the source callbacks receive it: the
// source's 1-based position in the run, the number of sources of the run (the
// cross-module analysis file included) and the shared proxy of its file.
// Reference counted (U_Ref): held by U_RefPtr<P_Source>; the source reader
// keeps every handle it gives to a callback until the process ends, so a
// P_Source* seen by a callback stays valid for the whole run. Immutable once
// made; copying copies the three fields (the proxy counted).
class P_Source : public U_Ref {
public:
    // file must be set.
    P_Source(std::uint32_t index, std::uint32_t total, U_RefPtr<FilenameProxy> file);
    P_Source(const P_Source& other);
    P_Source& operator=(const P_Source& other);
    // Releases the proxy.
    ~P_Source() override;

    std::uint32_t index() const { return m_index; }
    std::uint32_t total() const { return m_total; }
    // A counted copy of the file's proxy.
    U_RefPtr<FilenameProxy> file() const;

private:
    std::uint32_t m_index;
    std::uint32_t m_total;
    U_RefPtr<FilenameProxy> m_file;
};
