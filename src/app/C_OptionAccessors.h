#pragma once

#include "app/C_OptionNameTables.h"
#include "app/C_Options.h"

// The free accessors of the options.
//
// option_<member>() for every option of C_OptionList.h: the option object of
// the current arguments (currentArgs(), its C_Options, the member accessor),
// as its own class. The current arguments must be installed (setCurrentArgs);
// asking before is a fault of the caller and ends the process through an
// assertion that says so.
#define C_OPTION_FREE_ACCESSOR(member, name, Class, ...) Class& option_##member();
C_OPTION_LIST(C_OPTION_FREE_ACCESSOR)
#undef C_OPTION_FREE_ACCESSOR

// optionOf_<member>(options): the member accessor applied to a given set, for
// the options that are read before the current arguments exist.
inline C_OptionFilename& optionOf_crossmoduleanalysisfile(C_Options& options) {
    return options.crossmoduleanalysisfile();
}
inline C_OptionStringList& optionOf_debug(C_Options& options) {
    return options.debug();
}
inline C_OptionBool& optionOf_errorinvalidcfgarg(C_Options& options) {
    return options.errorinvalidcfgarg();
}
inline C_OptionBool& optionOf_errorinvalidcfgvalue(C_Options& options) {
    return options.errorinvalidcfgvalue();
}
inline C_OptionBool& optionOf_expandfilenames(C_Options& options) {
    return options.expandfilenames();
}
inline C_OptionBool& optionOf_help(C_Options& options) {
    return options.help();
}
inline C_OptionFilename& optionOf_outputpath(C_Options& options) {
    return options.outputpath();
}
inline C_OptionStringList& optionOf_prodoption(C_Options& options) {
    return options.prodoption();
}
inline C_OptionBool& optionOf_settings(C_Options& options) {
    return options.settings();
}
inline C_OptionFilename& optionOf_usrfile(C_Options& options) {
    return options.usrfile();
}
inline C_OptionFilename& optionOf_usrpath(C_Options& options) {
    return options.usrpath();
}
inline C_OptionBool& optionOf_version(C_Options& options) {
    return options.version();
}

// The option object that a name-table entry leads to in options.
C_OptionBase& applyOptionAccessor(C_Options& options, const C_OptionNameEntry& entry);

// The same on the options of the current arguments, which must be installed.
C_OptionBase& currentOptionByAccessor(const C_OptionNameEntry& entry);
