#pragma once

#include <string>
#include <vector>

#include "util/U_Ref.h"

// The command-line state of one run: the product word and the argument words
// after it, in command-line order. Held by U_RefPtr<C_CmdArgs>.
class C_CmdArgs : public U_Ref {
public:
    // product may be null (no product); count words are taken from words.
    C_CmdArgs(const char* product, int count, char** words);
    ~C_CmdArgs() override = default;

    const std::vector<std::string>& words() const { return m_words; }
    // The product word as passed to the constructor; empty when none.
    const std::string& productName() const { return m_productName; }

private:
    std::vector<std::string> m_words;
    std::string m_productName;
};
