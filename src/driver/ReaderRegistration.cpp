#include "driver/ReaderRegistration.h"

#include "anlsrslt/ExternVarRecord.h"
#include "anlsrslt/PostAnalysisFunctions.h"
#include "anlsrslt/RelationInclude.h"
#include "anlsrslt/RelationRecord.h"
#include "anlsrslt/ScopeEnclSymbol.h"
#include "driver/MetricCodes.h"
#include "driver/SourceHooks.h"
#include "driver/TrellanDataWriter.h"

int registerCallbacks(U_RefPtr<C_CmdArgs>& /*args*/, int& /*mode*/) {
    registerMetrics();
    registerSourceHooks();
    P_enableRelationC();
    P_enableRelationX();
    P_enableRelationB();
    P_enableRelationV();
    P_enableRelationR();
    P_enableRelationP();
    P_enableIncludeRelations();
    P_enableExternVarRecords();
    P_enableScopeEnclosingSymbols();
    // Client functions run before the define-complete hooks, whenever they
    // were registered.
    P_registerPostAnalysisFunction(&writeTrellanData);
    return 0;
}
