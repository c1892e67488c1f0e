/*
 * Turns draws from a SplitMix64 stream into identifiers. It picks words from two fixed lists, one
 * of verbs and one of nouns, and joins them in camel case, capitalised, or lower case with
 * underscores. Every function takes the stream by reference and advances it, so the same stream
 * state always gives the same name. The number and order of draws also decide every later value
 * taken from that stream.
 */
#include "NameMaker.h"

#include <array>
#include <string_view>

namespace {

// Ninety-six nouns of 3 to 8 letters. A draw picks by index, so the order of this list is part of
// the output.
constexpr std::array<std::string_view, 96> kNouns = {
    "account", "buffer",  "cache",    "channel", "config",   "context", "cursor",  "device",
    "event",   "frame",   "handle",   "index",   "item",     "job",     "key",     "layer",
    "ledger",  "link",    "list",     "lock",    "map",      "message", "mode",    "node",
    "offset",  "order",   "packet",   "page",    "path",     "peer",    "pixel",   "plan",
    "point",   "policy",  "pool",     "port",    "queue",    "range",   "record",  "region",
    "report",  "request", "result",   "route",   "rule",     "sample",  "scene",   "schema",
    "scope",   "screen",  "segment",  "session", "shape",    "signal",  "slot",    "socket",
    "source",  "span",    "stack",    "state",   "stream",   "string",  "style",   "table",
    "target",  "task",    "texture",  "thread",  "token",    "track",   "tree",    "unit",
    "user",    "value",   "vector",   "view",    "volume",   "window",  "worker",  "zone",
    "glyph",   "font",    "image",    "journal", "metric",   "module",  "parser",  "printer",
    "reader",  "writer",  "resolver", "scanner", "selector", "timer",   "tracker", "variant",
};

// Forty-eight verbs, picked by index like the nouns; reordering either list changes every
// generated name.
constexpr std::array<std::string_view, 48> kVerbs = {
    "add",     "apply",   "attach", "build",   "check",   "clear",   "close",  "collect",
    "compute", "convert", "copy",   "create",  "decode",  "destroy", "detach", "dispatch",
    "draw",    "encode",  "find",   "flush",   "format",  "get",     "handle", "init",
    "insert",  "load",    "lookup", "merge",   "move",    "notify",  "open",   "parse",
    "post",    "prepare", "read",   "refresh", "release", "remove",  "render", "reset",
    "resize",  "resolve", "run",    "save",    "scan",    "set",     "update", "write",
};

// Takes exactly one draw: an index below the list size, so any word of the list can come out. The
// chosen string_view is copied into a new string.
std::string pick(SplitMix64& random, const auto& words) {
    return std::string(words[random.below(static_cast<std::uint32_t>(words.size()))]);
}

// Changes only an ASCII lower-case first letter. An empty word, or one starting with anything
// else, comes back unchanged.
std::string capitalised(std::string word) {
    if (!word.empty() && word[0] >= 'a' && word[0] <= 'z') {
        word[0] = static_cast<char>(word[0] - 'a' + 'A');
    }
    return word;
}

// Upper-cases ASCII letters only; underscores and digits pass through, so "queue_page2" becomes
// "QUEUE_PAGE2".
std::string upper(std::string word) {
    for (char& c : word) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return word;
}

// One word two times in three, two words otherwise.
int wordCount(SplitMix64& random) {
    // Takes one draw on every call, so even a caller that only tests the result advances the
    // stream.
    return random.below(3) == 0 ? 2 : 1;
}

}  // namespace

std::string NameMaker::cppFunction(SplitMix64& random) {
    std::string name = pick(random, kVerbs);
    // One or two capitalised nouns follow the verb, e.g. "flush" + "Page" + "Queue" gives
    // "flushPageQueue".
    for (int i = wordCount(random); i > 0; --i) {
        name += capitalised(pick(random, kNouns));
    }
    return name;
}

std::string NameMaker::cppClass(SplitMix64& random) {
    std::string name = capitalised(pick(random, kNouns));
    // Adds zero to two further nouns after the first, giving one to three in all.
    for (int i = random.between(0, 2); i > 0; --i) {
        name += capitalised(pick(random, kNouns));
    }
    return name;
}

// The verb is drawn in its own statement because C++ does not fix the order in which operands of +
// are evaluated. Drawing it first keeps the draw order the same on every compiler. With prefix
// "que7" a result reads like "que7_page_flush".
std::string NameMaker::cFunction(SplitMix64& random, const std::string& prefix) {
    // One draw per statement (see SplitMix64.h).
    const std::string verb = pick(random, kVerbs);
    return prefix + "_" + cWords(random) + "_" + verb;
}

std::string NameMaker::cWords(SplitMix64& random) {
    std::string name = pick(random, kNouns);
    if (wordCount(random) == 2) {
        name += "_" + pick(random, kNouns);
    }
    return name;
}

std::string NameMaker::variable(SplitMix64& random) {
    std::string name = pick(random, kNouns);
    if (wordCount(random) == 2) {
        name += capitalised(pick(random, kNouns));
    }
    return name;
}

// The prefix is upper-cased as well; for example, prefix "sys" and words "queue_page" give
// "SYS_QUEUE_PAGE".
std::string NameMaker::macro(SplitMix64& random, const std::string& prefix) {
    return upper(prefix) + "_" + upper(cWords(random));
}

std::string NameMaker::noun(SplitMix64& random) {
    return pick(random, kNouns);
}
