#pragma once

#include "util/U_Ref.h"

// Release of the references that chained objects hold to each other (a
// location's include and instantiated-from locations, a macro-history step's
// location and next step). Deleting the head of such a chain through plain
// U_RefPtr releases would recurse once per link, and a chain read from a
// malformed error file can be long enough to exhaust the stack. Holders of
// chain links release them through U_releaseWithoutRecursion instead: an
// object whose last reference goes is deleted in a loop after the deletion
// that is running, so the stack stays flat whatever the length of the chain.
// Seen from outside nothing changes: the object is gone when the outermost
// release returns.

// Takes the reference over from last, leaving it unset, and deletes the
// object: at once when no deferred deletion is running, else after the
// running one. last must hold the object's only reference.
void U_deleteWithoutRecursion(U_RefPtr<U_Ref>& last);

// Releases reference, leaving it unset; when it was the object's last
// reference, the object is deleted through U_deleteWithoutRecursion.
template <class T>
void U_releaseWithoutRecursion(U_RefPtr<T>& reference) {
    if (!reference.isSet()) {
        return;
    }
    if (reference->referenceCount() != 1) {
        reference = static_cast<T*>(nullptr);
        return;
    }
    U_RefPtr<U_Ref> last(reference.pointer());
    reference = static_cast<T*>(nullptr);
    U_deleteWithoutRecursion(last);
}
