#pragma once

#include <vector>

#include "anlsrslt/P_InputFile.h"

class C_OrphanFileHandler;

// The inputs of a read and the walk over them, shared by the read driver and
// the standalone read (P_initialise); what an input that fails does is each
// caller's own policy.

// One P_InputFile per file of files, in first-appearance order, with the
// output directory recorded for it. Throws std::bad_alloc.
std::vector<P_InputFile> inputFilesOf(const C_OrphanFileHandler& files);

// The per-source loop: calls readOne(index, total, entry) for every input in
// order, index counting from 1 and total the number of inputs. readOne
// catches what its caller lets a read survive; whatever leaves it ends the
// loop and passes to the caller.
template <class ReadOne>
void forEachInput(const std::vector<P_InputFile>& inputs, ReadOne&& readOne) {
    const auto total = static_cast<unsigned>(inputs.size());
    unsigned index = 0;
    for (const P_InputFile& entry : inputs) {
        ++index;
        readOne(index, total, entry);
    }
}
