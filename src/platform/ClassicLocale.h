#pragma once

// Stand-in for the C runtime's setlocale, for the one use the system has.

namespace platform {

// Makes the "C" locale the process's C locale for every category again.
// Constructing QCoreApplication sets the locale from the environment (LANG,
// LC_ALL ...); nothing in the system may then depend on it, so trelimp
// restores "C" right after. Never fails.
void restoreClassicLocale();

}  // namespace platform
