#pragma once

#include <string>
#include <vector>

#include "app/C_ArgvCache.h"
#include "app/C_OptionBase.h"
#include "util/U_Filename.h"

class C_CmdArgs;

// A list of files. Each occurrence appends one file identity: the canonical
// name is the long absolute path (a relative name taken against the current
// directory at the moment of parsing), the given name the text as written
// with '/' separators, both in the internal encoding. Occurrences accumulate;
// the same file given twice is held twice; nothing is checked for existence.
class C_OptionFilenameList : public C_OptionBase {
public:
    using const_iterator = std::vector<U_Filename>::const_iterator;

    // Empty.
    explicit C_OptionFilenameList(std::string name);
    C_OptionFilenameList(const C_OptionFilenameList&) = default;
    C_OptionFilenameList& operator=(const C_OptionFilenameList&) = default;

    const std::vector<U_Filename>& value() const { return m_files; }
    const_iterator begin() const { return m_files.begin(); }
    const_iterator end() const { return m_files.end(); }
    bool isEmpty() const { return m_files.empty(); }

    // The given names converted to the current encoding, as an argv-style
    // array (copies, null pointer at the end); null for an empty list. Owned by
    // the option; valid until the list changes.
    char** argv();
    // Clears the list, then appends each name of the null-terminated array as
    // parse does; a null pointer leaves the list empty.
    void setValues(const char* const* names);
    // Replaces the list.
    void setValues(const std::vector<U_Filename>& files);
    // Replaces the file at position (an iterator of this list) by the file
    // that name names, converted as parse converts.
    void replace(const_iterator position, const std::string& name);

    // valueTextFor under the options of the current arguments, which must be
    // installed.
    std::string valueText() const override;
    // Each file's display text (filenameText under args' option
    // expandfilenames) converted to the current encoding and followed by ", ".
    virtual std::string valueTextFor(const C_CmdArgs& args) const;
    // Empties the list.
    void resetToDefault() override;
    // Throws C_ValueExpectedException when in has nothing left.
    bool parse(std::istream& in, const bool& inlineValue) override;

private:
    std::vector<U_Filename> m_files;
    C_ArgvCache m_argv;
};
