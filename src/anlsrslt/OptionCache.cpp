#include "anlsrslt/OptionCache.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "app/C_CmdArgs.h"
#include "app/C_CurrentArgs.h"
#include "app/C_OptionStringList.h"
#include "app/C_Options.h"
#include "util/U_Assert.h"

namespace {

const char* const kUnit = "Option";

// The caches built so far, the current one last. A rebuild that finds other
// prodoption values starts a new cache instead of refilling the old one:
// positions that an option walk holds into an earlier cache stay valid until
// the process ends (the deque keeps its elements in place as it grows).
struct OptionCacheState {
    std::deque<P_OptionCache> generations{1};
    // The prodoption values the current cache was built from.
    std::vector<std::string> builtFrom;
    bool rebuild = true;
};

OptionCacheState& state() {
    static OptionCacheState cacheState;
    return cacheState;
}

std::vector<std::string> currentProdoptionValues() {
    U_RefPtr<C_CmdArgs> args = currentArgs();
    if (!args.isSet() || !args->options().isSet()) {
        return {};
    }
    return args->options()->prodoption().values();
}

void addOptionValue(std::string_view value, P_OptionCache& cache) {
    const std::string_view::size_type separator = value.find("::");
    if (separator == std::string_view::npos || separator + 2 == value.size()) {
        return;
    }
    cache.emplace(internName(value.substr(0, separator)), internName(value.substr(separator + 2)));
}

}  // namespace

P_OptionCache& optionCache() {
    OptionCacheState& cacheState = state();
    if (cacheState.rebuild) {
        cacheState.rebuild = isDebugFlag("always-first");
        std::vector<std::string> values = currentProdoptionValues();
        if (values != cacheState.builtFrom) {
            P_OptionCache& cache = cacheState.generations.back().empty()
                                       ? cacheState.generations.back()
                                       : cacheState.generations.emplace_back();
            addCurrentOptionValues(cache);
            cacheState.builtFrom = std::move(values);
        }
    }
    return cacheState.generations.back();
}

const char* optionTextAt(const P_OptionCache& cache, P_OptionCache::const_iterator iter) {
    // clang-format off
    U_CHECK(kUnit, 58, iter != cache.end () && "We should have a valid iterator");
    // clang-format on
    return iter->second;
}

void addOptionValues(const C_Options& options, P_OptionCache& cache) {
    for (const std::string& value : options.prodoption()) {
        addOptionValue(value, cache);
    }
}

void addCurrentOptionValues(P_OptionCache& cache) {
    U_RefPtr<C_CmdArgs> args = currentArgs();
    if (args.isSet() && args->options().isSet()) {
        addOptionValues(*args->options(), cache);
    }
}
