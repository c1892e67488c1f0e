#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "anlsrslt/P_DefineCompare.h"
#include "util/U_Ref.h"

class P_Define;

// Define linking: sits between the DEFINE reader and the symbol table.
//
// A define that is not a template define (P_isDefineTemplate false: neither
// the last component of its name nor its scope carries a template argument
// list) passes through unchanged and leaves no trace here. For template
// defines linking
// - chooses what goes on to the symbol table: a "DX" define is replaced by a
//   copy that also has kind bit 1; "DP" defines and defines with attribute
//   'U' are held back; a held-back definition with attribute 'U' is released
//   (again) whenever a "DX" define of its name is read;
// - keeps every template define and every copy in TemplateDefines, the set
//   that the define iterator walks;
// - links each template define to the define that stands for its template
//   (a "DC" define found by its key text or by its location), which
//   resolveDefineChain follows.
// Linking never creates symbols and never calls callbacks.
//
// DefineMaps is the linking context: one process-wide object without fields
// of its own. Each of its tables is a process-wide table created on first use
// and destroyed at process exit; tables grow over all record files of the
// run and are never cleared. Every insertion keeps an entry already present
// under the same key (the first entry wins); the one removal is that of a
// parked definition when it is released. The tables hold counted references
// to every define they name, keys included, so that a key never outlives its
// define and no later define can take over its entries.
//
// Single-threaded; nothing is locked.
class DefineMaps {
public:
    DefineMaps(const DefineMaps&) = delete;
    DefineMaps& operator=(const DefineMaps&) = delete;

    // The one linking context, created on first use.
    static DefineMaps& instance();

    // The defines to hand to the symbol table for a define just read, in
    // order; possibly empty, possibly holding other defines than the one
    // given. Records the template defines, copies, parked definitions and
    // links as described above. An unset define gives an empty list and
    // records nothing. Writes "Should never ever get here" and a line end to
    // standard error for a "DS" or "DP" function template define whose
    // location no earlier template define recorded; that define gets no
    // link. Throws std::bad_alloc only. Called by readDefineRecord alone.
    std::vector<U_RefPtr<P_Define>> linkDefine(U_RefPtr<P_Define> def);
    // The same, appending the defines to list (not cleared first), so that
    // a caller that reuses one list allocates nothing for it.
    void linkDefine(U_RefPtr<P_Define> def, std::vector<U_RefPtr<P_Define>>& list);
    // The same for a define whose caller knows whether its name holds a 0x8C
    // marker byte (holdsTemplateOpen must say so truly): a name without one
    // is no template define, and linking need not read it.
    void linkDefine(U_RefPtr<P_Define> def, std::vector<U_RefPtr<P_Define>>& list,
                    bool holdsTemplateOpen);

    // The key text of a name: the name without the range from its last 0x8C
    // through its last 0x8D. Exactly three cases, with p the position of the
    // last 0x8D and q that of the last 0x8C:
    // - either marker missing, or p + 1 == q: the name unchanged;
    // - p > q: the name without the bytes q .. p;
    // - p + 1 < q: the name cut off at q (everything from q to the end goes).
    // For a last component that ends in one argument list this drops that
    // list; with a nested list the cut starts at the inner list's 0x8C.
    // Reads nothing of the context.
    static std::string cutMarkedRange(std::string_view name);

private:
    DefineMaps() = default;
};

// The set of every template define and every copy that linking made, ordered
// by P_DefineCompare; of two defines equivalent under that order the set
// holds the first. This is the container that the define iterator walks, in
// set order. Created on first use (and then tracked, P_trackDefineSet, so
// that changes of its defines' kind and attribute bits keep it ordered),
// destroyed at process exit.
const P_DefineSet& templateDefines();

// Post-analysis interface. The define that def finally links to: a copy
// stands for its "DX" define; from there the links are followed until a
// define without a link, or with an unset one ("DC" defines), is reached.
// A non-template define and a "DC" define resolve to themselves; null gives
// null.
P_Define* resolveDefineChain(P_Define* def);

// Post-analysis interface. One step of the chain: for a copy its "DX"
// define; else the define def is linked to (null for a "DC" define); else
// def itself (null for null).
P_Define* P_getLinkedDefine(P_Define* def);
