#include "app/C_Options.h"

// The constructor's default of an option row, (value) or (), placed after the
// option's name: C_OPTION_CONSTRUCTOR_ARGUMENTS("tabstop", (8)) gives
// "tabstop", 8 and C_OPTION_CONSTRUCTOR_ARGUMENTS("align", ()) gives "align".
#define C_OPTION_UNPARENTHESISE(...) __VA_ARGS__
#define C_OPTION_NAME_AND_DEFAULT(name, ...) name __VA_OPT__(, ) __VA_ARGS__
#define C_OPTION_EXPAND(...) C_OPTION_NAME_AND_DEFAULT(__VA_ARGS__)
#define C_OPTION_CONSTRUCTOR_ARGUMENTS(name, defaultValue) \
    C_OPTION_EXPAND(name, C_OPTION_UNPARENTHESISE defaultValue)

#define C_OPTION_CONSTRUCT(member, name, Class, defaultValue, ...) \
    , m_##member(C_OPTION_CONSTRUCTOR_ARGUMENTS(name, defaultValue))

C_Options::C_Options(C_CmdArgs* owner) : U_Ref() C_OPTION_LIST(C_OPTION_CONSTRUCT) {
    m_forgetall.setOwner(owner);
}

#define C_OPTION_COPY(member, ...) , m_##member(other.m_##member)

C_Options::C_Options(const C_Options& other) : U_Ref(other) C_OPTION_LIST(C_OPTION_COPY) {}

C_Options::~C_Options() = default;
