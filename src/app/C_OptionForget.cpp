/*
 * Resets another option of the owning command-line state by name. parse reads the value text and
 * looks it up among the parse names of the owner's product row. The option that matches is reset.
 * It throws if there is no owner, if the product index gives no row, or if nothing matches.
 */
#include "app/C_OptionForget.h"

#include <utility>

#include "app/C_CmdArgs.h"
#include "app/C_OptionErrors.h"
#include "app/C_ProductLookup.h"
#include "app/C_ProductTable.h"

C_OptionForget::C_OptionForget(std::string name)
    : C_OptionBase(std::move(name)), m_owner(nullptr) {}

// Both copying and assignment drop the owner, so a copy never resets options in the source's
// command-line state.
C_OptionForget::C_OptionForget(const C_OptionForget& other)
    : C_OptionBase(other), m_owner(nullptr) {}

C_OptionForget& C_OptionForget::operator=(const C_OptionForget& other) {
    C_OptionBase::operator=(other);
    m_owner = nullptr;
    return *this;
}

std::string C_OptionForget::valueText() const {
    return std::string();
}

bool C_OptionForget::parse(std::istream& in, const bool& /*inlineValue*/) {
    const std::string text = readOptionValue(in);
    C_OptionBase* option = nullptr;
    if (m_owner != nullptr) {
        if (const C_ProductEntry* row = productRow(m_owner->productIndex())) {
            int matchedLength = 0;
            option = findOption(*m_owner, text.c_str(), matchedLength, row->parseNames,
                                row->parseNameCount);
        }
    }
    if (option == nullptr) {
        throw C_InvalidArgValueException(name(), text);
    }
    option->reset();
    return true;
}
