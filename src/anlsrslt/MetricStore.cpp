#include "anlsrslt/MetricStore.h"

#include "util/U_InternName.h"

MetricStore& MetricStore::instance() {
    static MetricStore store;
    return store;
}

void MetricStore::store(const char* entity, std::string_view code, std::string_view value) {
    Metrics& metrics = m_entities[entity];
    const char* interned = internName(value);
    auto found = metrics.find(code);
    if (found != metrics.end()) {
        found->second = interned;
    } else {
        metrics.emplace(std::string(code), interned);
    }
}

const MetricStore::Metrics* MetricStore::find(const char* entity) const {
    auto found = m_entities.find(entity);
    return found == m_entities.end() ? nullptr : &found->second;
}
