#pragma once

// Shared by the tests of the relation, include, external-variable and metric
// readers: the command-line environment of a ZEC run inside the test process
// (so that debug words can be switched on), symbols declared in the file
// scope of the process-wide symbol table, and capture of standard output.

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>

#include "anlsrslt/P_Symbol.h"
#include "anlsrslt/SymbolTable.h"
#include "app/C_CmdArgs.h"
#include "app/C_CurrentArgs.h"
#include "app/C_OrphanHandler.h"
#include "app/CmdArgsTestEnvironment.h"
#include "support/DefineLineBuilder.h"

class RecordReaderTest : public CmdArgsTestEnvironment {
protected:
    // Installs current arguments whose debug option holds words. The readers
    // ask for their debug word once per process, so a test installs its words
    // before it reads its first line.
    void installDebugWords(std::initializer_list<const char*> words) {
        std::string lines;
        for (const char* word : words) {
            lines += std::string("-debug\n") + word + "\n";
        }
        U_RefPtr<C_CmdArgs> args(new C_CmdArgs("ZEC"));
        IgnoringHandler handler;
        std::istringstream stream(lines);
        args->parse(stream, &handler);
        setCurrentArgs(*args);
    }

    // Declares name (plain text, encoded here) in the file scope of the
    // process-wide symbol table and returns its symbol.
    static P_Symbol* declare(const char* name, std::uint8_t linkage = P_DefineLinkage::kInternal) {
        DefineFields fields;
        fields.name = name;
        fields.linkage = linkage;
        return SymbolTable::instance().addDefine(makeDefine(fields)).symbol.pointer();
    }

    // What reading does to standard output.
    template <class Read>
    static std::string capturedOutput(Read read) {
        ::testing::internal::CaptureStdout();
        read();
        return ::testing::internal::GetCapturedStdout();
    }

private:
    class IgnoringHandler : public C_OrphanHandler {
    public:
        void handle(C_CmdArgs&, const std::string&) override {}
        bool isEmpty() const override { return true; }
    };
};
