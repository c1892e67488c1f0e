/*
 * Runs the argument parse loop over a stream that gives one word per line, and keeps the stream
 * being parsed reachable through a file-level pointer. A scope object installs the stream for the
 * length of parseArguments. It puts the previous stream back when the call returns or throws, so a
 * parse started inside another parse leaves the outer stream current again afterwards.
 */
#include "app/C_ArgumentParser.h"

#include <iostream>
#include <locale>
#include <sstream>

#include "app/C_CmdArgs.h"
#include "app/C_OptionBase.h"
#include "app/C_OptionBool.h"
#include "app/C_OptionErrors.h"
#include "app/C_OptionVia.h"
#include "app/C_Options.h"
#include "app/C_OrphanHandler.h"
#include "app/C_ProductLookup.h"
#include "app/C_ProductTable.h"

namespace {

// Null outside any parse; read through currentArgumentStream.
std::istream* argumentStream = nullptr;

// Makes in the current argument stream for the lifetime of the object and
// restores the one before.
class CurrentStreamScope {
public:
    explicit CurrentStreamScope(std::istream& in) : m_previous(argumentStream) {
        argumentStream = &in;
    }
    ~CurrentStreamScope() { argumentStream = m_previous; }
    CurrentStreamScope(const CurrentStreamScope&) = delete;
    CurrentStreamScope& operator=(const CurrentStreamScope&) = delete;

private:
    std::istream* m_previous;
};

// Reads one flag through a member-function pointer; false when args has no option set, so errors
// are then only reported.
bool policyIsOn(C_CmdArgs& args, C_OptionBool& (C_Options::*option)()) {
    U_RefPtr<C_Options> options = args.options();
    return options.isSet() && ((*options).*option)().value();
}

// Sets option from the rest of its word (empty: from the argument stream).
void setOption(C_OptionBase& option, const std::string& rest, std::istream& in) {
    if (rest.empty()) {
        option.set(in, false);
    } else if (option.name() == "via") {
        pushViaFile(option, rest, in);
    } else {
        std::istringstream inlineText(rest);
        // The classic locale keeps the reading of inline numbers independent of the global locale.
        inlineText.imbue(std::locale::classic());
        option.set(inlineText, true);
    }
}

}  // namespace

void parseArguments(C_CmdArgs& args, std::istream& in, C_OrphanHandler* handler) {
    CurrentStreamScope scope(in);
    // Without a product row no word can name an option, so every '-' word is reported as unknown.
    const C_ProductEntry* row = productRow(args.productIndex());
    std::string word;
    while (std::getline(in, word)) {
        if (word.empty()) {
            continue;
        }
        if (word[0] != '-') {
            if (handler != nullptr) {
                handler->handle(args, word);
            }
            continue;
        }
        // Length of the matched option name: for "-abcX" matched as "abc" it is 3, and the inline
        // rest is "X".
        int matchedLength = 0;
        C_OptionBase* option = row == nullptr ? nullptr
                                              : findOption(args, word.c_str() + 1, matchedLength,
                                                           row->parseNames, row->parseNameCount);
        if (option == nullptr) {
            C_InvalidArgException error(word);
            // The policy is read again at each word, so an option word earlier in the stream can
            // switch it for the words after it.
            if (policyIsOn(args, &C_Options::errorinvalidcfgarg)) {
                throw error;
            }
            std::cerr << error.what();
            continue;
        }
        try {
            setOption(*option, word.substr(1 + matchedLength), in);
        } catch (const C_ValueExpectedException& error) {
            if (policyIsOn(args, &C_Options::errorinvalidcfgvalue)) {
                throw;
            }
            std::cerr << error.what();
        } catch (const C_InvalidArgValueException& error) {
            if (policyIsOn(args, &C_Options::errorinvalidcfgvalue)) {
                throw;
            }
            std::cerr << error.what();
        }
    }
}

std::istream* currentArgumentStream() {
    return argumentStream;
}
