#pragma once

#include <cstdint>
#include <string>

#include "messages/M_Level.h"

// One message definition of the catalogue: the message text with its
// parameter places ("%1s"), the second text (empty when the definition has
// none) and the level. Copying copies all three.
class M_MessageDef {
public:
    M_MessageDef() = default;
    M_MessageDef(std::string text, std::string text2, const M_Level& level)
        : m_text(std::move(text)), m_text2(std::move(text2)), m_level(level) {}

    const std::string& text() const { return m_text; }
    const std::string& text2() const { return m_text2; }
    const M_Level& level() const { return m_level; }

    // levelNumber of the level (99 when the message files do not define it).
    std::int32_t levelNumber() const;
    // levelDescription of the level.
    std::string levelDescription() const;
    // The level's name.
    std::string levelText() const { return m_level.text(); }

private:
    std::string m_text;
    std::string m_text2;
    M_Level m_level;
};
