// What trelimp's registration callback makes the library read and when the
// Trellan writer runs, seen through whole runs of the member run.

#include "driver/ReaderRegistration.h"

#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "TrellanRunFixture.h"
#include "anlsrslt/DefineCallbacks.h"
#include "anlsrslt/ExternVarRecord.h"
#include "anlsrslt/RelationInclude.h"
#include "anlsrslt/RelationKindStore.h"
#include "driver/MetricCodes.h"

namespace {

// One function defined in a.c, as every test below reads it.
const char* const kRecords = "<DEFINE> main() $/a.c 4 N DD OF N X int -\n";
// After kRecords: an include, a variable that main calls and reads as an
// external variable.
const char* const kModelRecords =
    "<R>I $/a.c $/a.h 2\n"
    "<DEFINE> n $/a.c 5 N DD OV N X int -\n"
    "<R>C main() n 6 R\n"
    "<EXTV> main() n 6\n";
const char* const kData =
    "1\t0\t$/a.c\n"
    "\n"
    "Names\n"
    "1\t main () n\n"
    "\n"
    "Entities\n"
    "1:0\ti\t0\n"
    "1:1\tfhk\t4\n"
    "\t1:1\td\t4\n";

// What the define-complete hook saw when it ran.
struct HookView {
    bool ran = false;
    std::size_t functionOwners = 0;
};
HookView& hookView() {
    static HookView view;
    return view;
}

void markHookRun() {
    hookView().ran = true;
    hookView().functionOwners = functionMetricOwners().size();
    std::cout << "define-complete hook" << std::endl;
}

// A define-complete hook registered before everything trelimp registers,
// its writer included.
int registerHookFirst(U_RefPtr<C_CmdArgs>& args, int& mode) {
    registerDefineCompleteHook(&markHookRun);
    return registerCallbacks(args, mode);
}

// trelimp's readers alone, without its writer.
int registerReadersOnly(U_RefPtr<C_CmdArgs>&, int&) {
    registerTrelimpReaders();
    return 0;
}

class ReaderRegistrationTest : public TrellanRunFixture {};

TEST_F(ReaderRegistrationTest, WriterRunsBeforeTheDefineCompleteHooks) {
    configure = &registerHookFirst;
    writeRecords("a.c", kRecords);
    EXPECT_EQ(run({"a.c"}), 0);
    // The hook's line follows the whole Trellan data.
    EXPECT_EQ(output, frame(1) + withSourceDirectory(kData) + "define-complete hook\n");
    ASSERT_TRUE(hookView().ran);
    // The metric owners, which the symbol callbacks record from the
    // define-complete hooks, are there by the time the hooks end.
    EXPECT_EQ(functionMetricOwners().size(), 1u);
}

TEST_F(ReaderRegistrationTest, RecordsWithoutAReaderAreSkipped) {
    writeRecords("a.c", std::string(kRecords) +
                            "<ALLOC> main() $/a.c 5 malloc\n"
                            "<CTLG> main() 1 2\n"
                            "<CTLGN> main() 1 2 3\n"
                            "<LIT> 1 $/a.c 3 4 D\n");
    EXPECT_EQ(run({"a.c"}), 0);
    EXPECT_EQ(output, frame(1) + withSourceDirectory(kData));
    EXPECT_EQ(errors, "");
}

TEST_F(ReaderRegistrationTest, ReadersAloneReadTheModelAndWriteNothing) {
    configure = &registerReadersOnly;
    writeRecords("a.c", std::string(kRecords) + kModelRecords);
    EXPECT_EQ(run({"a.c"}), 0);
    EXPECT_EQ(output, "");
    EXPECT_EQ(errors, "");
    EXPECT_EQ(RelationKindStore::instance().relationsOf('C').size(), 1u);
    EXPECT_EQ(includeStore().size(), 1u);
    EXPECT_EQ(externVarStore().size(), 1u);
    EXPECT_FALSE(functionMetricCodes().empty());
}

// The C and the C++ product register the same readers and the same writer;
// only their metric codes differ.
class ProductRegistrationTest : public ReaderRegistrationTest,
                                public testing::WithParamInterface<const char*> {};

TEST_P(ProductRegistrationTest, BothProductsWriteTheSameData) {
    product = GetParam();
    writeRecords("a.c", std::string(kRecords) + kModelRecords +
                            "<S>STFIL $/a.c\n"
                            "<S>STNAM main()\n"
                            "<S>STCYC 1\n"
                            "<S>STLOC 3\n");
    EXPECT_EQ(run({"a.c"}), 0);
    EXPECT_EQ(output, frame(2) + withSourceDirectory("1\t0\t$/a.c\n"
                                                     "2\t0\t$/a.h\n"
                                                     "\n"
                                                     "Names\n"
                                                     "1\t main () n\n"
                                                     "2\t n  n\n"
                                                     "\n"
                                                     "Entities\n"
                                                     "1:0\ti\t0\n"
                                                     "\t2:0\ti\t2\n"
                                                     "1:1\tfhk\t4\t+\t1\t3\n"
                                                     "\t1:1\td\t4\n"
                                                     "\t1:2\tc\t6\n"
                                                     "1:2\tdhk\t5\n"
                                                     "\t1:2\td\t5\n"
                                                     "2:0\ti\t0\n"));
    EXPECT_EQ(errors, "");
    EXPECT_EQ(classMetricCodes().size(), product == "ZECPP" ? 8u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Products, ProductRegistrationTest, testing::Values("ZEC", "ZECPP"));

}  // namespace
