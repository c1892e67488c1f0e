#include "app/C_OptionFilename.h"

#include <utility>

#include "app/QL_TextConversion.h"
#include "util/U_Path.h"

namespace {

// A file name as the user wrote it (current encoding) in the form it is held:
// internal encoding, '/' separators.
std::string heldForm(const std::string& text) {
    return U_Path::toSlashes(toInternalEncoding(text));
}

}  // namespace

C_OptionFilename::C_OptionFilename(std::string name, const std::string& defaultValue)
    : C_OptionBase(std::move(name)), m_default(toInternalEncoding(defaultValue)) {
    m_value = m_default;
}

void C_OptionFilename::setValue(const char* text) {
    m_value = text == nullptr ? std::string() : heldForm(text);
}

std::string C_OptionFilename::valueText() const {
    return fromInternalEncoding(m_value);
}

void C_OptionFilename::resetToDefault() {
    m_value = U_Path::toSlashes(m_default);
}

bool C_OptionFilename::parse(std::istream& in, const bool& /*inlineValue*/) {
    m_value = heldForm(readOptionValue(in));
    return true;
}
