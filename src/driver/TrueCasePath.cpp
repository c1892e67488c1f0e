#include "driver/TrueCasePath.h"

#include <optional>
#include <string_view>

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

const char* trueCasePath(const char* path) {
    const std::string_view text = path == nullptr ? std::string_view() : std::string_view(path);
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
