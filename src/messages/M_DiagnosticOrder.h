#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "messages/M_Diagnostic.h"
#include "util/U_Ref.h"

// The two orders of diagnostics. Both are total and consistent (antisymmetric
// and transitive) and never change what they compare; the flags take no part
// in either. A diagnostic without location comes before every diagnostic with
// one and is otherwise ordered by its number and parameters. The handles must
// be set.

// -1, 0 or 1 as a is less than, equal to or greater than b.
int compareValues(int a, int b);
// The same for texts, byte by byte as unsigned characters, a proper prefix
// first.
int compareValues(const std::string& a, const std::string& b);

// The order of the diagnostic set: locations by U_compareLocations (file in
// the order its full path was first interned, then line, then column), then
// message number (signed), parameter count, and the parameters' texts index
// by index. Returns -1, 0 or 1.
int compareDiagnostics(const U_RefPtr<M_Diagnostic>& a, const U_RefPtr<M_Diagnostic>& b);

// The order in which the diagnostics of one error file are listed: by the line
// of the outermost location of the include chain; a diagnostic of the primary
// file before one reached through an include, and diagnostics of two included
// files by their files' full path texts; then by the location's own line,
// column, the message number (signed), the parameter count and the
// parameters' texts. Two diagnostics of two different files that both lack an
// include location and agree in all of that are ordered by their full path
// texts, so that they are never taken for one. Returns -1, 0 or 1.
int compareDiagnosticsInSourceOrder(const U_RefPtr<M_Diagnostic>& a,
                                    const U_RefPtr<M_Diagnostic>& b);

// compareDiagnosticsInSourceOrder(a, b) is -1: the less-than of a sort.
bool diagnosticBeforeInSourceOrder(const U_RefPtr<M_Diagnostic>& a,
                                   const U_RefPtr<M_Diagnostic>& b);

// compareDiagnosticsInSourceOrder(a, b) is 0: the equality of the removal of
// adjacent duplicates.
bool diagnosticsSameInSourceOrder(const U_RefPtr<M_Diagnostic>& a, const U_RefPtr<M_Diagnostic>& b);

// Sorts the diagnostics pointed to stably by diagnosticBeforeInSourceOrder
// and drops every one that diagnosticsSameInSourceOrder finds equal to the
// one before it, so that the first of each run of equal ones stays: what
// std::stable_sort and std::unique give with those two, with the parts of
// the order taken once per diagnostic rather than at every comparison.
void sortInSourceOrderWithoutDuplicates(std::vector<const U_RefPtr<M_Diagnostic>*>& diagnostics);

// A hash of the diagnostic that agrees with compareDiagnostics: diagnostics
// it finds equal have equal hashes. Made of the location, the message number
// and the parameter count.
std::size_t hashDiagnostic(const M_Diagnostic& diagnostic);
