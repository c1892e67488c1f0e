/*
 * An option that prints its value text at once when parsed and stores nothing, so its settings
 * text is empty.
 */
#include "app/C_OptionEcho.h"

#include <iostream>
#include <utility>

C_OptionEcho::C_OptionEcho(std::string name) : C_OptionBase(std::move(name)) {}

std::string C_OptionEcho::valueText() const {
    return std::string();
}

bool C_OptionEcho::parse(std::istream& in, const bool& /*inlineValue*/) {
    std::cout << readOptionValue(in) << '\n' << std::flush;
    return true;
}
