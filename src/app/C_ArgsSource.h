#pragma once

#include <optional>
#include <string>

#include "platform/FileIdentity.h"
#include "util/U_Ref.h"

// One source of argument words: the command line, the options part of the
// configuration file, the rc file or an option file. Sources are stacked in a
// C_ArgsSourceStack and read as one stream of words. Held by
// U_RefPtr<C_ArgsSource>.
class C_ArgsSource : public U_Ref {
public:
    ~C_ArgsSource() override = default;

    // Stores the next word in word and returns true; returns false when the
    // source has no more words. An empty word is a word like any other: the
    // end of the source is told by the result alone. expandVariables asks a
    // file source to substitute environment variables in its lines.
    virtual bool next(bool expandVariables, std::string& word) = 0;

    // The identity of the file the source reads; nothing for a source that
    // reads no file. Used to refuse an option file that is already being
    // read.
    virtual std::optional<platform::FileIdentity> fileIdentity() const { return std::nullopt; }

protected:
    C_ArgsSource() = default;
};
