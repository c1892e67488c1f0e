#pragma once

// A fixture for the tests of the message catalogue and its users: the ZEC
// run environment of MessagesTest, with helpers for message files in the BIN
// folder and for option lines.

#include <filesystem>
#include <sstream>
#include <string>

#include "MessagesTestSupport.h"

class MessageFilesTest : public MessagesTest {
protected:
    using MessagesTest::installOptions;

    // Installs current arguments parsed from option lines ("-usrfile\nx\n").
    void installOptions(const std::string& lines) {
        U_RefPtr<C_CmdArgs> args(new C_CmdArgs("ZEC"));
        IgnoringOrphans orphans;
        std::istringstream stream(lines);
        args->parse(stream, &orphans);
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
};
