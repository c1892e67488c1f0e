#pragma once

// A fixture for the tests of the message catalogue and its users: the ZEC
// product's BIN folder, HOME and TMP in a temporary directory (from
// CmdArgsTestEnvironment), and a way to install current arguments made from
// option lines, as the command line would give them.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/C_CmdArgs.h"
#include "app/C_CurrentArgs.h"
#include "app/C_OrphanHandler.h"
#include "app/CmdArgsTestEnvironment.h"

class MessagesTestEnvironment : public CmdArgsTestEnvironment {
protected:
    // Parses the option lines ("-usrfile\nx\n") for product ZEC and installs
    // them as the current arguments.
    void installOptions(const std::string& lines) {
        U_RefPtr<C_CmdArgs> args(new C_CmdArgs("ZEC"));
        IgnoringHandler handler;
        std::istringstream stream(lines);
        args->parse(stream, &handler);
        setCurrentArgs(*args);
    }

    // Writes a file into the BIN folder and returns its path.
    std::string writeBinFile(const std::string& name, const std::string& contents) {
        return root.writeFile("bin/" + name, contents);
    }

    // The number of entries in the TMP folder (temporary translations left).
    std::size_t tmpEntries() const {
        std::size_t count = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(tmp)) {
            ++count;
        }
        return count;
    }

private:
    class IgnoringHandler : public C_OrphanHandler {
    public:
        void handle(C_CmdArgs& /*args*/, const std::string& /*word*/) override {}
        bool isEmpty() const override { return true; }
    };
};
