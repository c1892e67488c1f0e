#pragma once

#include <ostream>

class C_CmdArgs;

// The settings listing: for each option of the product's listing table, in
// its order, one line "-<name padded to 23> <value text>\n" (printf format
// "%s%-23s %s\n" with "-", the option's name and its value text; a longer
// name is written whole). The values are args' own, the list of files
// included (C_OptionFilenameList::valueTextFor(args)). The product row is the
// current product index (that of the parsing arguments, or of the current
// arguments), or args' own row while no current product is set. Lists nothing
// when neither names a product, or args has no options. Works before the
// current arguments are installed.
void printSettings(const C_CmdArgs& args, std::ostream& out);

// The listing of the current arguments, which must be installed.
void printSettings(std::ostream& out);
