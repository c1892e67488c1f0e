/*
 * Defines the pure virtual destructor, which every subclass destructor still calls.
 */
#include "util/U_EntityDisplayName.h"

U_EntityDisplayName::~U_EntityDisplayName() = default;
