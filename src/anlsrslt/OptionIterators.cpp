#include "anlsrslt/OptionIterators.h"

#include <cstddef>
#include <memory>
#include <vector>

#include "anlsrslt/IterCont.h"
#include "anlsrslt/OptionCache.h"
#include "util/U_Assert.h"
#include "util/U_InternName.h"

namespace {

// A position in the copy of one client's option texts that a walk reads. The
// copy is shared by the walk's two positions and dies with the entry that
// holds them (when its id is reused, or at exit).
struct OptionPosition {
    std::shared_ptr<const std::vector<const char*>> texts;
    std::size_t index = 0;

    OptionPosition& operator++() {
        ++index;
        return *this;
    }
    friend bool operator==(const OptionPosition& a, const OptionPosition& b) {
        return a.texts == b.texts && a.index == b.index;
    }
};

IterCont<OptionPosition>& options() {
    static IterCont<OptionPosition> instance;
    return instance;
}

}  // namespace

std::int32_t getFirstOption(const char* client) {
    if (!(0 != client)) {
        U_assertAbort("postanalysis", 193,
                      "0 != value && \"Do not call getFirstOption with a null option\"");
    }
    const P_OptionCache& cache = optionCache();
    auto [first, last] = cache.equal_range(internName(client));
    std::shared_ptr<std::vector<const char*>> texts;
    if (first != last) {
        texts = std::make_shared<std::vector<const char*>>();
        for (auto position = first; position != last; ++position) {
            texts->push_back(position->second);
        }
    }
    const std::size_t size = texts ? texts->size() : 0;
    return options().newIterator(OptionPosition{texts, 0}, OptionPosition{texts, size}).id;
}

bool getNextOption(std::int32_t id) {
    return options().advance(id);
}

const char* getCurrentOption(std::int32_t id) {
    return options().current(id, static_cast<const char*>(nullptr),
                             [](const OptionPosition& pos) { return (*pos.texts)[pos.index]; });
}

bool isOptionAtEnd(std::int32_t id) {
    return options().atEnd(id);
}

void releaseOptionIterator(std::int32_t id) {
    options().release(id);
}
