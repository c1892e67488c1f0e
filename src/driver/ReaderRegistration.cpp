#include "driver/ReaderRegistration.h"

#include "driver/MetricCodes.h"
#include "driver/ModelAccess.h"
#include "driver/SourceHooks.h"
#include "driver/TrellanDataWriter.h"

void registerTrelimpReaders() {
    registerMetrics();
    registerSourceHooks();
    enableRelationIncludeAndExternVarRecords();
    P_enableScopeEnclosingSymbols();
}

int registerCallbacks(U_RefPtr<C_CmdArgs>& /*args*/, int& /*mode*/) {
    registerTrelimpReaders();
    // Client functions run before the define-complete hooks, whenever they
    // were registered.
    P_registerPostAnalysisFunction(&writeTrellanData);
    return 0;
}
