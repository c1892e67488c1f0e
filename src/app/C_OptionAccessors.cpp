/*
 * Defines one free accessor per entry of C_OPTION_LIST, each reaching through currentOptions(),
 * and applies name-table entries to a given or the current option set.
 */
#include "app/C_OptionAccessors.h"

#include "app/C_CurrentArgs.h"

// currentOptions() checks that the current arguments are installed.
#define C_OPTION_FREE_ACCESSOR(member, name, Class, ...) \
    Class& option_##member() {                           \
        return currentOptions().member();                \
    }
C_OPTION_LIST(C_OPTION_FREE_ACCESSOR)
#undef C_OPTION_FREE_ACCESSOR

C_OptionBase& applyOptionAccessor(C_Options& options, const C_OptionNameEntry& entry) {
    return entry.accessor(options);
}

C_OptionBase& currentOptionByAccessor(const C_OptionNameEntry& entry) {
    return applyOptionAccessor(currentOptions(), entry);
}
