/*
 * Tests the metric code lists and their registration. metricCodeTable picks the C or C++ lists by
 * product id. registerMetrics installs the lists of the current arguments' product and handlers
 * for S record lines. The symbol-kind visit then collects the class and function defines that own
 * metrics. install must run before registerMetrics for a product to take effect; without it the C
 * lists apply.
 */
#include "driver/MetricCodes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "anlsrslt/MetricLookup.h"
#include "anlsrslt/RecordHandlerRegistry.h"
#include "anlsrslt/SymbolKindCallbacks.h"
#include "anlsrslt/SymbolTable.h"
#include "app/C_CmdArgs.h"
#include "app/C_CurrentArgs.h"
#include "app/CmdArgsTestEnvironment.h"
#include "support/DefineLineBuilder.h"

namespace {

// std::find compares each C string with the std::string by text, not by pointer.
bool holds(const std::vector<const char*>& codes, const std::string& code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

TEST(MetricCodeTable, ChoosesTheCppListsByBitTwoOfTheProductId) {
    struct Case {
        unsigned productId;
        bool cpp;
    };
    // C++ is chosen exactly when the bit with value 2 is set: 3 and 0x16 are C++, 4 and 0x10 are
    // not. C++ has 8 function, 8 class, 10 file and 0 project codes; C has 33, 0, 32 and 4.
    const Case cases[] = {{0, false}, {1, false}, {4, false},   {0x10, false},
                          {2, true},  {3, true},  {0x12, true}, {0x16, true}};
    for (const Case& c : cases) {
        const MetricCodeTable& table = metricCodeTable(c.productId);
        EXPECT_EQ(isCppMetricProduct(c.productId), c.cpp) << "product id " << c.productId;
        EXPECT_EQ(table.functionCodes.size(), c.cpp ? 8u : 33u) << "product id " << c.productId;
        EXPECT_EQ(table.classCodes.size(), c.cpp ? 8u : 0u) << "product id " << c.productId;
        EXPECT_EQ(table.fileCodes.size(), c.cpp ? 10u : 32u) << "product id " << c.productId;
        EXPECT_EQ(table.projectCodes.size(), c.cpp ? 0u : 4u) << "product id " << c.productId;
    }
}

TEST(MetricCodeTable, ListsTheCodesOfEachLanguageInOrder) {
    const MetricCodeTable& cpp = metricCodeTable(2);
    EXPECT_EQ(std::vector<std::string>(cpp.functionCodes.begin(), cpp.functionCodes.end()),
              (std::vector<std::string>{"STPAR", "STCYC", "STMIF", "STPTH", "STLIN", "STXLN",
                                        "STSUB", "STGTO"}));
    EXPECT_EQ(std::vector<std::string>(cpp.classCodes.begin(), cpp.classCodes.end()),
              (std::vector<std::string>{"STDIT", "STNOP", "STMTH", "STNOC", "STRFC", "STWMC",
                                        "STLCM", "STCBO"}));
    const MetricCodeTable& c = metricCodeTable(1);
    EXPECT_STREQ(c.functionCodes.front(), "STAKI");
    EXPECT_STREQ(c.functionCodes.back(), "STXLN");
    EXPECT_STREQ(c.fileCodes.back(), "STM33");
    EXPECT_EQ(std::vector<std::string>(c.projectCodes.begin(), c.projectCodes.end()),
              (std::vector<std::string>{"STNRA", "STNEA", "STNFA", "STCYA"}));

    // STCYC is a function code in both languages.
    EXPECT_TRUE(holds(cpp.functionCodes, "STCYC"));
    EXPECT_TRUE(holds(c.functionCodes, "STCYC"));
    // These file codes are listed for both languages, while STLOC is in neither language's
    // function or file list.
    for (const char* code : {"STCDN", "STOPN", "STOPT", "STTOT", "STVAR", "STTLN", "STTPP"}) {
        EXPECT_TRUE(holds(cpp.fileCodes, code)) << code;
        EXPECT_TRUE(holds(c.fileCodes, code)) << code;
    }
    for (const MetricCodeTable* table : {&cpp, &c}) {
        EXPECT_FALSE(holds(table->functionCodes, "STLOC"));
        EXPECT_FALSE(holds(table->fileCodes, "STLOC"));
    }
}

// A run of the given product with its current arguments installed.
class RegisterMetricsTest : public CmdArgsTestEnvironment {
protected:
    // Sets ZECPPBIN before building C_CmdArgs for the product, then makes those arguments current.
    void install(const char* product) {
        setVariable("ZECPPBIN", bin);
        C_CmdArgs args(product);
        setCurrentArgs(args);
    }

    // A class, a function and a variable in the symbol table, then the visit
    // that follows the reading.
    void readModelAndVisit() {
        // Adds three definitions: a tag, a function and a kV variable. Only the first two are
        // expected to end up as metric owners.
        SymbolTable& table = SymbolTable::instance();
        classDefine = makeDefine({"Shape", "/src/a.cpp", 1, P_DefineKind::kDefinition,
                                  P_DefineSpace::kTag, "{c:Shape}"});
        functionDefine = makeDefine({"area(int)", "/src/a.cpp", 5, P_DefineKind::kDefinition,
                                     P_DefineSpace::kFunction, "int"});
        table.addDefine(classDefine);
        table.addDefine(functionDefine);
        table.addDefine(
            makeDefine({"count", "/src/a.cpp", 9, P_DefineKind::kDefinition, P_DefineSpace::kV}));
        // Runs the symbol-kind callbacks over the table as after a reading; the owner sets are
        // checked only after this.
        runSymbolKindCallbacks();
    }

    U_RefPtr<P_Define> classDefine;
    U_RefPtr<P_Define> functionDefine;
};

// ZECPP selects the C++ lists, so the counts match a C++ id. The tag and the function become
// owners, and the variable does not.
TEST_F(RegisterMetricsTest, CppProductRegistersClassAndFunctionMetrics) {
    install("ZECPP");
    registerMetrics();
    EXPECT_EQ(functionMetricCodes().size(), 8u);
    EXPECT_EQ(classMetricCodes().size(), 8u);
    EXPECT_EQ(fileMetricCodes().size(), 10u);
    EXPECT_TRUE(projectMetricCodes().empty());
    EXPECT_TRUE(hasRecordHandlers("S"));

    readModelAndVisit();
    EXPECT_EQ(classMetricOwners(), MetricOwnerSet{classDefine.pointer()});
    EXPECT_EQ(functionMetricOwners(), MetricOwnerSet{functionDefine.pointer()});
}

// ZEC selects the C lists, so no class owner is collected even though the tag define is present.
TEST_F(RegisterMetricsTest, CProductHasNoClassMetrics) {
    install("ZEC");
    registerMetrics();
    EXPECT_EQ(functionMetricCodes().size(), 33u);
    EXPECT_TRUE(classMetricCodes().empty());
    EXPECT_EQ(fileMetricCodes().size(), 32u);
    EXPECT_EQ(projectMetricCodes(), (std::set<std::string>{"STCYA", "STNEA", "STNFA", "STNRA"}));

    readModelAndVisit();
    EXPECT_TRUE(classMetricOwners().empty());
    EXPECT_EQ(functionMetricOwners(), MetricOwnerSet{functionDefine.pointer()});
}

// The lines name a file and a function and then give values. STLOC and STQQQ are in neither C
// list, yet they are stored and read back as text, like STCYC.
TEST_F(RegisterMetricsTest, MetricsOutsideTheListsAreStoredToo) {
    install("ZEC");
    registerMetrics();
    for (const char* line :
         {"<S>STFIL /src/a.c", "<S>STNAM area", "<S>STLOC 12", "<S>STCYC 3", "<S>STQQQ 7"}) {
        dispatchRecord("S", line);
    }
    EXPECT_STREQ(getMetricString("area", "STLOC"), "12");
    EXPECT_STREQ(getMetricString("area", "STCYC"), "3");
    EXPECT_STREQ(getMetricString("area", "STQQQ"), "7");
}

// No install call here: without current arguments, the C counts apply.
TEST_F(RegisterMetricsTest, UsesTheCListsWithoutCurrentArguments) {
    registerMetrics();
    EXPECT_EQ(functionMetricCodes().size(), 33u);
    EXPECT_TRUE(classMetricCodes().empty());
}

}  // namespace
