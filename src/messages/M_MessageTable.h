#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "messages/M_MessageDef.h"

// One message catalogue: the definitions by message number (signed 32-bit,
// ascending) and the paths of the system and user message files it was read
// from (internal encoding; the user path is empty when there is none). Held
// through U_CountedPtr<M_MessageTable>; the last release destroys it.
class M_MessageTable {
public:
    using Definitions = std::map<std::int32_t, M_MessageDef>;

    M_MessageTable() = default;
    M_MessageTable(const M_MessageTable&) = delete;
    M_MessageTable& operator=(const M_MessageTable&) = delete;

    const Definitions& definitions() const { return m_definitions; }
    // The definition of number; null when there is none. Valid until the
    // number is defined again or the table goes.
    const M_MessageDef* find(std::int32_t number) const;
    // Makes definition the one of number, replacing an earlier one.
    void define(std::int32_t number, M_MessageDef definition);

    const std::string& systemPath() const { return m_systemPath; }
    const std::string& userPath() const { return m_userPath; }
    void setSystemPath(std::string path) { m_systemPath = std::move(path); }
    void setUserPath(std::string path) { m_userPath = std::move(path); }

private:
    Definitions m_definitions;
    std::string m_systemPath;
    std::string m_userPath;
};
