/*
 * Holds the fixed product rows and reads single text fields of args' row. Each field getter goes
 * through productRow, which gives null outside 0 to productCount - 1; the getter then returns an
 * empty string. The current* twins do the same for the installed current arguments, asserting that
 * those exist.
 */
#include "app/C_ProductTable.h"

#include "app/C_CmdArgs.h"
#include "app/C_ConfigSections.h"
#include "app/C_CurrentArgs.h"
#include "app/C_OptionNameTables.h"
#include "util/U_Assert.h"

// The array has one row more than productCount, an all-null terminator; productRow never returns
// it. Row order matters, because findProduct returns the first row whose name matches.
constinit const C_ProductEntry productTable[productCount + 1] = {
    {2, "ZECPP", "ZECPPBIN", "ZECPPHELPFILES", "zecpp", zecppConfigSectionTable, "zecpp",
     "ZECPPOUTPATH", "zecpp", "ZECPPTEMPFILES", zecppParseNames.data(), zecppParseNameCount,
     zecppListNames.data(), zecppListNameCount},
    {1, "ZEC", "ZECBIN", "ZECHELPFILES", "zec", zecConfigSectionTable, "zec", "ZECOUTPATH", "zec",
     "ZECTEMPFILES", zecParseNames.data(), zecParseNameCount, zecListNames.data(),
     zecListNameCount},
    {16, "ZEY", "ZEYBIN", "ZEYHELPFILES", "zey", zeyConfigSectionTable, "zey", "ZEYOUTPATH", "zey",
     "ZEYTEMPFILES", zeyParseNames.data(), zeyParseNameCount, zeyListNames.data(),
     zeyListNameCount},
    {4, "ZEJ", "ZEJBIN", "ZEJHELPFILES", "zej", zejConfigSectionTable, "zej", "ZEJOUTPATH", "zej",
     "ZEJTEMPFILES", zejParseNames.data(), zejParseNameCount, zejListNames.data(),
     zejListNameCount},
    {0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0,
     nullptr, 0},
};

const C_ProductEntry* productRow(int index) {
    return index >= 0 && index < productCount ? &productTable[index] : nullptr;
}

namespace {

// The field of args' row, "" when args names no product.
std::string fieldOf(const C_CmdArgs& args, const char* C_ProductEntry::*field) {
    // A pointer to member selects the column, so one helper serves every getter. An index of -1
    // yields an empty string rather than an assertion.
    const C_ProductEntry* row = productRow(args.productIndex());
    return row == nullptr ? std::string() : std::string(row->*field);
}

U_RefPtr<C_CmdArgs> installedArgs() {
    // The U_RefPtr is returned so that the arguments stay alive while the caller dereferences
    // them.
    U_RefPtr<C_CmdArgs> args = currentArgs();
    U_CHECK("C_ProductTable.cpp", __LINE__,
            args.isSet() && "The current arguments are read before they were installed.");
    return args;
}

}  // namespace

std::string productName(const C_CmdArgs& args) {
    return fieldOf(args, &C_ProductEntry::name);
}

std::string binVariableName(const C_CmdArgs& args) {
    return fieldOf(args, &C_ProductEntry::binVariable);
}

std::string lowerProductName(const C_CmdArgs& args) {
    // The lower-case name is read from the fileStem column, not computed from name.
    return fieldOf(args, &C_ProductEntry::fileStem);
}

std::string helpFilesVariableName(const C_CmdArgs& args) {
    return fieldOf(args, &C_ProductEntry::helpFilesVariable);
}

std::string currentProductName() {
    return productName(*installedArgs());
}

std::string currentBinVariableName() {
    return binVariableName(*installedArgs());
}

std::string currentLowerProductName() {
    return lowerProductName(*installedArgs());
}

std::string currentHelpFilesVariableName() {
    return helpFilesVariableName(*installedArgs());
}
