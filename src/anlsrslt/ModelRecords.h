#pragma once

// Enables, in one call, the record kinds that make the model beside the
// DEFINE lines: the relations of every kind the library reads (B, C, X, V, R
// and P), the include relations and the external variables. What a client
// that wants the whole model registers (trelimp does).
void enableRelationIncludeAndExternVarRecords();
