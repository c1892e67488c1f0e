#pragma once

#include <string>

#include "app/C_OptionBase.h"

class C_CmdArgs;

// The option "forgetall": its value text names another option of the owner's
// product (by the longest accepted name that prefixes the text, letter case
// ignored), which is reset to its default and counts as not given.
class C_OptionForget : public C_OptionBase {
public:
    // No owner until setOwner.
    explicit C_OptionForget(std::string name);
    // A copy, and the target of an assignment, have no owner.
    C_OptionForget(const C_OptionForget& other);
    C_OptionForget& operator=(const C_OptionForget& other);

    // The command-line state whose options are reset (not owned).
    void setOwner(C_CmdArgs* owner) { m_owner = owner; }
    C_CmdArgs* owner() const { return m_owner; }

    // "".
    std::string valueText() const override;
    // Throws C_ValueExpectedException when in has nothing left, and
    // C_InvalidArgValueException (this option's name, the text) when the text
    // names no option of the owner's product or there is no owner.
    bool parse(std::istream& in, const bool& inlineValue) override;

private:
    C_CmdArgs* m_owner;
};
