#pragma once

// Gives up what only the reading of record files needs (the words of the
// record lines in EncodedNameCache, where each key's relations stand in
// RelationKindStore) once the last source is read, so that the end callbacks
// get that memory. The model itself stays. Called once per run, after the
// last source and before fireEndCallbacks.
void releaseReadingState();
