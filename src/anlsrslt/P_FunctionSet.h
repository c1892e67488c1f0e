#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

// A set of registered plain functions (callbacks, handlers) that holds each
// function once and calls them in a fixed order: by ascending priority, and
// functions of equal priority in the order of their registration. The
// priorities stand in for the code-address order the system used to keep:
// a registry that must run one of its own functions before another gives
// them explicit priorities; client functions take kClientPriority.
//
// A walk (forEach) sees the set as it was when the walk began: a function
// added by one of the functions being called is not called in that walk but
// in every later one. Walking allocates nothing; adding copies the set.
// Single-threaded.
template <class Function>
class P_FunctionSet {
public:
    static constexpr int kClientPriority = 100;

    P_FunctionSet() : m_entries(std::make_shared<const Entries>()) {}
    P_FunctionSet(const P_FunctionSet&) = delete;
    P_FunctionSet& operator=(const P_FunctionSet&) = delete;

    // Adds function with priority; a function already in the set (whatever
    // its priority) is not added again. Returns whether it was added.
    // Throws std::bad_alloc.
    bool add(Function function, int priority = kClientPriority) {
        const Entries& entries = *m_entries;
        for (const Entry& entry : entries) {
            if (entry.function == function) {
                return false;
            }
        }
        auto grown = std::make_shared<Entries>(entries);
        auto position =
            std::upper_bound(grown->begin(), grown->end(), priority,
                             [](int value, const Entry& entry) { return value < entry.priority; });
        grown->insert(position, Entry{function, priority});
        m_entries = std::move(grown);
        return true;
    }

    bool empty() const { return m_entries->empty(); }
    std::size_t size() const { return m_entries->size(); }
    bool contains(Function function) const {
        for (const Entry& entry : *m_entries) {
            if (entry.function == function) {
                return true;
            }
        }
        return false;
    }

    // Calls every function of the set, in the set's order, with args (each
    // call gets the same argument objects).
    template <class... Args>
    void forEach(const Args&... args) const {
        std::shared_ptr<const Entries> walked = m_entries;
        for (const Entry& entry : *walked) {
            entry.function(args...);
        }
    }

private:
    struct Entry {
        Function function;
        int priority;
    };
    using Entries = std::vector<Entry>;

    std::shared_ptr<const Entries> m_entries;
};
