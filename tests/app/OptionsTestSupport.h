#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <istream>
#include <string>
#include <vector>

#include "app/C_ArgsSourceStack.h"
#include "app/C_ArgvSource.h"
#include "app/C_CmdArgStreamBuffer.h"
#include "app/C_CmdArgs.h"
#include "app/C_OrphanHandler.h"
#include "app/QL_Encoding.h"
#include "support/TempDir.h"

// Shared by the tests of the option classes that need a command-line state:
// the four products' BIN variables name one empty temporary directory, and
// nothing of the machine's user is read for the language.
class ProductArgsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* variable : {"ZECPPBIN", "ZECBIN", "ZEYBIN", "ZEJBIN"}) {
            ::setenv(variable, bin.path().c_str(), 1);
        }
        ::unsetenv("LANG");
        ::unsetenv("NO_LANG_CACHE");
    }

    TempDir bin;
    TempDir work;
};

// Collects the words that are no options.
class CollectingHandler : public C_OrphanHandler {
public:
    void handle(C_CmdArgs& /*args*/, const std::string& word) override { words.push_back(word); }
    bool isEmpty() const override { return words.empty(); }

    std::vector<std::string> words;
};

// Parses words into args as the command-line source alone, through the
// argument-source stack and its stream buffer; returns the words that are no
// options.
inline std::vector<std::string> parseWords(C_CmdArgs& args, const std::vector<std::string>& words,
                                           const std::string& temporaryDirectory) {
    C_ArgsSourceStack stack(true);
    stack.push(U_RefPtr<C_ArgsSource>(new C_ArgvSource(words)));
    C_CmdArgStreamBuffer buffer(&stack, kEncodingDefault, temporaryDirectory);
    std::istream stream(&buffer);
    CollectingHandler handler;
    args.parse(stream, &handler);
    return handler.words;
}
