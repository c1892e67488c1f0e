#pragma once

#include <cstdlib>
#include <limits>

// The size that a benchmark runs at (a count of lines, sources, megabytes or
// iterations), read from the environment variable name: the whole number it
// holds, or fallback when it is not set. A value that is not a positive whole
// number gives 1, so that a mistyped value makes a tiny run and never a huge
// one; a value above what Integer holds gives its largest value.
template <class Integer>
Integer benchSize(const char* name, Integer fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr) {
        return fallback;
    }
    const long long value = std::strtoll(text, nullptr, 10);
    if (value <= 0) {
        return 1;
    }
    if (static_cast<unsigned long long>(value) >
        static_cast<unsigned long long>(std::numeric_limits<Integer>::max())) {
        return std::numeric_limits<Integer>::max();
    }
    return static_cast<Integer>(value);
}
