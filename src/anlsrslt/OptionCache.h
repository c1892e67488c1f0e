#pragma once

#include <map>

#include "util/U_InternName.h"

class C_Options;

// The post-analysis options addressed to the clients of the library: the
// values of the prodoption option, each written as a client name, "::" and an
// option text (trel::forwardincludes), split into (client name, option text),
// both interned. Keys are ordered by first interning (standing in for pointer
// order); the option texts of one client stay in the order of the prodoption
// values, and a value given twice is held twice.
using P_OptionCache = std::multimap<const char*, const char*, U_InternedNameLess>;

// The process-wide cache (created on first use, destroyed at exit). The first
// access builds it from the current arguments' prodoption values; later
// accesses return it unchanged, unless the current arguments carry the debug
// word "always-first", in which case every access rebuilds it and so follows
// changes of the current arguments. Without current arguments it is empty.
P_OptionCache& optionCache();

// The option text at position, a position of cache. A position at the end
// ends the process through an assertion (unit Option,
// "iter != cache.end () && \"We should have a valid iterator\"").
const char* optionTextAt(const P_OptionCache& cache, P_OptionCache::const_iterator position);

// Adds the prodoption values of options to cache, in order. A value is split
// at its first "::"; a value without "::" or with nothing after it is skipped
// without a word. The client name may be empty.
void addOptionValues(const C_Options& options, P_OptionCache& cache);
// The same for the options of the current arguments; nothing without them.
void addCurrentOptionValues(P_OptionCache& cache);
