#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// The process-wide store of metric values: for each entity key the values of
// its metric codes. An entity key is an interned text (internName): the
// encoded qualified name of a symbol entity, the interned name text of a
// file's proxy for a file entity, or null for the metrics read before the
// first entity of the run. Keys are compared as interned pointers, codes as
// texts. Values are interned texts. The store is only searched, never walked,
// so no order of entities or codes is ever seen.
//
// Metric lines come one per record line, entity after entity, so storing
// stays with the entity of the last store and its few values: the codes are
// kept once each (the analyser's code table is small) and numbered, and an
// entity holds its first values in one short array in the order of storing,
// searched by code number; an entity with unusually many codes keeps the
// rest in a map, so no search grows with their number.
//
// Created empty on first use, never cleared, destroyed at process exit.
// Single-threaded.
class MetricStore {
public:
    // The metrics of one entity. Valid until the process ends.
    class Metrics {
    public:
        // The value of code, or null when the entity has none.
        const char* find(std::string_view code) const;
        // The value of code; throws std::out_of_range when the entity has
        // none.
        const char* at(std::string_view code) const;

    private:
        friend class MetricStore;
        explicit Metrics(const MetricStore* store) : m_store(store) {}

        // How many values the short array holds before the map takes the
        // rest.
        static constexpr std::size_t kShortValues = 16;
        // The room the short array of a new entity starts with when the
        // entity before it gives no better guess.
        static constexpr std::size_t kFirstValues = 4;

        // The value of code number number, or null.
        const char* valueOf(std::uint32_t number) const;
        // Sets the value of code number number (replacing an earlier one).
        // Throws std::bad_alloc (the metrics are then unchanged).
        void set(std::uint32_t number, const char* value);

        const MetricStore* m_store;
        std::vector<std::pair<std::uint32_t, const char*>> m_values;
        // Made when the short array is full: most entities never need it.
        std::unique_ptr<std::map<std::uint32_t, const char*>> m_moreValues;
    };

    MetricStore(const MetricStore&) = delete;
    MetricStore& operator=(const MetricStore&) = delete;

    static MetricStore& instance();

    // Sets the value of code for entity (replacing an earlier one) to the
    // interned value. Throws std::bad_alloc.
    void store(const char* entity, std::string_view code, std::string_view value);
    // The same with a value that is interned already (internName).
    void storeInterned(const char* entity, std::string_view code, const char* interned);

    // The metrics of entity, or null when nothing was stored for it.
    const Metrics* find(const char* entity) const;

private:
    MetricStore() = default;

    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>()(text);
        }
    };

    // The number of code (from 1), given to it when it is first stored.
    std::uint32_t numberOf(std::string_view code);
    // The number of code, or 0 when it was never stored.
    std::uint32_t findNumberOf(std::string_view code) const;

    // The entities with something stored. The address of an element stays
    // valid, so the metrics of the last entity stored for are kept to spare
    // the search.
    std::unordered_map<const char*, Metrics> m_entities;
    const char* m_lastEntity = nullptr;
    Metrics* m_lastMetrics = nullptr;
    // How many short values the entity stored before the current one holds:
    // entities of one kind carry the same codes, so a new entity's short
    // array starts with that much room and rarely grows.
    std::size_t m_valuesOfLastEntity = 0;

    std::unordered_map<std::string, std::uint32_t, TextHash, std::equal_to<>> m_codeNumbers;
};
