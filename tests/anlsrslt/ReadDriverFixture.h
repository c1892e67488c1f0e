#pragma once

// A fixture for tests of the read driver and its neighbours: the command-line
// environment of a ZEC run inside the test process (CmdArgsTestEnvironment),
// plus helpers that parse argument words into a command-line state and its
// input files, as the application runner does, and write record files.

#include <string>
#include <vector>

#include "app/C_CmdArgs.h"
#include "app/C_CurrentArgs.h"
#include "app/C_OrphanFileHandler.h"
#include "app/CmdArgsTestEnvironment.h"
#include "util/U_Ref.h"

class ReadDriverFixture : public CmdArgsTestEnvironment {
protected:
    // A ZEC state with words parsed (configuration file, rc file, then the
    // words); every non-option word is handed to files.
    U_RefPtr<C_CmdArgs> parseWords(const std::vector<std::string>& words,
                                   C_OrphanFileHandler& files) {
        std::vector<std::string> storage(words);
        std::vector<char*> pointers;
        for (std::string& word : storage) {
            pointers.push_back(word.data());
        }
        U_RefPtr<C_CmdArgs> args(
            new C_CmdArgs("ZEC", static_cast<int>(pointers.size()), pointers.data()));
        args->processOptions(&files);
        return args;
    }

    // parseWords, then the state installed as the current arguments.
    void installWords(const std::vector<std::string>& words) {
        C_OrphanFileHandler files;
        setCurrentArgs(*parseWords(words, files));
    }
};
