/*
 * Reads words from a stack of argument sources, always from the source pushed last, and drops each
 * exhausted source so that reading falls back to the one beneath it. isReading lets a caller
 * refuse an option file that is already on the stack.
 */
#include "app/C_ArgsSourceStack.h"

#include <utility>

C_ArgsSourceStack::C_ArgsSourceStack(bool expandVariables) : m_expandVariables(expandVariables) {}

void C_ArgsSourceStack::push(U_RefPtr<C_ArgsSource> source) {
    m_sources.push_back(std::move(source));
}

void C_ArgsSourceStack::pop() {
    // Popping an empty stack does nothing.
    if (!m_sources.empty()) {
        m_sources.pop_back();
    }
}

bool C_ArgsSourceStack::nextWord(std::string& word) {
    while (!m_sources.empty()) {
        // Hold the source: a push while it reads must not free it.
        U_RefPtr<C_ArgsSource> top = m_sources.back();
        if (top->next(m_expandVariables, word)) {
            return true;
        }
        pop();
    }
    // A false result always leaves word empty, never holding the last word read.
    word.clear();
    return false;
}

bool C_ArgsSourceStack::isReading(const platform::FileIdentity& identity) const {
    for (const U_RefPtr<C_ArgsSource>& source : m_sources) {
        // Sources that read no file give no identity, so they never match.
        if (source->fileIdentity() == identity) {
            return true;
        }
    }
    return false;
}
