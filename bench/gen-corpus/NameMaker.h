#pragma once

#include <string>

#include "SplitMix64.h"

// Identifiers as people write them: one to three words from fixed word
// lists, joined in the style of the language. Lengths come out between 3 and
// about 30 characters, most between 8 and 20. Deterministic for the random
// stream it is given; holds no state of its own.
class NameMaker {
public:
    // "renderQueue", "flushPendingWrites": a verb and one or two nouns.
    static std::string cppFunction(SplitMix64& random);
    // "TextureCache": one to three capitalised nouns.
    static std::string cppClass(SplitMix64& random);
    // "render_queue_flush": the C spelling of a function, with a prefix.
    static std::string cFunction(SplitMix64& random, const std::string& prefix);
    // "texture_cache": one or two nouns in lower case, joined by '_'.
    static std::string cWords(SplitMix64& random);
    // "pendingCount": one or two nouns, the second capitalised.
    static std::string variable(SplitMix64& random);
    // "TEXTURE_LIMIT": a macro name with a prefix.
    static std::string macro(SplitMix64& random, const std::string& prefix);
    // A single noun in lower case: namespace, area and directory names.
    static std::string noun(SplitMix64& random);
};
