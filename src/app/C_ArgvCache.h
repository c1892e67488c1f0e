#pragma once

#include <memory>
#include <string>
#include <vector>

// The argv-style array a list option hands out: separately allocated C-string
// copies of its words and a null pointer after the last one. The list option
// builds it on request and frees it whenever the list changes. A copy, and the
// target of an assignment, start without an array.
class C_ArgvCache {
public:
    C_ArgvCache() = default;
    C_ArgvCache(const C_ArgvCache&) {}
    C_ArgvCache& operator=(const C_ArgvCache&) {
        clear();
        return *this;
    }

    // The array, built from words unless it is built already; null when the
    // array would be empty. Valid until clear (the owner's next change).
    char** array(const std::vector<std::string>& words);
    // Frees every string and the array.
    void clear();

private:
    std::vector<std::unique_ptr<char[]>> m_strings;
    std::vector<char*> m_array;
};
