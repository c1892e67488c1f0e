/*
 * Records each non-option word as an input file, together with the output directory in force when
 * the word was read. First-appearance order is kept through iterators into the set.
 */
#include "app/C_OrphanFileHandler.h"

#include "app/C_CmdArgs.h"
#include "app/C_FilePaths.h"
#include "app/C_Options.h"
#include "app/C_ProductEnvironment.h"
#include "app/QL_TextConversion.h"
#include "app/U_FilenameConversions.h"

void C_OrphanFileHandler::handle(C_CmdArgs& args, const std::string& word) {
    if (word.empty()) {
        return;
    }
    U_Filename file = fromInternalPath(toInternalEncoding(word));

    std::string directory;
    U_RefPtr<C_Options> options = args.options();
    if (options.isSet()) {
        directory = options->outputpath().value();
    }
    if (directory.empty()) {
        directory = outputDirectory(args);
    }
    directory = longAbsolutePath(directory);

    // insert leaves an equal entry in place and reports inserted false, so a repeated file keeps
    // its first directory and gets no second slot in m_order. Set iterators stay valid across
    // later inserts, which m_order relies on.
    auto [position, inserted] = m_files.insert(C_OrphanFileEntry{file, directory});
    if (inserted) {
        m_order.push_back(position);
    }
}
