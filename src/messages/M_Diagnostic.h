#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "messages/M_ParamType.h"
#include "util/U_EntityDisplayName.h"
#include "util/U_Filename.h"
#include "util/U_Location.h"
#include "util/U_Ref.h"
#include "util/U_String.h"

// One diagnostic of the analyser: a message number, the location it speaks of
// (possibly unset), an ordered list of parameters that fill the message text,
// and four flags that record whether and how it was hidden. Held through
// U_RefPtr<M_Diagnostic>; built by a reader (number, location, parameters,
// flags) and afterwards only read.
//
// Flags: hidden by pragma (bit 0 of a record's flag word; the report filter
// drops such a diagnostic unless hiddenwarnings is on), hidden by user (bit 1;
// only the debug text shows it), hidden (either bit, in the older error-file
// layout; copied and compared only) and reported always (reported whatever
// the filters and suppressions say).
class M_Diagnostic : public U_Ref {
public:
    using Params = std::vector<U_RefPtr<M_ParamType>>;

    // Message number 0, no location, no parameters, all flags clear.
    M_Diagnostic();
    explicit M_Diagnostic(std::uint32_t messageNumber);
    // Shares location's data.
    M_Diagnostic(std::uint32_t messageNumber, const U_Location& location);
    // Same number, shared location, a new parameter vector holding the same
    // parameter objects, the four flags.
    M_Diagnostic(const M_Diagnostic& other);
    // Afterwards this diagnostic holds exactly other's number, location,
    // parameters (shared) and flags.
    M_Diagnostic& operator=(const M_Diagnostic& other);
    // Releases the parameters in order, then the location.
    ~M_Diagnostic() override;

    std::uint32_t messageNumber() const { return m_messageNumber; }
    // Unset when the diagnostic has no location.
    const U_Location& location() const { return m_location; }
    void setLocation(const U_Location& location) { m_location = location; }

    bool isHiddenByPragma() const { return m_hiddenByPragma; }
    bool isHiddenByUser() const { return m_hiddenByUser; }
    bool isHidden() const { return m_hidden; }
    bool isAlwaysReported() const { return m_alwaysReported; }
    void setHiddenByPragma(bool value) { m_hiddenByPragma = value; }
    void setHiddenByUser(bool value) { m_hiddenByUser = value; }
    void setHidden(bool value) { m_hidden = value; }
    void setReportedAlways(bool value) { m_alwaysReported = value; }

    int paramCount() const { return static_cast<int>(m_params.size()); }
    // The parameter at a 0-based index below paramCount() (not checked).
    const U_RefPtr<M_ParamType>& param(int index) const {
        return m_params[static_cast<std::size_t>(index)];
    }
    // All parameters in the order they were added; no handle is unset.
    const Params& params() const { return m_params; }

    // Each overload appends one new parameter at the end.
    // A plain text, copied.
    void addParam(const std::string& text);
    void addParam(const char* text);
    // A text of the internal encoding, as its text in encoding 4 (unchanged).
    void addParam(const U_String& text);
    // The file's display text (filenameText: the full path under the option
    // expandfilenames, else the name as written; the full path while no
    // current arguments are installed).
    void addParam(const U_Filename& file);
    // Decimal text of value.
    void addParam(int value);
    // An entity parameter holding entity and flag.
    void addParam(const U_RefPtr<U_EntityDisplayName>& entity, const bool& flag);
    // A list of texts, copied.
    void addParam(const std::vector<std::string>& values);
    // A list of sub-diagnostics, shared.
    void addParam(const std::vector<U_RefPtr<M_Diagnostic>>& diagnostics);
    // A list of this one sub-diagnostic, shared.
    void addParam(const U_RefPtr<M_Diagnostic>& diagnostic);

    // Whether some parameter is a message list that is not empty.
    bool hasSubDiagnostics() const;

    // Equivalent locations (U_locationEquivalent), equal numbers, equal flags,
    // equal parameter counts and parameters with byte-equal texts: an integer
    // 7 and a text "7" are one parameter here.
    bool operator==(const M_Diagnostic& other) const;
    bool operator!=(const M_Diagnostic& other) const { return !(*this == other); }

    // The one-line debug text: "file:line[:column]: Msg=<number> #params=<n>",
    // the parameter texts in braces, the hiding ("hidden by pragma, user")
    // and, under the debug words "showInclLoc" and "showInstLoc", the include
    // and instantiated-from chains. A diagnostic without location begins with
    // "nofile.cc:0" and shows no chain. The HL file and line stand in for the
    // location's own where the location carries them.
    std::string toString() const;

private:
    void append(M_ParamType* parameter);

    std::uint32_t m_messageNumber = 0;
    U_Location m_location;
    Params m_params;
    bool m_hiddenByPragma = false;
    bool m_hiddenByUser = false;
    bool m_hidden = false;
    bool m_alwaysReported = false;
};
