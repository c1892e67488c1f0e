#pragma once

#include "util/U_DeferredRelease.h"
#include "util/U_Identifier.h"
#include "util/U_Location.h"
#include "util/U_Ref.h"

// One step of the chain of macro expansions through which a position was
// reached: where the step is, the macro's name and the following step (unset
// at the end of the chain). Immutable after construction; held by counted
// pointers (U_RefPtr<U_MacroHistory>), like the locations that refer to it.
class U_MacroHistory : public U_Ref {
public:
    // Counts both references; copies nothing else.
    U_MacroHistory(const U_Location& location, const U_Identifier& macro,
                   const U_RefPtr<U_MacroHistory>& next)
        : m_location(location), m_macro(macro), m_next(next) {}
    U_MacroHistory(const U_MacroHistory&) = delete;
    U_MacroHistory& operator=(const U_MacroHistory&) = delete;
    // Releases the next step without recursing along the chain.
    ~U_MacroHistory() override { U_releaseWithoutRecursion(m_next); }

    const U_Location& location() const { return m_location; }
    const U_Identifier& macro() const { return m_macro; }
    const U_RefPtr<U_MacroHistory>& next() const { return m_next; }

private:
    U_Location m_location;
    U_Identifier m_macro;
    U_RefPtr<U_MacroHistory> m_next;
};
