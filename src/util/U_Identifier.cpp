/*
 * Interns a C text into the process-wide IdentifierStore, one byte at a time.
 */
#include "util/U_Identifier.h"

#include "util/U_IdentifierStore.h"

U_Identifier::U_Identifier(const char* text) {
    IdentifierStore& store = IdentifierStore::instance();
    try {
        if (text != nullptr) {
            for (const char* byte = text; *byte != '\0'; ++byte) {
                store.appendByte(*byte);
            }
        }
        m_text = store.lookupOrInsert();
    } catch (...) {
        // Gives back the partial bytes, so a failure leaves none before the next text.
        store.discardBuilt();
        throw;
    }
}
