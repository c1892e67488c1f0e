#pragma once

#include <string>

#include "util/U_EntityDisplayName.h"
#include "util/U_Ref.h"

// The display name that the error-file reader gives the entity of an
// instantiated-from location: a new display name holding a copy of text,
// whose five renderings are all that text.
U_RefPtr<U_EntityDisplayName> createObjectDisplayName(const std::string& text);
