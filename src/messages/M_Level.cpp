/*
 * Builds the level key's handle from a copy of every byte of the name.
 */
#include "messages/M_Level.h"

M_Level::Handle M_Level::intern(std::string_view name) {
    return Handle(std::string(name));
}
