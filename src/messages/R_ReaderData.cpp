/*
 * Implements the location table's two-part storage. set puts an entry in the dense deque when its
 * id is below the dense size or near enough to grow it, and otherwise in the sparse map. find
 * looks in the dense part first, then in the sparse one, and get and depth turn a missing entry
 * into an unset location or 0. growDense moves the sparse entries that the grown range now covers,
 * so each id is held in one part only.
 */
#include "messages/R_ReaderData.h"

namespace {

// The slots that the dense part may hold beyond twice its stores, so that a
// table starts dense whatever the order of its first ids.
constexpr std::uint32_t kDenseSlack = 64;

}  // namespace

void R_ReaderLocData::clear() {
    m_dense.clear();
    m_denseStores = 0;
    m_sparse.clear();
    m_size = 0;
}

bool R_ReaderLocData::isNear(std::uint32_t index) const {
    // Both sides are widened to 64 bits so that twice a large store count cannot wrap; for
    // example, after 10 dense stores, ids below 84 count as near.
    return static_cast<std::uint64_t>(index) <
           2 * static_cast<std::uint64_t>(m_denseStores) + kDenseSlack;
}

void R_ReaderLocData::growDense(std::uint32_t size) {
    auto index = static_cast<std::uint32_t>(m_dense.size());
    m_dense.resize(size);
    if (m_sparse.empty()) {
        return;
    }
    for (; index < size; ++index) {
        const auto found = m_sparse.find(index);
        if (found != m_sparse.end()) {
            // The moved entry counts as a store, so the bound on the dense part grows with it.
            m_dense[index] = std::move(found->second);
            ++m_denseStores;
            m_sparse.erase(found);
        }
    }
}

void R_ReaderLocData::set(std::int32_t id, const U_Location& location, std::uint32_t depth) {
    const auto index = static_cast<std::uint32_t>(id);
    if (index >= m_dense.size() && isNear(index)) {
        growDense(index + 1);
    }
    if (index < m_dense.size()) {
        m_dense[index] = Entry{location, depth};
        ++m_denseStores;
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
