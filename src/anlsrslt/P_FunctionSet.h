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
// in every later one. Walking allocates nothing and touches no shared
// count (it runs once or twice per record line); adding copies the set, and
// a copy replaced while walks are under way is kept until the last of them
// ends. Single-threaded.
template <class Function>
class P_FunctionSet {
public:
    static constexpr int kClientPriority = 100;

    P_FunctionSet() : m_entries(std::make_unique<Entries>()) {}
    P_FunctionSet(const P_FunctionSet&) = delete;
    P_FunctionSet& operator=(const P_FunctionSet&) = delete;

    // Adds function with priority; a function already in the set (whatever
    // its priority) is not added again. Returns whether it was added.
    // Throws std::bad_alloc.
    bool add(Function function, int priority = kClientPriority) {
        if (contains(function)) {
            return false;
        }
        auto grown = std::make_unique<Entries>(*m_entries);
        auto position =
            std::upper_bound(grown->begin(), grown->end(), priority,
                             [](int value, const Entry& entry) { return value < entry.priority; });
        grown->insert(position, Entry{function, priority});
        if (m_walks > 0) {
            // A walk is reading the current entries.
            m_retired.reserve(m_retired.size() + 1);
            m_retired.push_back(std::move(m_entries));
        }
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
    // call gets the same argument objects). Exceptions of a function pass
    // through; the functions after it are not called.
    template <class... Args>
    void forEach(const Args&... args) const {
        const Entries& walked = *m_entries;
        const WalkGuard guard(*this);
        for (const Entry& entry : walked) {
            entry.function(args...);
        }
    }

private:
    struct Entry {
        Function function;
        int priority;
    };
    using Entries = std::vector<Entry>;

    // Counts a walk; the last walk to end frees the entries replaced meanwhile.
    class WalkGuard {
    public:
        explicit WalkGuard(const P_FunctionSet& set) : m_set(set) { ++m_set.m_walks; }
        ~WalkGuard() {
            if (--m_set.m_walks == 0 && !m_set.m_retired.empty()) {
                m_set.m_retired.clear();
            }
        }
        WalkGuard(const WalkGuard&) = delete;
        WalkGuard& operator=(const WalkGuard&) = delete;

    private:
        const P_FunctionSet& m_set;
    };

    std::unique_ptr<Entries> m_entries;
    // Entries replaced while walks were under way.
    mutable std::vector<std::unique_ptr<Entries>> m_retired;
    mutable unsigned m_walks = 0;
};
