/*
 * Process-wide metric store. store interns the value and passes it to storeInterned, which numbers
 * the code and reuses the Metrics of the last entity while the key repeats. Each Metrics holds up
 * to 16 values in a short array and keeps any further values in a map. Lookups go through
 * findNumberOf, which never adds a code.
 */
#include "anlsrslt/MetricStore.h"

#include <algorithm>
#include <stdexcept>

#include "util/U_InternName.h"

MetricStore& MetricStore::instance() {
    static MetricStore store;
    return store;
}

void MetricStore::store(const char* entity, std::string_view code, std::string_view value) {
    storeInterned(entity, code, internName(value));
}

void MetricStore::storeInterned(const char* entity, std::string_view code, const char* interned) {
    const std::uint32_t number = numberOf(code);
    // Keys are interned pointers, so equal pointers mean the same entity. The null check keeps a
    // first store under a null key from matching the initial null m_lastEntity.
    if (m_lastMetrics == nullptr || m_lastEntity != entity) {
        if (m_lastMetrics != nullptr) {
            m_valuesOfLastEntity = m_lastMetrics->m_values.size();
        }
        // Elements of an unordered_map keep their address through rehashing, so m_lastMetrics
        // stays valid.
        auto [found, isNew] = m_entities.try_emplace(entity, Metrics(this));
        m_lastMetrics = &found->second;
        m_lastEntity = entity;
        if (isNew) {
            // The previous entity's count is clamped to 4..16: 10 reserves 10, and 2 reserves 4.
            m_lastMetrics->m_values.reserve(
                std::clamp(m_valuesOfLastEntity, Metrics::kFirstValues, Metrics::kShortValues));
        }
    }
    m_lastMetrics->set(number, interned);
}

const MetricStore::Metrics* MetricStore::find(const char* entity) const {
    auto found = m_entities.find(entity);
    return found == m_entities.end() ? nullptr : &found->second;
}

std::uint32_t MetricStore::numberOf(std::string_view code) {
    auto found = m_codeNumbers.find(code);
    if (found != m_codeNumbers.end()) {
        return found->second;
    }
    // Numbers start at 1 because 0 means "never stored"; the third new code gets 3.
    const auto number = static_cast<std::uint32_t>(m_codeNumbers.size() + 1);
    m_codeNumbers.emplace(std::string(code), number);
    return number;
}

std::uint32_t MetricStore::findNumberOf(std::string_view code) const {
    auto found = m_codeNumbers.find(code);
    return found == m_codeNumbers.end() ? 0 : found->second;
}

const char* MetricStore::Metrics::find(std::string_view code) const {
    const std::uint32_t number = m_store->findNumberOf(code);
    return number == 0 ? nullptr : valueOf(number);
}

const char* MetricStore::Metrics::at(std::string_view code) const {
    const char* value = find(code);
    if (value == nullptr) {
        throw std::out_of_range("no such metric");
    }
    return value;
}

const char* MetricStore::Metrics::valueOf(std::uint32_t number) const {
    for (const auto& [stored, value] : m_values) {
        if (stored == number) {
            return value;
        }
    }
    if (!m_moreValues) {
        return nullptr;
    }
    auto found = m_moreValues->find(number);
    return found == m_moreValues->end() ? nullptr : found->second;
}

void MetricStore::Metrics::set(std::uint32_t number, const char* value) {
    for (auto& [stored, storedValue] : m_values) {
        if (stored == number) {
            storedValue = value;
            return;
        }
    }
    // A full array of 4 grows to 8, then to 16. The 17th distinct code goes to the map.
    if (m_values.size() < kShortValues) {
        if (m_values.size() == m_values.capacity()) {
            m_values.reserve(std::clamp(m_values.size() * 2, kFirstValues, kShortValues));
        }
        m_values.emplace_back(number, value);
        return;
    }
    if (!m_moreValues) {
        m_moreValues = std::make_unique<std::map<std::uint32_t, const char*>>();
    }
    (*m_moreValues)[number] = value;
}
