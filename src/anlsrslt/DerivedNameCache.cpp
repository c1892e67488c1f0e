#include "anlsrslt/DerivedNameCache.h"

#include "util/U_InternName.h"

const char* DerivedNameCache::lookup(const char* name, const char* type, Computation compute) {
    const std::pair<const char*, const char*> key(name, type);
    auto found = m_table.find(key);
    if (found != m_table.end()) {
        return found->second;
    }
    const char* result = internName(compute(std::string_view(name)));
    m_table.emplace(key, result);
    return result;
}
