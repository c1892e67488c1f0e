#include "messages/M_MessageTable.h"

const M_MessageDef* M_MessageTable::find(std::int32_t number) const {
    const auto entry = m_definitions.find(number);
    return entry != m_definitions.end() ? &entry->second : nullptr;
}

void M_MessageTable::define(std::int32_t number, M_MessageDef definition) {
    // Message files mostly list their numbers in ascending order: a number
    // above the last one goes to the end without a search.
    if (m_definitions.empty() || m_definitions.rbegin()->first < number) {
        m_definitions.emplace_hint(m_definitions.end(), number, std::move(definition));
        return;
    }
    m_definitions.insert_or_assign(number, std::move(definition));
}
