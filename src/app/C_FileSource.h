#pragma once

#include <optional>
#include <string>

#include "app/C_ArgsSource.h"
#include "app/C_ConfigFile.h"
#include "app/C_OptionFileReader.h"
#include "app/QL_Encoding.h"
#include "util/U_CountedPtr.h"

// The words of one option file (the rc file, a via or list file, or the
// options part of the configuration file). A source whose file could not be
// opened yields no word. The file stays open until the source goes; a
// temporary translation is removed then.
class C_FileSource : public C_ArgsSource {
public:
    // Opens path (text as the system takes it) when it is a readable regular
    // file, for encoding with temporaryDirectory; otherwise the source has no
    // file. Throws what C_ConfigFileReader::open throws.
    C_FileSource(const std::string& path, EncodingCode encoding,
                 const std::string& temporaryDirectory);
    // Reads on from where the configuration reader stopped (after the header
    // line of "options"), sharing its open file; an empty pointer gives a
    // source without a file.
    explicit C_FileSource(U_CountedPtr<C_ConfigFileReader> configFile);

    // The next word (readOptionWord); a non-empty word is converted from the
    // internal encoding to the file's encoding, so it reaches the parse loop
    // as command-line words do. False at the end of the file or without one.
    bool next(bool expandVariables, std::string& word) override;

    std::optional<platform::FileIdentity> fileIdentity() const override;

    bool hasFile() const { return m_file.isSet(); }

private:
    U_CountedPtr<C_ConfigFileReader> m_file;
    C_OptionFileReader m_reader;
};
