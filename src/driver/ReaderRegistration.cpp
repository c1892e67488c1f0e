#include "driver/ReaderRegistration.h"

#include "driver/MetricCodes.h"
#include "driver/ModelAccess.h"
#include "driver/SourceHooks.h"
#include "driver/TrellanDataWriter.h"

int registerCallbacks(U_RefPtr<C_CmdArgs>& /*args*/, int& /*mode*/) {
    registerMetrics();
    registerSourceHooks();
    enableRelationIncludeAndExternVarRecords();
    P_enableScopeEnclosingSymbols();
    // Client functions run before the define-complete hooks, whenever they
    // were registered.
    P_registerPostAnalysisFunction(&writeTrellanData);
    return 0;
}
