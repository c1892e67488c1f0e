#include "anlsrslt/RecordHandlerRegistry.h"

#include <functional>
#include <map>
#include <tuple>

namespace {

using HandlerSet = P_FunctionSet<RecordHandler>;
// std::less<> lets a record's tag be looked up as a view, without a string.
// The nodes of a std::map stay where they are when tags are added, so a set
// being walked survives a registration for another tag.
using Registry = std::map<std::string, HandlerSet, std::less<>>;

Registry& registry() {
    static Registry handlers;
    return handlers;
}

}  // namespace

void registerRecordHandler(const char* tag, RecordHandler handler, int priority) {
    if (tag == nullptr || handler == nullptr) {
        return;
    }
    Registry& handlers = registry();
    const std::string_view key(tag);
    auto entry = handlers.find(key);
    if (entry == handlers.end()) {
        entry = handlers
                    .emplace(std::piecewise_construct, std::forward_as_tuple(key),
                             std::forward_as_tuple())
                    .first;
    }
    entry->second.add(handler, priority);
}

bool dispatchRecord(std::string_view tag, const std::string& line) {
    Registry& handlers = registry();
    auto entry = handlers.find(tag);
    if (entry == handlers.end() || entry->second.empty()) {
        return false;
    }
    entry->second.forEach(line);
    return true;
}

bool hasRecordHandlers(std::string_view tag) {
    const Registry& handlers = registry();
    auto entry = handlers.find(tag);
    return entry != handlers.end() && !entry->second.empty();
}
