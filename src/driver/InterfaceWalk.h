#pragma once

#include <cstdint>

// Visits every element of a walk of the post-analysis interface's iterator
// ids (IterCont.h), from id, which a "first" function has just made, to the
// end: visit(current(id)) for each element, moved on with next, which frees
// the id when it reaches the end. A walk that is empty at once is given back
// with release, so that no id stays taken for the rest of the run. When visit
// throws, the id stays taken.
template <class AtEnd, class Current, class Next, class Release, class Visit>
void walkToEnd(std::int32_t id, AtEnd atEnd, Current current, Next next, Release release,
               Visit visit) {
    if (atEnd(id)) {
        release(id);
        return;
    }
    do {
        visit(current(id));
    } while (!next(id));
}
