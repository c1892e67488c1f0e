/*
 * Answers a definition's level number and description from the process-wide level tables.
 */
#include "messages/M_MessageDef.h"

#include "messages/M_LevelTable.h"

std::int32_t M_MessageDef::levelNumber() const {
    return ::levelNumber(m_level);
}

std::string M_MessageDef::levelDescription() const {
    return ::levelDescription(m_level);
}
