// An application that loads the message catalogue of its run's product and
// options and shows, for each diagnostic named on its command line, the
// definition of its message, its level (number, display name, key and
// description) and whether the report filters report it, so that tests can
// watch message files, options and filters from outside the process.
//
// A diagnostic is written as a message number, optionally followed by
// "@file:line" for a location in a main source file, and by "<file:line" for
// the location that includes it: "12", "12@main.c:4", "12@h.h:2<main.c:1".

#include <iostream>
#include <string>
#include <vector>

#include "app/C_CmdArgs.h"
#include "app/C_CurrentArgs.h"
#include "app/C_OrphanHandler.h"
#include "app/QL_App.h"
#include "app/QL_AppRunner.h"
#include "messages/M_Diagnostic.h"
#include "messages/M_LevelTable.h"
#include "messages/M_MessageCatalogue.h"
#include "messages/M_ReportFilter.h"
#include "util/U_Location.h"
#include "util/U_StringUtils.h"

namespace {

class WordList : public C_OrphanHandler {
public:
    void handle(C_CmdArgs& /*args*/, const std::string& word) override { words.push_back(word); }
    bool isEmpty() const override { return words.empty(); }

    std::vector<std::string> words;
};

// "file:line" as a location, included from includedFrom when that is set.
U_Location locationOf(const std::string& text, const U_Location& includedFrom) {
    const std::string::size_type colon = text.rfind(':');
    const U_Filename file = U_Filename::fromPath(text.substr(0, colon));
    const int line = colon == std::string::npos ? 0 : U_stringToInt(text.substr(colon + 1));
    return U_Location::create(includedFrom, file, line, 1);
}

U_RefPtr<M_Diagnostic> diagnosticOf(const std::string& word) {
    const std::string::size_type at = word.find('@');
    const std::uint32_t number = static_cast<std::uint32_t>(U_stringToInt(word.substr(0, at)));
    if (at == std::string::npos) {
        return U_RefPtr<M_Diagnostic>(new M_Diagnostic(number));
    }
    const std::string place = word.substr(at + 1);
    const std::string::size_type from = place.find('<');
    U_Location includedFrom;
    if (from != std::string::npos) {
        includedFrom = locationOf(place.substr(from + 1), U_Location());
    }
    return U_RefPtr<M_Diagnostic>(
        new M_Diagnostic(number, locationOf(place.substr(0, from), includedFrom)));
}

class MessageCatalogueApp : public QL_App {
public:
    MessageCatalogueApp() : QL_App("Message catalogue test 1.0 ") {}

    int run() override {
        setCurrentArgs(*cmdArgs());
        std::cout << "highest " << highestMessageNumber() << '\n';
        for (const std::string& word : m_words.words) {
            const U_RefPtr<M_Diagnostic> diagnostic = diagnosticOf(word);
            const M_MessageDef& definition =
                messageDefinition(static_cast<std::int32_t>(diagnostic->messageNumber()));
            std::cout << word << ": level " << definition.levelNumber() << " '"
                      << levelName(definition.level()) << "' " << definition.level() << " '"
                      << definition.levelDescription() << "'\n"
                      << "  text '" << definition.text() << "'\n"
                      << "  text2 '" << definition.text2() << "'\n"
                      << "  " << (isReported(diagnostic) ? "reported" : "not reported") << '\n';
        }
        return 0;
    }

    C_OrphanHandler* orphanHandler() override { return &m_words; }
    void usage() override {
        std::cerr << "usage: message_catalogue_app <product> [options] diagnostics\n";
    }

private:
    WordList m_words;
};

}  // namespace

int main(int argc, char** argv) {
    return runApplication(argc - 1, argv + 1, U_RefPtr<QL_App>(new MessageCatalogueApp));
}
