#pragma once

#include <cstddef>

// The printable form of encoded qualified names, cached for the run.

// The printable form of an encoded name: decodeQualifiedName of it, interned
// (internName). Forwards to normalisedNameCached.
const char* normalisedName(const char* encoded);

// The same through the process-wide cache (a function-local static, built on
// first use, destroyed at exit): the first call for an encoded text decodes
// and interns it and keeps the result under that text; every later call with
// an equal text, at whatever address, returns the kept pointer. The key is
// the text, not its address. A text without marker bytes is its own printable
// form and is answered straight from the string pool without an entry.
// Returns null for a null argument, else never null. Throws std::bad_alloc.
const char* normalisedNameCached(const char* encoded);

// The same for a text that internName returned: the answer of
// normalisedNameCached, found without measuring the text again, and for a
// text without marker bytes without a lookup (it is its own printable form,
// and the pool's copy of it is the text itself).
const char* normalisedNameOfInterned(const char* interned);

// Number of encoded texts the cache keeps.
std::size_t normalisedNameCacheEntries();
