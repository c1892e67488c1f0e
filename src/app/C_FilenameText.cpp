/*
 * Picks a file's display text from the expandfilenames switch, taken from an explicit flag, the
 * installed current arguments or a given option set.
 */
#include "app/C_FilenameText.h"

#include "app/C_OptionAccessors.h"

U_String filenameText(bool expand, const U_Filename& file) {
    return expand ? file.toString() : file.givenName();
}

U_String filenameText(const U_Filename& file) {
    return filenameText(option_expandfilenames().value(), file);
}

U_String filenameText(const C_Options& options, const U_Filename& file) {
    return filenameText(options.expandfilenames().value(), file);
}
