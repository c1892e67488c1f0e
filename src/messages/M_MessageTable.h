#pragma once

#include <cstdint>
#include <map>
#include <memory_resource>
#include <string>

#include "messages/M_MessageDef.h"

// One message catalogue: the definitions by message number (signed 32-bit,
// ascending) and the paths of the system and user message files it was read
// from (internal encoding; the user path is empty when there is none). Held
// through U_CountedPtr<M_MessageTable>; the last release destroys it.
//
// Each definition also records which reading of a message file made it (a
// serial that beginReading gives out), so that a reader can tell its own
// definitions from an earlier file's without a set of its own. The map's
// nodes come from a pool of the table's own, released with it.
class M_MessageTable {
public:
    // A definition and the reading that made it.
    struct Entry : M_MessageDef {
        Entry(M_MessageDef definition, std::uint32_t reading)
            : M_MessageDef(std::move(definition)), reading(reading) {}
        std::uint32_t reading;
    };
    using Definitions = std::pmr::map<std::int32_t, Entry>;

    M_MessageTable() = default;
    M_MessageTable(const M_MessageTable&) = delete;
    M_MessageTable& operator=(const M_MessageTable&) = delete;

    // The definitions in ascending number order; each element's second is
    // an M_MessageDef.
    const Definitions& definitions() const { return m_definitions; }
    // The definition of number; null when there is none. Valid until the
    // number is defined again or the table goes.
    const M_MessageDef* find(std::int32_t number) const;
    // The same with the reading that made it; null when there is none.
    const Entry* findEntry(std::int32_t number) const;
    // Makes definition the one of number, replacing an earlier one; reading
    // is the reading that makes it (0 for none).
    void define(std::int32_t number, M_MessageDef definition, std::uint32_t reading = 0);
    // A new reading serial, never 0.
    std::uint32_t beginReading() { return ++m_readings; }

    const std::string& systemPath() const { return m_systemPath; }
    const std::string& userPath() const { return m_userPath; }
    void setSystemPath(std::string path) { m_systemPath = std::move(path); }
    void setUserPath(std::string path) { m_userPath = std::move(path); }

private:
    std::pmr::unsynchronized_pool_resource m_pool;
    Definitions m_definitions{&m_pool};
    std::uint32_t m_readings = 0;
    std::string m_systemPath;
    std::string m_userPath;
};
