#include "messages/M_MessageTable.h"

const M_MessageDef* M_MessageTable::find(std::int32_t number) const {
    return findEntry(number);
}

const M_MessageTable::Entry* M_MessageTable::findEntry(std::int32_t number) const {
    if (m_definitions.empty() || m_definitions.rbegin()->first < number) {
        return nullptr;
    }
    const auto entry = m_definitions.find(number);
    return entry != m_definitions.end() ? &entry->second : nullptr;
}

void M_MessageTable::define(std::int32_t number, M_MessageDef definition, std::uint32_t reading) {
    // Message files mostly list their numbers in ascending order: a number
    // above the last one goes to the end without a search.
    if (m_definitions.empty() || m_definitions.rbegin()->first < number) {
        m_definitions.emplace_hint(m_definitions.end(), std::piecewise_construct,
                                   std::forward_as_tuple(number),
                                   std::forward_as_tuple(std::move(definition), reading));
        return;
    }
    m_definitions.insert_or_assign(number, Entry(std::move(definition), reading));
}
