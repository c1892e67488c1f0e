#include "anlsrslt/RecordHandlerRegistry.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

namespace {

using HandlerSet = P_FunctionSet<RecordHandler>;
// std::less<> lets a record's tag be looked up as a view, without a string.
// The nodes of a std::map stay where they are when tags are added, so a set
// being walked survives a registration for another tag.
using Registry = std::map<std::string, HandlerSet, std::less<>>;

// The tags of the registry by hash, for the lookup of every record line: an
// open-addressing table of views of the registry's keys (which never move)
// and their sets, at most half full, rebuilt when a tag is added.
class TagIndex {
public:
    HandlerSet* find(std::string_view tag) const {
        if (m_slots.empty()) {
            return nullptr;
        }
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t index = hashOf(tag) & mask;; index = (index + 1) & mask) {
            const Slot& slot = m_slots[index];
            if (slot.set == nullptr) {
                return nullptr;
            }
            if (slot.tag.size() == tag.size() &&
                std::memcmp(slot.tag.data(), tag.data(), tag.size()) == 0) {
                return slot.set;
            }
        }
    }

    void rebuild(Registry& registry) {
        std::vector<Slot> slots(std::bit_ceil(registry.size() * 2 + 2));
        const std::size_t mask = slots.size() - 1;
        for (auto& [tag, set] : registry) {
            std::size_t index = hashOf(tag) & mask;
            while (slots[index].set != nullptr) {
                index = (index + 1) & mask;
            }
            slots[index] = Slot{tag, &set};
        }
        m_slots.swap(slots);
    }

private:
    struct Slot {
        std::string_view tag;
        HandlerSet* set = nullptr;
    };

    // The length and the first eight bytes decide: tags are short words.
    static std::size_t hashOf(std::string_view tag) {
        std::uint64_t word = 0;
        std::memcpy(&word, tag.data(), tag.size() < 8 ? tag.size() : 8);
        const std::uint64_t mixed = (word ^ tag.size()) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(mixed >> 40);
    }

    std::vector<Slot> m_slots;
};

struct RegistryState {
    Registry handlers;
    TagIndex index;
};

RegistryState& registry() {
    static RegistryState state;
    return state;
}

}  // namespace

void registerRecordHandler(const char* tag, RecordHandler handler, int priority) {
    if (tag == nullptr || handler == nullptr) {
        return;
    }
    RegistryState& state = registry();
    const std::string_view key(tag);
    auto entry = state.handlers.find(key);
    if (entry == state.handlers.end()) {
        entry = state.handlers
                    .emplace(std::piecewise_construct, std::forward_as_tuple(key),
                             std::forward_as_tuple())
                    .first;
        try {
            state.index.rebuild(state.handlers);
        } catch (...) {
            state.handlers.erase(entry);
            throw;
        }
    }
    entry->second.add(handler, priority);
}

bool dispatchRecord(std::string_view tag, const std::string& line) {
    const HandlerSet* set = registry().index.find(tag);
    if (set == nullptr || set->empty()) {
        return false;
    }
    set->forEach(line);
    return true;
}

bool hasRecordHandlers(std::string_view tag) {
    const HandlerSet* set = registry().index.find(tag);
    return set != nullptr && !set->empty();
}
