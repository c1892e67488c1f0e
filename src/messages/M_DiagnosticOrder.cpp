#include "messages/M_DiagnosticOrder.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "util/U_Location.h"

namespace {

int compareTexts(std::string_view a, std::string_view b) {
    const int result = a.compare(b);
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

// The stored text of a file's canonical path: it identifies the handle
// (equal handles, one pointer), and read up to its first NUL byte it is the
// path text that orders files, as the file's text is read everywhere else.
const char* pathHandleText(const U_Filename& file) {
    return file.fullPathHandle().c_str();
}

// Message number (signed), parameter count, then the parameters' texts.
int compareContents(const M_Diagnostic& a, const M_Diagnostic& b) {
    int result = compareValues(static_cast<std::int32_t>(a.messageNumber()),
                               static_cast<std::int32_t>(b.messageNumber()));
    if (result != 0) {
        return result;
    }
    result = compareValues(a.paramCount(), b.paramCount());
    for (int index = 0; result == 0 && index < a.paramCount(); ++index) {
        const M_ParamType& paramA = *a.param(index);
        const M_ParamType& paramB = *b.param(index);
        const std::string* textA = paramA.plainText();
        const std::string* textB = paramB.plainText();
        const std::vector<std::string>* listA = paramA.listTexts();
        const std::vector<std::string>* listB = paramB.listTexts();
        if (textA != nullptr && textB != nullptr) {
            result = compareTexts(*textA, *textB);
        } else if (listA == nullptr || listB == nullptr || *listA != *listB) {
            result = compareValues(paramA.toString(), paramB.toString());
        }
    }
    return result;
}

// The source order of one diagnostic among others, packed into numbers so
// that most comparisons compare two of them. For a located diagnostic
// `position` holds, from the top bit down: 1, the outermost line (biased
// to order as unsigned), whether the location is reached through an
// include, and for such a one the rank of its file's path text among the
// files of the diagnostics compared; `place` holds line and column (biased).
// An unlocated diagnostic has 0 in both, so it comes first. `lastRank` is
// the path rank of a located diagnostic of the primary file, compared after
// everything else. Ranks start at 1; equal texts have equal ranks.
struct SourceOrderKey {
    std::uint64_t position = 0;
    std::uint64_t place = 0;
    const U_RefPtr<M_Diagnostic>* diagnostic = nullptr;
    std::uint32_t lastRank = 0;
};

constexpr std::uint64_t kLocatedBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kIncludedBit = std::uint64_t{1} << 30;
constexpr std::uint32_t kLargestRank = kIncludedBit - 1;

std::uint64_t biased(std::int32_t value) {
    return static_cast<std::uint32_t>(value) ^ 0x80000000u;
}

// The keys of the diagnostics pointed to, in their order.
std::vector<SourceOrderKey> sourceOrderKeys(const U_RefPtr<M_Diagnostic>* const* first,
                                            const U_RefPtr<M_Diagnostic>* const* last) {
    // The distinct files, by handle; each key's lastRank holds its file's
    // index among them until the ranks are known.
    std::unordered_map<const char*, std::uint32_t> indexOf;
    std::vector<const char*> files;
    std::vector<SourceOrderKey> keys;
    keys.reserve(static_cast<std::size_t>(last - first));
    for (auto at = first; at != last; ++at) {
        SourceOrderKey key;
        key.diagnostic = *at;
        const U_Location& location = (**at)->location();
        if (location.isSet()) {
            const auto [entry, added] = indexOf.emplace(
                pathHandleText(location.file()), static_cast<std::uint32_t>(files.size()));
            if (added) {
                files.push_back(entry->first);
            }
            key.lastRank = entry->second;
            key.position = kLocatedBit | biased(U_outermostLocation(location).line()) << 31;
            key.position |= location.hasInclLoc() ? kIncludedBit : 0;
            key.place = biased(location.line()) << 32 | biased(location.column());
        }
        keys.push_back(key);
    }
    // The rank of each file's path text (up to a NUL byte, as everywhere).
    std::vector<std::string_view> paths(files.begin(), files.end());
    std::sort(paths.begin(), paths.end());
    std::vector<std::uint32_t> rankOf;
    rankOf.reserve(files.size());
    for (const char* file : files) {
        const auto at = std::lower_bound(paths.begin(), paths.end(), std::string_view(file));
        rankOf.push_back(std::min(static_cast<std::uint32_t>(at - paths.begin()) + 1, kLargestRank));
    }
    for (SourceOrderKey& key : keys) {
        if ((key.position & kLocatedBit) != 0) {
            const std::uint32_t rank = rankOf[key.lastRank];
            if ((key.position & kIncludedBit) != 0) {
                key.position |= rank;
                key.lastRank = 0;
            } else {
                key.lastRank = rank;
            }
        }
    }
    return keys;
}

// -1, 0 or 1 as a's diagnostic comes before, with or after b's (see
// compareDiagnosticsInSourceOrder).
int compareInSourceOrder(const SourceOrderKey& a, const SourceOrderKey& b) {
    if (a.position != b.position) {
        return a.position < b.position ? -1 : 1;
    }
    if (a.place != b.place) {
        return a.place < b.place ? -1 : 1;
    }
    const int result = compareContents(**a.diagnostic, **b.diagnostic);
    if (result != 0) {
        return result;
    }
    // Two primary-file positions that agree in everything above are still
    // two diagnostics when their files differ; without this key one of them
    // would be dropped as a duplicate.
    return a.lastRank < b.lastRank ? -1 : (a.lastRank > b.lastRank ? 1 : 0);
}

}  // namespace

int compareValues(int a, int b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

int compareValues(const std::string& a, const std::string& b) {
    return compareTexts(a, b);
}

int compareDiagnostics(const U_RefPtr<M_Diagnostic>& a, const U_RefPtr<M_Diagnostic>& b) {
    const int result = U_compareLocations(a->location(), b->location());
    return result != 0 ? result : compareContents(*a, *b);
}

int compareDiagnosticsInSourceOrder(const U_RefPtr<M_Diagnostic>& a,
                                    const U_RefPtr<M_Diagnostic>& b) {
    const U_RefPtr<M_Diagnostic>* const pair[] = {&a, &b};
    const std::vector<SourceOrderKey> keys = sourceOrderKeys(pair, pair + 2);
    return compareInSourceOrder(keys[0], keys[1]);
}

bool diagnosticBeforeInSourceOrder(const U_RefPtr<M_Diagnostic>& a,
                                   const U_RefPtr<M_Diagnostic>& b) {
    return compareDiagnosticsInSourceOrder(a, b) == -1;
}

bool diagnosticsSameInSourceOrder(const U_RefPtr<M_Diagnostic>& a,
                                  const U_RefPtr<M_Diagnostic>& b) {
    return compareDiagnosticsInSourceOrder(a, b) == 0;
}

void sortInSourceOrderWithoutDuplicates(std::vector<const U_RefPtr<M_Diagnostic>*>& diagnostics) {
    std::vector<SourceOrderKey> keys =
        sourceOrderKeys(diagnostics.data(), diagnostics.data() + diagnostics.size());
    std::stable_sort(keys.begin(), keys.end(), [](const SourceOrderKey& a, const SourceOrderKey& b) {
        if (a.position != b.position) {
            return a.position < b.position;
        }
        if (a.place != b.place) {
            return a.place < b.place;
        }
        return compareInSourceOrder(a, b) == -1;
    });
    keys.erase(std::unique(keys.begin(), keys.end(),
                           [](const SourceOrderKey& a, const SourceOrderKey& b) {
                               return a.position == b.position && a.place == b.place &&
                                      compareInSourceOrder(a, b) == 0;
                           }),
               keys.end());
    diagnostics.clear();
    for (const SourceOrderKey& key : keys) {
        diagnostics.push_back(key.diagnostic);
    }
}

std::size_t hashDiagnostic(const M_Diagnostic& diagnostic) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    const auto mix = [&hash](std::uint64_t value) {
        hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
    };
    const U_Location& location = diagnostic.location();
    if (location.isSet()) {
        mix(location.file().fullPathHandle().hashValue());
        mix(static_cast<std::uint32_t>(location.line()));
        mix(static_cast<std::uint32_t>(location.column()));
    }
    mix(diagnostic.messageNumber());
    mix(static_cast<std::uint32_t>(diagnostic.paramCount()));
    // The parameters' texts take no part: diagnostics of one position and
    // number that differ only there are rare, and their texts are costly to
    // hash (most kinds must be rendered first).
    return static_cast<std::size_t>(hash);
}
