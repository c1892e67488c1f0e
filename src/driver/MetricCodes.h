#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

class P_Define;

// The metric codes that trelimp knows, by the language of the analyser
// product whose results a run reads, and their registration with the
// analysis-result library. The analyser writes each metric as an "S" record
// with a five-letter code beginning with "ST" (MetricRecord.h). The Trellan
// writer reads the values it prints ("STCYC", "STLOC") straight from the
// metric store; it consults neither the code sets nor the owner sets below.

// The code lists of one language, each in the order of registration.
struct MetricCodeTable {
    std::vector<const char*> functionCodes;
    std::vector<const char*> classCodes;
    std::vector<const char*> fileCodes;
    std::vector<const char*> projectCodes;
};

// Whether productId (C_CmdArgs::productId) is the C++ product: bit value 2.
bool isCppMetricProduct(unsigned productId);

// The code lists for productId: the C++ lists (8 function, 8 class, 10 file
// and no project codes) when isCppMetricProduct, else the C lists (33
// function, no class, 32 file and 4 project codes). The tables are static
// and live until exit.
const MetricCodeTable& metricCodeTable(unsigned productId);

// Registration, called once by the registration callback before the other
// registrations. For the product of the current arguments (the C lists when
// none are installed): registers recordClassMetricOwner once per class code
// (P_registerClassSymbolCallback, the code text as user data), then
// recordFunctionMetricOwner once per function code; enables the metric
// records for every function, class, file and project code in that order
// (P_enableMetric: once enabled, every "S" record is stored, whatever its
// code); fills the four code sets. A second call registers every callback
// pair again. Throws std::bad_alloc.
void registerMetrics();

// The four process-wide code sets (function-local statics, created on first
// use, destroyed at exit), filled by registerMetrics.
std::set<std::string>& functionMetricCodes();
std::set<std::string>& classMetricCodes();
std::set<std::string>& fileMetricCodes();
std::set<std::string>& projectMetricCodes();

// Order of define handles by the defines' creation (U_Ref creation serial),
// standing in for the handles' address order; null first.
struct MetricOwnerLess {
    bool operator()(const P_Define* a, const P_Define* b) const;
};
using MetricOwnerSet = std::set<P_Define*, MetricOwnerLess>;

// The defines of the function symbols and of the class and struct symbols
// (C++ product only) that the symbol-kind callbacks visited (function-local
// statics, created on first use, destroyed at exit).
MetricOwnerSet& functionMetricOwners();
MetricOwnerSet& classMetricOwners();

// The symbol-kind callbacks: insert define into functionMetricOwners or
// classMetricOwners; the user data (the metric code) is not used. A null
// define is not inserted. Throw std::bad_alloc.
void recordFunctionMetricOwner(P_Define* define, void* userData);
void recordClassMetricOwner(P_Define* define, void* userData);
