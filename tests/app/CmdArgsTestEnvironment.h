#pragma once

// A fixture for tests that build command-line states inside the test
// process: the ZEC product's BIN folder with a configuration file, HOME and TMP
// pointing at empty temporary folders, and every other variable the state
// reads unset, so that no file of the machine's user is read. The variables
// are put back as they were when the fixture goes, and the process-wide
// current state starts empty.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <map>
#include <optional>
#include <string>

#include "app/C_CurrentArgs.h"
#include "support/TempDir.h"

class CmdArgsTestEnvironment : public ::testing::Test {
protected:
    CmdArgsTestEnvironment() {
        setVariable("ZECBIN", bin);
        setVariable("HOME", home);
        setVariable("TMP", tmp);
        // The language setting is looked up again on every call, so a test
        // that changes LANG sees its own value.
        setVariable("NO_LANG_CACHE", "1");
        for (const char* name : {"LANG", "ZECRCPATH", "ZECOUTPATH", "ZECTEMPFILES", "ZECHELPFILES",
                                 "ZECPPBIN", "ZEYBIN", "ZEJBIN"}) {
            setVariable(name, std::nullopt);
        }
        writeConfig("");
        resetCurrentState();
    }

    ~CmdArgsTestEnvironment() override {
        for (const auto& [name, value] : m_saved) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }

    // Sets (or with nothing, unsets) a variable for the rest of the test.
    void setVariable(const std::string& name, const std::optional<std::string>& value) {
        if (m_saved.find(name) == m_saved.end()) {
            const char* old = getenv(name.c_str());
            m_saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) {
            setenv(name.c_str(), value->c_str(), 1);
        } else {
            unsetenv(name.c_str());
        }
    }

    // The configuration file zec.cfg: head, the header of "options", then the
    // option words.
    void writeConfig(const std::string& optionWords, const std::string& head = "") {
        root.writeFile("bin/zec.cfg", head + "#options\n" + optionWords);
    }

    TempDir root;
    std::string bin = root.makeDirectory("bin");
    std::string home = root.makeDirectory("home");
    std::string tmp = root.makeDirectory("tmp");

private:
    std::map<std::string, std::optional<std::string>> m_saved;
};
