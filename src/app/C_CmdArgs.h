#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "util/U_Ref.h"

class C_ArgsSourceStack;
class C_Options;
class C_OrphanHandler;

// The command-line state of one run: the product word, the argument words
// after it (in command-line order, in the current encoding) and the options
// that the option sources set. Held by U_RefPtr<C_CmdArgs>.
//
// The runner builds one, reads all option sources into it once
// (processOptions) and hands it to the application; the application installs
// a deep copy as the current arguments (setCurrentArgs, C_CurrentArgs.h).
class C_CmdArgs : public U_Ref {
public:
    // product may be null (no product). When product names a row of the
    // product table, the current encoding is set from the language setting
    // of this object, the options are built with their defaults and the count
    // words are appended in order; otherwise the object keeps no options and
    // no words. Throws what the language setting throws (the BIN error when
    // the product's BIN variable is not set).
    C_CmdArgs(const char* product, int count, char** words);
    // As above without words.
    explicit C_CmdArgs(const char* product);
    // Copies words, product name and index and both flags; the options are
    // copied deeply (none when other has none), so later changes to either
    // object do not reach the other.
    C_CmdArgs(const C_CmdArgs& other);
    C_CmdArgs& operator=(const C_CmdArgs&) = delete;
    ~C_CmdArgs() override;

    // The product's row in the product table, -1 when the word names none.
    int productIndex() const { return m_productIndex; }
    // The id bit of the product row (ZECPP 2, ZEC 1, ZEY 16, ZEJ 4); 0 when
    // no product is selected.
    unsigned productId() const;
    // The product word names a product.
    bool isValid() const { return m_productIndex != -1; }
    // Valid and the last parse succeeded.
    bool isProcessed() const { return isValid() && m_processed; }
    // The option set; unset for an unknown product.
    U_RefPtr<C_Options> options() const;
    // The product word as a C string; null when it is empty.
    const char* productNameText() const;
    // The product word as passed to the constructor; empty when none.
    const std::string& productName() const { return m_productName; }
    // The argument words after the product word.
    const std::vector<std::string>& words() const { return m_words; }

    // Append words and clear the processed flag.
    void addWords(int count, char** words);
    void addWords(const std::string& word);
    void addWords(const std::vector<std::string>& words);

    // Looks the product up again by name (the stored product word is kept)
    // and clears the processed flag.
    void setProduct(const char* name);

    // Reads all option sources once (readOptionSources over a fresh stack
    // with variable expansion on). Later calls do nothing. Throws what
    // parsing throws under the error policy (C_ConfigurationException and
    // its kin), U_UserException when no temporary directory is usable.
    void processOptions(C_OrphanHandler* handler);

    // Does nothing when the sources were read already. Otherwise reads the
    // product's configuration file up to its "options" header and pushes, in
    // this order, the command-line words, the rc file and the rest of the
    // configuration file onto stack, so that they are read configuration
    // file first, then the rc file, then the command line; then parses them
    // (parse). The sources count as read only when parsing succeeded.
    void readOptionSources(C_OrphanHandler* handler, C_ArgsSourceStack& stack);

    // Parses the words of stream (one per line): option words set their
    // options, every other word goes to handler. The current product index
    // is this object's during the parse and is restored afterwards, also
    // when parsing throws. Sets the processed flag on success.
    void parse(std::istream& stream, C_OrphanHandler* handler);

private:
    // The product lookup, the encoding and the options of the constructors.
    void selectProduct(const char* product);

    std::vector<std::string> m_words;
    std::string m_productName;
    int m_productIndex = -1;
    U_RefPtr<C_Options> m_options;
    bool m_processed = false;
    bool m_sourcesRead = false;
};
