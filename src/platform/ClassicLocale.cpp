/*
 * Sets every locale category back to "C" at once through LC_ALL.
 */
#include "platform/ClassicLocale.h"

#include <clocale>

namespace platform {

void restoreClassicLocale() {
    std::setlocale(LC_ALL, "C");
}

}  // namespace platform
