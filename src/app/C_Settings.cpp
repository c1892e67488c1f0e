/*
 * Writes the settings listing of a command-line state. It picks a product row, walks the row's
 * listing names and reads each option through its accessor. It then writes one padded
 * name-and-value line per option. The second overload lists the installed current arguments by
 * passing them to the first.
 */
#include "app/C_Settings.h"

#include <string>

#include "app/C_CmdArgs.h"
#include "app/C_CurrentArgs.h"
#include "app/C_OptionAccessors.h"
#include "app/C_ProductTable.h"
#include "util/U_Assert.h"

namespace {

// Width of the name column of a listing line.
constexpr std::size_t nameFieldWidth = 23;

}  // namespace

void printSettings(const C_CmdArgs& args, std::ostream& out) {
    // A current product index wins over args' own; when both are -1, productRow gives null and
    // nothing is listed.
    const int index = currentProductIndex() != -1 ? currentProductIndex() : args.productIndex();
    const C_ProductEntry* row = productRow(index);
    const U_RefPtr<C_Options> options = args.options();
    if (row == nullptr || !options.isSet()) {
        return;
    }
    std::string line;
    for (int i = 0; i < row->listNameCount; ++i) {
        C_OptionBase& option = applyOptionAccessor(*options, row->listNames[i]);
        // A file list shows its names under args' own expandfilenames, so
        // that the listing needs no current arguments.
        const auto* files = dynamic_cast<const C_OptionFilenameList*>(&option);
        const std::string name = option.name();
        // line is reused across options so its storage is kept from one line to the next.
        line.assign(1, '-');
        line += name;
        // A name of 7 characters gets 16 spaces, filling 23 columns; a name of 23 or more
        // characters gets no padding.
        if (name.size() < nameFieldWidth) {
            line.append(nameFieldWidth - name.size(), ' ');
        }
        line += ' ';
        line += files != nullptr ? files->valueTextFor(args) : option.valueText();
        line += '\n';
        out << line;
    }
}

void printSettings(std::ostream& out) {
    const U_RefPtr<C_CmdArgs> args = currentArgs();
    U_CHECK("C_Settings.cpp", __LINE__,
            args.isSet() && "The current arguments are read before they were installed.");
    printSettings(*args, out);
}
