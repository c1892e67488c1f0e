#pragma once

// The post-analysis interface: the one way in which a client of the
// analysis-result library (trelimp's registration callback and its Trellan
// writer) selects what is read and reads the model afterwards. Including this
// header gives the whole interface; the entries live in the unit of their
// record kind, whose header says what each does.
//
// The frame that every entry shares:
// - A handle is a raw pointer to a model object (P_Symbol, P_Define,
//   P_Source, P_Relation, P_IncludeRelation, P_ExternVar ...), passed and
//   returned by value; null means none. The interface never changes a
//   reference count and never hands ownership to the caller: the
//   process-wide stores keep every object until the process ends, so a
//   handle stays valid for the whole run.
// - A name or text is a const char* interned in the process-wide pool
//   (internName): equal texts give the same pointer, so names compare by
//   pointer. Names of files are the interned canonical path of the file's
//   proxy. Texts are in the internal encoding, except where the
//   cross-module names are asked for in the configured one.
// - Lines, columns and counts are unsigned 32-bit; predicates return bool.
// - A walk over a container is an iterator id (IterCont.h and the
//   ...Iterators.h headers): first, at end, current, next; an id is freed
//   when next reaches the end, and a walk left early is given back with the
//   family's release function.
// - A null handle is never a valid argument: every accessor asserts its
//   handle with a text of the form "0 != han && \"Dont dereference 0.\""
//   (unit and wording per record unit), and the failed assertion ends the
//   process with exit code 19. There are no error results.
//
// The calling order: (1) in the read driver's configure callback, before any
// record file is read, the enable and register entries choose what is read
// and add callbacks (a record kind that nobody enabled is never stored);
// (2) while the sources are read, the registered callbacks run; (3) after the
// last source, in the functions registered with
// P_registerPostAnalysisFunction, the queries and iterator ids walk the
// finished model.

#include "anlsrslt/AllocRecord.h"
#include "anlsrslt/ControlGraphIterators.h"
#include "anlsrslt/ControlGraphRecord.h"
#include "anlsrslt/CrossModuleAnalysisNames.h"
#include "anlsrslt/DefineCallbacks.h"
#include "anlsrslt/DefineIterators.h"
#include "anlsrslt/DefineMaps.h"
#include "anlsrslt/DiagnosticCallbacks.h"
#include "anlsrslt/DiagnosticText.h"
#include "anlsrslt/ErrorFileReader.h"
#include "anlsrslt/ExternVarIterators.h"
#include "anlsrslt/ExternVarRecord.h"
#include "anlsrslt/IncludeIterators.h"
#include "anlsrslt/LiteralIterators.h"
#include "anlsrslt/LiteralRecord.h"
#include "anlsrslt/MetricLookup.h"
#include "anlsrslt/MetricRecord.h"
#include "anlsrslt/ModelRecords.h"
#include "anlsrslt/OptionIterators.h"
#include "anlsrslt/OptionText.h"
#include "anlsrslt/P_DefineDerivedNames.h"
#include "anlsrslt/P_DefineQueries.h"
#include "anlsrslt/P_Diagnostic.h"
#include "anlsrslt/P_Location.h"
#include "anlsrslt/P_SuppressionRecord.h"
#include "anlsrslt/P_Symbol.h"
#include "anlsrslt/PostAnalysisFunctions.h"
#include "anlsrslt/PragmaSuppressHandler.h"
#include "anlsrslt/RecordSink.h"
#include "anlsrslt/RelationInclude.h"
#include "anlsrslt/RelationIterators.h"
#include "anlsrslt/RelationRecord.h"
#include "anlsrslt/ScopeEnclSymbol.h"
#include "anlsrslt/SourceFileReader.h"
#include "anlsrslt/StandaloneEntries.h"
#include "anlsrslt/SymbolIterators.h"
#include "anlsrslt/SymbolKindCallbacks.h"
#include "anlsrslt/TypeQueries.h"

// Returns handle unchanged (any handle of the interface, or null).
void* P_passThrough(void* handle);

// The interned suffix word of a literal that has a suffix (PI_hasLiteralSuffix,
// LiteralRecord.h). A literal without one, or a null literal, ends the process
// through the assertion report of unit "postanalysis": "PI_hasLiteralSuffix
// (han) && \"Only try to get a suffix if there was one\"" (or the null check
// of PI_hasLiteralSuffix first).
const char* P_getLiteralSuffix(P_Literal* han);
