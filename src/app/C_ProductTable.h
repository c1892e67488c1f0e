#pragma once

#include <cstdint>
#include <string>

class C_CmdArgs;
struct C_OptionNameEntry;
struct ConfigSectionEntry;

// One analyser product of the suite: its id, names of its environment
// variables, stems of its files, its configuration sections and the option
// names it accepts and lists. A row of productTable.
struct C_ProductEntry {
    std::uint32_t id;                     // one bit per product; 0 in the end row
    const char* name;                     // upper-case product name, "ZEC"
    const char* binVariable;              // installation directory, "ZECBIN"
    const char* helpFilesVariable;        // help-file directory, "ZECHELPFILES"
    const char* fileStem;                 // stem of the .cfg and message files, "zec"
    const ConfigSectionEntry* sections;   // sections of the .cfg file
    const char* rcStem;                   // stem of the rc file (".zecrc")
    const char* outputPathVariable;       // default output directory, "ZECOUTPATH"
    const char* spareStem;                // a third stem, read by nothing
    const char* tempFilesVariable;        // temporary files, "ZECTEMPFILES"
    const C_OptionNameEntry* parseNames;  // every accepted name, sorted by bytes
    std::int32_t parseNameCount;          // entries of parseNames
    const C_OptionNameEntry* listNames;   // the settings listing, in listing order
    std::int32_t listNameCount;           // entries of listNames
};

// Number of product rows.
inline constexpr int productCount = 4;

// The products ZECPP (id 2), ZEC (1), ZEY (16), ZEJ (4), addressed by their
// index 0 to 3 (the product index of a command-line state; -1 means none),
// followed by an end row whose fields are all zero or null. Constant data.
extern const C_ProductEntry productTable[productCount + 1];

// The row of index, or null when index is not 0 to 3.
const C_ProductEntry* productRow(int index);

// Fields of the row of args' product, as copies; "" when args names no
// product.
std::string productName(const C_CmdArgs& args);            // name
std::string binVariableName(const C_CmdArgs& args);        // binVariable
std::string lowerProductName(const C_CmdArgs& args);       // fileStem
std::string helpFilesVariableName(const C_CmdArgs& args);  // helpFilesVariable

// The same for the current arguments, which must be installed.
std::string currentProductName();
std::string currentBinVariableName();
std::string currentLowerProductName();
std::string currentHelpFilesVariableName();
