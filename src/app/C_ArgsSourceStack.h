#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "app/C_ArgsSource.h"
#include "platform/FileIdentity.h"
#include "util/U_Ref.h"

// The argument sources being read, as a stack: the top source is read first,
// and when it has no more words it is popped and reading goes on with the
// source below. The stack counts the sources it holds.
class C_ArgsSourceStack {
public:
    // expandVariables is handed to every source's next.
    explicit C_ArgsSourceStack(bool expandVariables);
    C_ArgsSourceStack(const C_ArgsSourceStack&) = delete;
    C_ArgsSourceStack& operator=(const C_ArgsSourceStack&) = delete;

    // Puts source on top.
    void push(U_RefPtr<C_ArgsSource> source);
    // Removes the top source; nothing on an empty stack.
    void pop();

    // Stores the next word of the topmost source that has one in word, popping
    // the sources that are exhausted, and returns true; false when every
    // source is exhausted. Empty words are handed out like any other.
    bool nextWord(std::string& word);

    // True when a source on the stack reads the file with this identity.
    bool isReading(const platform::FileIdentity& identity) const;

    bool empty() const { return m_sources.empty(); }
    std::size_t size() const { return m_sources.size(); }
    bool expandVariables() const { return m_expandVariables; }

private:
    std::vector<U_RefPtr<C_ArgsSource>> m_sources;
    bool m_expandVariables;
};
