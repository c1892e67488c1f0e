#pragma once

#include "app/C_OptionBase.h"
#include "app/C_OptionBool.h"
#include "app/C_OptionEcho.h"
#include "app/C_OptionFilename.h"
#include "app/C_OptionFilenameList.h"
#include "app/C_OptionForget.h"
#include "app/C_OptionI8NString.h"
#include "app/C_OptionInt.h"
#include "app/C_OptionIntList.h"
#include "app/C_OptionList.h"
#include "app/C_OptionString.h"
#include "app/C_OptionStringList.h"
#include "app/C_OptionVia.h"
#include "util/U_Ref.h"

class C_CmdArgs;

// The complete option set of the analyser suite's command line: one option
// object for each of the 146 options of C_OptionList.h, the same set for every
// product (which names a product accepts is the business of its name tables).
// Each C_CmdArgs of a known product owns one, filled by its option sources.
// Held by U_RefPtr<C_Options>; deleted with its last holder.
//
// For every option the set offers two accessors:
// - C_Options::<member>(): the option as its own class (C_OptionInt&
//   tabstop()), the way readers reach it;
// - C_Options::baseOf_<member>(C_Options&): the same object as a
//   C_OptionBase, the one signature that the option-name tables point to.
// The accessors are the only way to an option object.
class C_Options : public U_Ref {
public:
    // The 146 options in declaration order, each with its name and default,
    // none given; owner (not owned, may be null) becomes forgetall's owner.
    explicit C_Options(C_CmdArgs* owner);
    // Every option with its value and given flag; the copy's forgetall has no
    // owner, and the copy is a new counted object (count 0).
    C_Options(const C_Options& other);
    C_Options& operator=(const C_Options&) = delete;
    ~C_Options() override;

    // clang-format off
#define C_OPTION_ACCESSORS(member, name, Class, ...)                                        \
    Class& member() { return m_##member; }                                                  \
    const Class& member() const { return m_##member; }                                      \
    static C_OptionBase& baseOf_##member(C_Options& options) { return options.m_##member; }
    // clang-format on
    C_OPTION_LIST(C_OPTION_ACCESSORS)
#undef C_OPTION_ACCESSORS

private:
#define C_OPTION_MEMBER(member, name, Class, ...) Class m_##member;
    C_OPTION_LIST(C_OPTION_MEMBER)
#undef C_OPTION_MEMBER
};
