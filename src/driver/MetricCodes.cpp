/*
 * Chooses the metric code lists by a product bit and registers them with the analysis-result
 * library. It also keeps process-wide code sets and owner sets. registerMetrics picks a table and
 * hands each class code and each function code to a callback registration. It then enables every
 * code and copies the codes into the four sets. The callbacks later fill the owner sets, which are
 * ordered by define creation serial.
 */
#include "driver/MetricCodes.h"

#include "app/C_CmdArgs.h"
#include "app/C_CurrentArgs.h"
#include "driver/ModelAccess.h"

namespace {

// Only this bit of the product id is tested and any other bits are ignored, so 3 counts as C++ and
// 1 as C.
constexpr unsigned kCppProductBit = 2;

const MetricCodeTable& cppTable() {
    // The code texts are string literals with static storage, so the pointers handed out as
    // callback user data stay valid for the whole run.
    static const MetricCodeTable table{
        {"STPAR", "STCYC", "STMIF", "STPTH", "STLIN", "STXLN", "STSUB", "STGTO"},
        {"STDIT", "STNOP", "STMTH", "STNOC", "STRFC", "STWMC", "STLCM", "STCBO"},
        {"STCDN", "STCCA", "STCCB", "STCCC", "STOPN", "STOPT", "STTOT", "STVAR", "STTLN", "STTPP"},
        {},
    };
    return table;
}

const MetricCodeTable& cTable() {
    static const MetricCodeTable table{
        {"STAKI", "STAV1", "STAV2", "STAV3", "STBAK", "STCAL", "STCYC", "STELF", "STFN1",
         "STFN2", "STGTO", "STKDN", "STKNT", "STLCT", "STLIN", "STLOP", "STM07", "STM19",
         "STM29", "STMCC", "STMIF", "STPAR", "STPBG", "STPDN", "STPTH", "STRET", "STST1",
         "STST2", "STST3", "STSUB", "STUNR", "STUNV", "STXLN"},
        {},
        {"STBME", "STBMO", "STBMS", "STBUG", "STCDN", "STDEV", "STDIF", "STECT",
         "STEFF", "STFCO", "STFNC", "STHAL", "STM20", "STM21", "STM22", "STM28",
         "STMOB", "STOPN", "STOPT", "STPRT", "STSCT", "STSHN", "STTDE", "STVAR",
         "STVOL", "STTDO", "STTDS", "STTLN", "STZIP", "STTOT", "STTPP", "STM33"},
        {"STNRA", "STNEA", "STNFA", "STCYA"},
    };
    return table;
}

// The code text is handed over as the callbacks' user data; nobody writes
// through it.
void* codeAsUserData(const char* code) {
    return const_cast<char*>(code);
}

void enableAll(const std::vector<const char*>& codes) {
    for (const char* code : codes) {
        P_enableMetric(code);
    }
}

void insertAll(std::set<std::string>& target, const std::vector<const char*>& codes) {
    target.insert(codes.begin(), codes.end());
}

// Inserts define into owners. The callbacks come once per metric code with
// the same define, symbol after symbol, so the define inserted last is
// checked first and the end is given as the place to look.
void insertOwner(MetricOwnerSet& owners, P_Define* define) {
    if (!owners.empty() && *owners.rbegin() == define) {
        return;
    }
    // With the end as hint, an insert that belongs last costs constant time. A define that is
    // neither last nor new still appears only once, since the set drops equal keys.
    owners.insert(owners.end(), define);
}

}  // namespace

bool isCppMetricProduct(unsigned productId) {
    return (productId & kCppProductBit) != 0;
}

const MetricCodeTable& metricCodeTable(unsigned productId) {
    return isCppMetricProduct(productId) ? cppTable() : cTable();
}

void registerMetrics() {
    const U_RefPtr<C_CmdArgs> args = currentArgs();
    const MetricCodeTable& table = metricCodeTable(args.isSet() ? args->productId() : 0u);
    for (const char* code : table.classCodes) {
        P_registerClassSymbolCallback(codeAsUserData(code), &recordClassMetricOwner);
    }
    for (const char* code : table.functionCodes) {
        P_registerFunctionSymbolCallback(codeAsUserData(code), &recordFunctionMetricOwner);
    }
    // Every callback is registered before any code is enabled. Enabling then goes function, class,
    // file, project, which differs from the class-first order of the callback registrations above.
    enableAll(table.functionCodes);
    enableAll(table.classCodes);
    enableAll(table.fileCodes);
    enableAll(table.projectCodes);
    insertAll(functionMetricCodes(), table.functionCodes);
    insertAll(classMetricCodes(), table.classCodes);
    insertAll(fileMetricCodes(), table.fileCodes);
    insertAll(projectMetricCodes(), table.projectCodes);
}

std::set<std::string>& functionMetricCodes() {
    static std::set<std::string> codes;
    return codes;
}

std::set<std::string>& classMetricCodes() {
    static std::set<std::string> codes;
    return codes;
}

std::set<std::string>& fileMetricCodes() {
    static std::set<std::string> codes;
    return codes;
}

std::set<std::string>& projectMetricCodes() {
    static std::set<std::string> codes;
    return codes;
}

// Equal serials compare as equivalent, so the set keeps one handle per serial.
bool MetricOwnerLess::operator()(const P_Define* a, const P_Define* b) const {
    return defineCreationSerial(a) < defineCreationSerial(b);
}

MetricOwnerSet& functionMetricOwners() {
    static MetricOwnerSet owners;
    return owners;
}

MetricOwnerSet& classMetricOwners() {
    static MetricOwnerSet owners;
    return owners;
}

void recordFunctionMetricOwner(P_Define* define, void* /*userData*/) {
    if (define != nullptr) {
        insertOwner(functionMetricOwners(), define);
    }
}

void recordClassMetricOwner(P_Define* define, void* /*userData*/) {
    if (define != nullptr) {
        insertOwner(classMetricOwners(), define);
    }
}
