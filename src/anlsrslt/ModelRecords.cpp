/*
 * Calls the enable functions of relation kinds C, X, B, V, R and P, then those of the include
 * relations and the external variables.
 */
#include "anlsrslt/ModelRecords.h"

#include "anlsrslt/ExternVarRecord.h"
#include "anlsrslt/RelationInclude.h"
#include "anlsrslt/RelationRecord.h"

void enableRelationIncludeAndExternVarRecords() {
    P_enableRelationC();
    P_enableRelationX();
    P_enableRelationB();
    P_enableRelationV();
    P_enableRelationR();
    P_enableRelationP();
    P_enableIncludeRelations();
    P_enableExternVarRecords();
}
