/*
 * Defines the out-of-line destructor and the default Close, which does nothing.
 */
#include "app/Source.h"

Source::~Source() = default;

void Source::Close() {}
