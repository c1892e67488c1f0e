/*
 * Keeps the process-wide command-line state in one object created on first use and serves
 * arguments, options, product index, encoding and debug-word tests from it. setCurrentArgs stores
 * a copy and its product index. currentEncoding may recompute the encoding from the language
 * setting, guarded against re-entry.
 */
#include "app/C_CurrentArgs.h"

#include "app/C_CmdArgs.h"
#include "app/C_Options.h"
#include "app/C_ProductLookup.h"
#include "app/QL_Encoding.h"
#include "app/QL_Language.h"
#include "util/U_Assert.h"

namespace {

// The process-wide current state, built on first use and destroyed at exit.
struct CurrentState {
    U_RefPtr<C_CmdArgs> args;
    int productIndex = -1;
    QL_Encoding encoding{kEncodingNone};
    // Whether currentEncoding still looks for the debug word "always-first".
    bool checkDebugWord = true;
    // Set while the encoding is recomputed: the language setting reads files
    // through the encoding-aware operations, which ask for the current
    // encoding again; they get the stored one.
    bool recomputing = false;
};

CurrentState& state() {
    static CurrentState current;
    return current;
}

}  // namespace

U_RefPtr<C_CmdArgs> currentArgs() {
    return state().args;
}

void setCurrentArgs(const C_CmdArgs& args) {
    CurrentState& current = state();
    // The old copy is released when the pointer is replaced.
    current.args = new C_CmdArgs(args);
    current.productIndex = args.productIndex();
}

void resetCurrentState() {
    // Assigning a fresh state also turns the debug-word check back on and clears the re-entry
    // flag.
    state() = CurrentState();
}

C_Options& currentOptions() {
    C_CmdArgs* args = state().args.pointer();
    U_CHECK(
        "C_CurrentArgs", 48,
        0 != args && "Options are read through the current arguments before any are installed.");
    C_Options* options = args->options().pointer();
    U_CHECK("C_CurrentArgs", 52,
            0 != options && "The current arguments name no product and hold no options.");
    return *options;
}

int currentProductIndex() {
    return state().productIndex;
}

void setCurrentProductIndex(int index) {
    state().productIndex = index;
}

bool setCurrentProduct(const char* name) {
    state().productIndex = findProduct(name);
    return state().productIndex != -1;
}

QL_Encoding& currentEncoding() {
    CurrentState& current = state();
    // With no arguments, with the check turned off, or when re-entered while languageCode reads
    // files through encoding-aware calls, the stored encoding is returned without looking at debug
    // words, which stops the recursion.
    if (!current.args.isSet() || !current.checkDebugWord || current.recomputing) {
        return current.encoding;
    }
    if (!isDebugFlag(current.args, "always-first")) {
        // Only resetCurrentState turns the check back on, so arguments installed later with
        // "always-first" do not restart recomputation.
        current.checkDebugWord = false;
        return current.encoding;
    }
    current.recomputing = true;
    try {
        current.encoding = QL_Encoding(languageCode(*current.args));
    } catch (...) {
        current.recomputing = false;
        throw;
    }
    current.recomputing = false;
    return current.encoding;
}

void setCurrentEncoding(const QL_Encoding& encoding) {
    state().encoding = encoding;
}

bool isDebugFlag(const C_Options& options, const char* word) {
    if (word == nullptr) {
        return false;
    }
    const std::string wanted(word);
    // Compares each word whole, so "always" does not match "always-first".
    for (const std::string& debugWord : options.debug()) {
        if (debugWord == wanted) {
            return true;
        }
    }
    return false;
}

bool isDebugFlag(const U_RefPtr<C_CmdArgs>& args, const char* word) {
    if (!args.isSet()) {
        return false;
    }
    U_RefPtr<C_Options> options = args->options();
    return options.isSet() && isDebugFlag(*options, word);
}

bool isDebugFlag(const char* word) {
    return isDebugFlag(state().args, word);
}
