/*
 * Builds the context for one rendering and fetches the diagnostic's message definition on first
 * request, caching its address in a mutable field that a const context can fill.
 */
#include "messages/FM_Context.h"

#include "messages/M_MessageCatalogue.h"

FM_Context::FM_Context(std::uint32_t counter, const U_RefPtr<M_Diagnostic>& diagnostic,
                       U_Location previousLocation)
    : m_counter(counter),
      m_diagnostic(diagnostic),
      m_previousLocation(std::move(previousLocation)) {}

const M_MessageDef& FM_Context::definition() const {
    // Null until the first call; later calls return the cached entry without asking the catalogue
    // again.
    if (m_definition == nullptr) {
        m_definition = &messageDefinition(static_cast<std::int32_t>(m_diagnostic->messageNumber()));
    }
    return *m_definition;
}
