#pragma once

// Shared by the tests of the diagnostics subsystem: the command-line
// environment of a ZEC run inside the test process (so that options such as
// debug words, quiet and expandfilenames can be given), and small builders of
// files, locations, display names and diagnostics.

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>

#include "app/C_CmdArgs.h"
#include "app/C_CurrentArgs.h"
#include "app/C_OrphanHandler.h"
#include "app/CmdArgsTestEnvironment.h"
#include "messages/M_Diagnostic.h"
#include "util/U_EntityDisplayName.h"
#include "util/U_Filename.h"
#include "util/U_Location.h"

class IgnoringOrphans : public C_OrphanHandler {
public:
    void handle(C_CmdArgs& /*args*/, const std::string& /*word*/) override {}
    bool isEmpty() const override { return true; }
};

class MessagesTest : public CmdArgsTestEnvironment {
protected:
    // Installs current arguments of ZEC parsed from words, one word a line as
    // an option file holds them ("-debug", "showInclLoc", "-quiet", "/usr").
    void installOptions(std::initializer_list<const char*> words) {
        std::string lines;
        for (const char* word : words) {
            lines += std::string(word) + "\n";
        }
        U_RefPtr<C_CmdArgs> args(new C_CmdArgs("ZEC"));
        IgnoringOrphans orphans;
        std::istringstream stream(lines);
        args->parse(stream, &orphans);
        setCurrentArgs(*args);
    }
};

// A file whose full path and given name are interned as written.
inline U_Filename fileNamed(const std::string& fullPath, const std::string& givenName = "") {
    return U_Filename(fullPath, givenName.empty() ? fullPath : givenName);
}

inline U_Location at(const U_Filename& file, int line, int column) {
    return U_Location::create(file, line, column);
}

// A location at line and column of file, included from includedFrom.
inline U_Location includedAt(const U_Location& includedFrom, const U_Filename& file, int line,
                             int column) {
    return U_Location::create(includedFrom, file, line, column);
}

// A display name whose n-th text is the given text followed by n.
class NumberedDisplayName : public U_EntityDisplayName {
public:
    explicit NumberedDisplayName(std::string text) : m_text(std::move(text)) {}
    std::string displayText1() const override { return m_text + "1"; }
    std::string displayText2() const override { return m_text + "2"; }
    std::string displayText3() const override { return m_text + "3"; }
    std::string displayText4() const override { return m_text + "4"; }
    std::string displayText5() const override { return m_text + "5"; }

private:
    std::string m_text;
};

// A diagnostic with text parameters.
inline U_RefPtr<M_Diagnostic> diagnosticWith(std::uint32_t number, const U_Location& location,
                                             std::initializer_list<const char*> params = {}) {
    U_RefPtr<M_Diagnostic> diagnostic(new M_Diagnostic(number, location));
    for (const char* param : params) {
        diagnostic->addParam(param);
    }
    return diagnostic;
}
