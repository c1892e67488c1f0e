#pragma once

// What the driver takes from the analysis-result library: its sources
// include this header, never the model's own headers one by one. The way in
// is the post-analysis interface (postanalysis.h): registration before the
// reading, callbacks during it, queries and walks after it.
//
// Beyond the interface the driver takes one thing from the model: the
// creation serial of a define (defineCreationSerial below), read from the
// object itself.
//
// Not the model, and included where it is used: the read driver's frame
// (P_DriverBase.h, P_ReadDriver.h), from which TRELIMPDriver derives and
// which runs the reading.

#include <cstdint>

#include "anlsrslt/P_Define.h"
#include "anlsrslt/postanalysis.h"

// The creation serial of define, 0 for null: defines compare by it in the
// order in which they were made, which stands for their address order, so
// the writer's orders are the same in every run. The interface has no entry
// for it; it is read inline because it orders the sets that the writer fills
// once per define and per occurrence (metric owners, a file's occurrences),
// where an out-of-line call per comparison would cost.
inline std::uint64_t defineCreationSerial(const P_Define* define) {
    return define == nullptr ? 0 : define->creationSerial();
}
