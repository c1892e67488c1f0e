#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

// The process-wide store of metric values: for each entity key the values of
// its metric codes. An entity key is an interned text (internName): the
// encoded qualified name of a symbol entity, the interned name text of a
// file's proxy for a file entity, or null for the metrics read before the
// first entity of the run. Keys are compared as interned pointers (the store
// is only searched, never walked, so no order of keys is ever seen); the
// codes of one entity are ordered as texts. Values are interned texts.
//
// Created empty on first use, never cleared, destroyed at process exit.
// Single-threaded.
class MetricStore {
public:
    // The values of one entity: metric code -> interned value.
    using Metrics = std::map<std::string, const char*, std::less<>>;

    MetricStore(const MetricStore&) = delete;
    MetricStore& operator=(const MetricStore&) = delete;

    static MetricStore& instance();

    // Sets the value of code for entity (replacing an earlier one) to the
    // interned value. Throws std::bad_alloc.
    void store(const char* entity, std::string_view code, std::string_view value);

    // The metrics of entity, or null when nothing was stored for it.
    const Metrics* find(const char* entity) const;

private:
    MetricStore() = default;

    std::unordered_map<const char*, Metrics> m_entities;
};
