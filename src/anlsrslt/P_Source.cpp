/*
 * Stores a source's position, the run's source count and its file proxy.
 */
#include "anlsrslt/P_Source.h"

#include <utility>

#include "anlsrslt/FilenameProxy.h"

P_Source::P_Source(std::uint32_t index, std::uint32_t total, U_RefPtr<FilenameProxy> file)
    : m_index(index), m_total(total), m_file(std::move(file)) {}

// The copy goes through U_Ref's copy constructor. Assignment does not assign the U_Ref base; it
// copies only the three fields.
P_Source::P_Source(const P_Source& other)
    : U_Ref(other), m_index(other.m_index), m_total(other.m_total), m_file(other.m_file) {}

P_Source& P_Source::operator=(const P_Source& other) {
    m_index = other.m_index;
    m_total = other.m_total;
    m_file = other.m_file;
    return *this;
}

P_Source::~P_Source() = default;

U_RefPtr<FilenameProxy> P_Source::file() const {
    return m_file;
}
