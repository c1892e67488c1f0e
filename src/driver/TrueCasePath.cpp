#include "driver/TrueCasePath.h"

#include <functional>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "driver/DirectoryNameLookup.h"
#include "platform/FileSystem.h"
#include "util/U_Characters.h"
#include "util/U_Path.h"

namespace {

const char kNoFilePlaceholder[] = "../..";

DirectoryNameLookup& directoryLookup() {
    static DirectoryNameLookup lookup;
    return lookup;
}

// The answers by the exact spelling of the path asked for, so that a path
// asked for again costs one hash lookup rather than folding it and searching
// the ordered cache. An answer never changes once given, so this memory gives
// exactly the answers the cache would give.
struct SpellingHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
        return std::hash<std::string_view>()(text);
    }
};
using SpellingCache = std::unordered_map<std::string, const char*, SpellingHash, std::equal_to<>>;

SpellingCache& spellingCache() {
    static SpellingCache spellings;
    return spellings;
}

std::string foldedPath(std::string_view path) {
    std::string folded;
    U_appendLowerCase(folded, path.data(), path.size());
    return folded;
}

const std::string& cacheValue(std::string key, std::string value) {
    return trueCasePathCache().emplace(std::move(key), std::move(value)).first->second;
}

// The true-case form of candidate = result + component, where result is the
// true-case text built so far (ending with '/' unless it is empty, which
// stands for the working directory) and candidate is not cached.
std::string resolveComponent(const std::string& result, std::string_view component,
                             const std::string& candidate) {
    if (component.empty()) {
        // The candidate names the directory built so far. Where it exists it
        // becomes its own absolute path (with the trailing '/').
        if (candidate.empty() || !U_Path::isDirectory(candidate)) {
            return candidate;
        }
        std::optional<std::string> absolute = platform::lexicalFullPath(candidate);
        if (!absolute) {
            return candidate;
        }
        if (absolute->empty() || absolute->back() != '/') {
            absolute->push_back('/');
        }
        return *absolute;
    }
    std::optional<std::string> entry = directoryLookup().find(result, component);
    if (!entry) {
        return candidate;
    }
    return result + *entry;
}

}  // namespace

TrueCasePathCache& trueCasePathCache() {
    static TrueCasePathCache cache;
    return cache;
}

namespace {

// The answer for a path that spellingCache does not hold yet.
const char* lookUpTrueCasePath(std::string_view text) {
    std::string key = foldedPath(text);
    TrueCasePathCache& cache = trueCasePathCache();
    auto cached = cache.find(key);
    if (cached != cache.end()) {
        return cached->second.c_str();
    }
    if (text.empty() || text == kNoFilePlaceholder) {
        return cacheValue(std::move(key), std::string(text)).c_str();
    }

    std::string result;
    const std::string* last = nullptr;
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = text.find('/', start);
        const std::string_view component = text.substr(
            start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        std::string candidate = result;
        candidate.append(component);
        std::string candidateKey = foldedPath(candidate);
        auto prefix = cache.find(candidateKey);
        if (prefix != cache.end()) {
            last = &prefix->second;
        } else {
            last = &cacheValue(std::move(candidateKey),
                               resolveComponent(result, component, candidate));
        }
        if (slash == std::string_view::npos) {
            break;
        }
        result = *last;
        result.push_back('/');
        start = slash + 1;
    }
    return last->c_str();
}

}  // namespace

const char* trueCasePath(const char* path) {
    const std::string_view text = path == nullptr ? std::string_view() : std::string_view(path);
    SpellingCache& spellings = spellingCache();
    auto known = spellings.find(text);
    if (known != spellings.end()) {
        return known->second;
    }
    const char* answer = lookUpTrueCasePath(text);
    spellings.emplace(std::string(text), answer);
    return answer;
}
