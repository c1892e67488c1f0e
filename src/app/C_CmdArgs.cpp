/*
 * Builds the command-line state of one product and reads its option sources into it. The
 * constructors look the product up, set the current encoding and create the options.
 * readOptionSources stacks the configuration file's options part over the rc file over the
 * command-line words, and parse runs the parse loop over a stream on that stack. Two flags record
 * progress: m_sourcesRead lets the sources be read at most once, and m_processed says whether the
 * last parse succeeded and is cleared whenever the words or the product change.
 */
#include "app/C_CmdArgs.h"

#include <istream>

#include "app/C_ArgsSourceStack.h"
#include "app/C_ArgumentParser.h"
#include "app/C_ArgvSource.h"
#include "app/C_CmdArgStreamBuffer.h"
#include "app/C_ConfigFile.h"
#include "app/C_CurrentArgs.h"
#include "app/C_FileSource.h"
#include "app/C_Options.h"
#include "app/C_ProductEnvironment.h"
#include "app/C_ProductLookup.h"
#include "app/C_ProductTable.h"
#include "app/QL_Encoding.h"
#include "app/QL_Language.h"

C_CmdArgs::C_CmdArgs(const char* product, int count, char** words) {
    selectProduct(product);
    if (isValid()) {
        addWords(count, words);
    }
}

C_CmdArgs::C_CmdArgs(const char* product) {
    selectProduct(product);
}

C_CmdArgs::C_CmdArgs(const C_CmdArgs& other)
    : U_Ref(other),
      m_words(other.m_words),
      m_productName(other.m_productName),
      m_productIndex(other.m_productIndex),
      m_processed(other.m_processed),
      m_sourcesRead(other.m_sourcesRead) {
    if (other.m_options.isSet()) {
        m_options = new C_Options(*other.m_options);
    }
}

C_CmdArgs::~C_CmdArgs() = default;

void C_CmdArgs::selectProduct(const char* product) {
    if (product == nullptr) {
        return;
    }
    m_productName = product;
    m_productIndex = findProduct(product);
    if (!isValid()) {
        return;
    }
    // The encoding comes from this object's language setting and is set before the options are
    // built.
    setCurrentEncoding(QL_Encoding(languageCode(*this)));
    m_options = new C_Options(this);
}

unsigned C_CmdArgs::productId() const {
    const C_ProductEntry* row = productRow(m_productIndex);
    return row != nullptr ? row->id : 0;
}

U_RefPtr<C_Options> C_CmdArgs::options() const {
    return m_options;
}

const char* C_CmdArgs::productNameText() const {
    return m_productName.empty() ? nullptr : m_productName.c_str();
}

void C_CmdArgs::addWords(int count, char** words) {
    for (int i = 0; i < count; ++i) {
        // Null entries are skipped rather than copied.
        if (words[i] != nullptr) {
            m_words.emplace_back(words[i]);
        }
    }
    m_processed = false;
}

void C_CmdArgs::addWords(const std::string& word) {
    m_words.push_back(word);
    m_processed = false;
}

void C_CmdArgs::addWords(const std::vector<std::string>& words) {
    m_words.insert(m_words.end(), words.begin(), words.end());
    m_processed = false;
}

void C_CmdArgs::setProduct(const char* name) {
    m_processed = false;
    // Unlike the constructors, this changes neither the current encoding nor m_productName.
    m_productIndex = findProduct(name);
    // An object built for an unknown product has no options; one that names
    // a product now gets its set, so that parsing has options to fill.
    if (isValid() && !m_options.isSet()) {
        m_options = new C_Options(this);
    }
}

void C_CmdArgs::processOptions(C_OrphanHandler* handler) {
    C_ArgsSourceStack stack(true);
    readOptionSources(handler, stack);
}

void C_CmdArgs::readOptionSources(C_OrphanHandler* handler, C_ArgsSourceStack& stack) {
    const C_ProductEntry* row = productRow(m_productIndex);
    // A second call, or a call with no product row, returns without touching stack.
    if (m_sourcesRead || row == nullptr) {
        return;
    }
    const EncodingCode encoding = currentEncoding().code();
    const std::string temporaryDirectory = tempDirectory(*this);

    U_CountedPtr<C_ConfigFileReader> configFile = readConfigFile(
        encoding, temporaryDirectory, binDirectoryOf(*this), row->fileStem, row->sections);

    // The top of the stack is read first: configuration file, rc file, then
    // the command line.
    stack.push(U_RefPtr<C_ArgsSource>(new C_ArgvSource(m_words)));
    stack.push(
        U_RefPtr<C_ArgsSource>(new C_FileSource(findRcFile(*this), encoding, temporaryDirectory)));
    // When the configuration file cannot be opened, only the rc file and the command line are
    // read.
    if (configFile.isSet()) {
        stack.push(U_RefPtr<C_ArgsSource>(new C_FileSource(configFile)));
    }

    // The buffer takes words off stack one at a time, so option files pushed during the parse are
    // read where they are named.
    C_CmdArgStreamBuffer buffer(&stack, encoding, temporaryDirectory);
    std::istream stream(&buffer);
    parse(stream, handler);
    // Set only after a parse that did not throw, so after an error a later call reads all sources
    // again.
    m_sourcesRead = true;
}

void C_CmdArgs::parse(std::istream& stream, C_OrphanHandler* handler) {
    const int savedProductIndex = currentProductIndex();
    setCurrentProductIndex(m_productIndex);
    // Cleared first, so a parse that throws leaves isProcessed false.
    m_processed = false;
    try {
        parseArguments(*this, stream, handler);
    } catch (...) {
        setCurrentProductIndex(savedProductIndex);
        throw;
    }
    m_processed = true;
    setCurrentProductIndex(savedProductIndex);
}
