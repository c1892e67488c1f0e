#include "util/U_DeferredRelease.h"

#include <vector>

namespace {

struct PendingDeletions {
    bool running = false;
    std::vector<U_RefPtr<U_Ref>> objects;
};

// Never destroyed: locations held by other process-wide tables may be
// released during exit, after a static of this unit would be gone.
PendingDeletions& pending() {
    static PendingDeletions* instance = new PendingDeletions;
    return *instance;
}

}  // namespace

void U_deleteWithoutRecursion(U_RefPtr<U_Ref>& last) {
    PendingDeletions& state = pending();
    try {
        state.objects.emplace_back();
    } catch (...) {
        // No room to defer: delete at once, recursing as plain releases do.
        last = static_cast<U_Ref*>(nullptr);
        return;
    }
    state.objects.back().swap(last);
    if (state.running) {
        return;
    }
    state.running = true;
    while (!state.objects.empty()) {
        U_RefPtr<U_Ref> object;
        object.swap(state.objects.back());
        state.objects.pop_back();
        // The only reference: this deletes the object, and the links it held
        // are queued behind it.
        object = static_cast<U_Ref*>(nullptr);
    }
    state.running = false;
}
