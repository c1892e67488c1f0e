#include "messages/R_ReaderData.h"

void R_ReaderLocData::clear() {
    m_dense.clear();
    m_sparse.clear();
    m_size = 0;
}

void R_ReaderLocData::set(std::int32_t id, const U_Location& location, std::uint32_t depth) {
    const auto index = static_cast<std::uint32_t>(id);
    if (index < m_dense.size()) {
        m_dense[index] = Entry{location, depth};
    } else if (index == m_dense.size() && m_sparse.empty()) {
        m_dense.push_back(Entry{location, depth});
    } else {
        m_sparse[index] = Entry{location, depth};
    }
    if (index >= m_size) {
        m_size = index + 1;
    }
}

const R_ReaderLocData::Entry* R_ReaderLocData::find(std::int32_t id) const {
    const auto index = static_cast<std::uint32_t>(id);
    if (index < m_dense.size()) {
        return &m_dense[index];
    }
    const auto found = m_sparse.find(index);
    return found == m_sparse.end() ? nullptr : &found->second;
}

U_Location R_ReaderLocData::get(std::int32_t id) const {
    const Entry* entry = find(id);
    return entry == nullptr ? U_Location() : entry->location;
}

std::uint32_t R_ReaderLocData::depth(std::int32_t id) const {
    const Entry* entry = find(id);
    return entry == nullptr ? 0 : entry->depth;
}
