#pragma once

#include <string>

class C_CmdArgs;

// Receiver of the command-line words that are not options (the input files).
class C_OrphanHandler {
public:
    virtual ~C_OrphanHandler() = default;
    // Called once for every word that is not an option, in reading order.
    virtual void handle(C_CmdArgs& args, const std::string& word) = 0;
    // True while no word has been taken.
    virtual bool isEmpty() const = 0;
};
