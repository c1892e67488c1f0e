#pragma once

#include <cstdint>
#include <string>

#include "messages/M_Diagnostic.h"
#include "messages/M_MessageDef.h"
#include "util/U_Location.h"
#include "util/U_Ref.h"

// The evaluation state of one rendering of an output format: the counter the
// caller gives ("u"; the caret line tests it), the diagnostic, the location
// remembered from an earlier rendering (unset when there is none), and the
// layout settings that the format makes (wrap mode 0 none, 1 wrap, 2 wrap at
// blanks, 3 cut; the width; the indent after a break; the remember and
// forget flags). Copying copies every field; the diagnostic and the
// location are shared.
class FM_Context {
public:
    // The settings a format can change; a branch that is not taken is
    // evaluated on a copy of them that is then thrown away.
    struct Layout {
        std::uint32_t wrapMode = 0;
        std::int32_t wrapWidth = 0;
        std::string indent;
        bool rememberLocation = false;
        bool forgetLocation = false;
    };

    // Wrap mode 0, width 0, no indent, both flags clear.
    FM_Context(std::uint32_t counter, const U_RefPtr<M_Diagnostic>& diagnostic,
               U_Location previousLocation);

    std::uint32_t counter() const { return m_counter; }
    const U_RefPtr<M_Diagnostic>& diagnostic() const { return m_diagnostic; }
    const U_Location& previousLocation() const { return m_previousLocation; }

    std::uint32_t wrapMode() const { return m_layout.wrapMode; }
    std::int32_t wrapWidth() const { return m_layout.wrapWidth; }
    const std::string& indent() const { return m_layout.indent; }
    bool rememberLocation() const { return m_layout.rememberLocation; }
    // Wins over the remember flag.
    bool forgetLocation() const { return m_layout.forgetLocation; }

    Layout& layout() { return m_layout; }
    const Layout& layout() const { return m_layout; }

    // The catalogue's definition of the diagnostic's message number (the
    // default definition when it has none), looked up once per context; valid
    // while the catalogue is not rebuilt.
    const M_MessageDef& definition() const;

private:
    std::uint32_t m_counter;
    U_RefPtr<M_Diagnostic> m_diagnostic;
    U_Location m_previousLocation;
    Layout m_layout;
    mutable const M_MessageDef* m_definition = nullptr;
};
