/*
 * Rewrites the outermost template and parameter punctuation of a qualified name into marker bytes
 * in one left-to-right pass. Encoder keeps a stack of ScanState values in the caller's
 * U_QualifiedNameStateStack. The state on top decides, byte by byte, whether to push, pop, keep
 * the byte or keep a marker in its place, and every write goes through a U_QualifiedNameRewriter
 * over the same string. A compile-time table lets each state skip the bytes it ignores in one run.
 * decodeQualifiedName maps markers back one byte each, and internEncodedName encodes a copy before
 * interning it.
 */
#include "util/U_QualifiedNameEncoding.h"

#include <cstdint>

#include "util/U_InternName.h"
#include "util/U_QualifiedNameRewriter.h"

namespace {

using namespace U_QualifiedNameMarker;

// The scanner's states; the state on top of the stack decides.
enum ScanState : std::uint32_t {
    kTopLevel = 0,           // top level of the name
    kSecondColon = 1,        // at the second ':' of a "::" (one byte)
    kComponentStart = 2,     // at the first byte after a "::" (one step)
    kTemplateArguments = 3,  // inside '<' ... '>'
    kBraces = 4,             // inside '{' ... '}'
    kNestedParentheses = 5,  // inside parentheses below top level
    kParameterList = 6,      // inside the outermost parameter list
    kNotAScope = 7,          // pushed and popped at once: a ':' after ':' that is not one
};

// This is the row count of the table below and must stay one more than the largest state.
constexpr std::uint32_t kStateCount = 8;

// For each state, the bytes that it acts on; it passes over all others.
struct NeedsLook {
    // Built at compile time. The two colon states look at every byte, so no run is skipped while
    // they are on top. kParameterList does not mark '<', so a template list written inside a
    // parameter list is passed over and its commas become separators: "f(m<a,b>)" gets 0x8E, a
    // 0x90 between a and b, and 0x8F.
    bool byState[kStateCount][256] = {};

    constexpr NeedsLook() {
        for (int byte = 0; byte < 256; ++byte) {
            byState[kSecondColon][byte] = true;
            byState[kComponentStart][byte] = true;
        }
        mark(kTopLevel, "(<{:");
        mark(kTemplateArguments, "(<>{:");
        // Braces do not follow parentheses; they track only nested '<', '{' and their own '}'.
        mark(kBraces, "<{}:");
        mark(kNestedParentheses, "(){:");
        mark(kParameterList, "(),{:");
    }

    constexpr void mark(ScanState state, const char* bytes) {
        for (; *bytes != '\0'; ++bytes) {
            byState[state][static_cast<unsigned char>(*bytes)] = true;
        }
    }
};

constexpr NeedsLook kNeedsLook;

// One pass over the text, rewriting it in place (U_QualifiedNameRewriter).
class Encoder {
public:
    Encoder(std::string& text, U_QualifiedNameStateStack& states)
        : m_text(text), m_states(states) {}

    void run() {
        m_states.push(kTopLevel);
        const char* data = m_text.data();
        const std::size_t size = m_text.size();
        while (!m_text.atEnd()) {
            std::uint32_t current = state();
            if (current < kStateCount) {
                // Bytes that the state passes over are taken in one run.
                const bool* needsLook = kNeedsLook.byState[current];
                std::size_t end = m_text.position();
                while (end < size && !needsLook[static_cast<unsigned char>(data[end])]) {
                    ++end;
                }
                // When the current byte itself needs a look, the run is empty and step handles it.
                // The continue re-reads the state, which skipping a run never changes.
                if (end != m_text.position()) {
                    m_text.keepUpTo(end);
                    continue;
                }
            }
            step(static_cast<unsigned char>(m_text.current()));
        }
        m_text.finish();
    }

private:
    // run pushes kTopLevel first and no case pops it; an empty stack would also read as top level.
    std::uint32_t state() const { return m_states.empty() ? kTopLevel : m_states.top(); }

    // True when the current byte and the one after it are "::".
    bool atDoubleColon(unsigned char byte) const {
        const std::size_t next = m_text.position() + 1;
        // At the last byte there is no next one, and the answer is false.
        return byte == ':' && next < m_text.size() && m_text.data()[next] == ':';
    }

    void keep() { m_text.keep(); }
    void keepAs(char replacement) { m_text.keepAs(replacement); }

    // The first byte of a component after "::". Ends with the component
    // state popped; the byte where it stops is looked at again in the state
    // below.
    void startComponent() {
        m_text.keepComponent();
        m_states.pop();
    }

    void step(unsigned char byte) {
        switch (state()) {
            // A '(' here opens the parameter list. The same byte inside template arguments pushes
            // kNestedParentheses instead, so its brackets and commas keep their characters.
            case kTopLevel:
                switch (byte) {
                    case '(':
                        m_states.push(kParameterList);
                        return keepAs(kParametersOpen);
                    case '<':
                        m_states.push(kTemplateArguments);
                        return keepAs(kTemplateOpen);
                    case '{':
                        m_states.push(kBraces);
                        return keep();
                    default:
                        return keepAfterColon(byte);
                }
            // Trace of "A::B": the first ':' pushes kSecondColon through keepAfterColon. The
            // second ':' replaces it with kComponentStart, and 'B' goes to startComponent, which
            // hands the component to the rewriter and pops back to the state the "::" was met in.
            case kSecondColon:
                m_states.pop();
                if (byte == ':') {
                    m_states.push(kComponentStart);
                } else {
                    m_states.push(kNotAScope);
                    m_states.pop();
                }
                return keep();
            case kComponentStart:
                return startComponent();
            case kTemplateArguments:
                switch (byte) {
                    case '(':
                        m_states.push(kNestedParentheses);
                        return keep();
                    case '<':
                        m_states.push(kTemplateArguments);
                        return keep();
                    case '>':
                        m_states.pop();
                        // Only the '>' that pops back to top level closes the outermost list and
                        // becomes kTemplateClose. In "f<a<b>>" the first '>' stays as it is and
                        // the second is marked.
                        return state() == kTopLevel ? keepAs(kTemplateClose) : keep();
                    case '{':
                        m_states.push(kBraces);
                        return keep();
                    default:
                        return keepAfterColon(byte);
                }
            case kBraces:
                switch (byte) {
                    case '<':
                        m_states.push(kTemplateArguments);
                        return keep();
                    case '{':
                        m_states.push(kBraces);
                        return keep();
                    case '}':
                        m_states.pop();
                        return keep();
                    default:
                        return keepAfterColon(byte);
                }
            case kNestedParentheses:
                switch (byte) {
                    case '(':
                        m_states.push(kNestedParentheses);
                        return keep();
                    case ')':
                        m_states.pop();
                        return keep();
                    case '{':
                        m_states.push(kBraces);
                        return keep();
                    default:
                        return keepAfterColon(byte);
                }
            case kParameterList:
                switch (byte) {
                    case '(':
                        m_states.push(kNestedParentheses);
                        return keep();
                    case ')':
                        m_states.pop();
                        // As with '>', only the ')' that returns to top level is marked; a ')'
                        // closing nested parentheses pops kNestedParentheses in its own case.
                        return state() == kTopLevel ? keepAs(kParametersClose) : keep();
                    case ',':
                        // Commas directly in the list are marked. Commas in nested parentheses
                        // stay, because kNestedParentheses has no ',' case.
                        return keepAs(kParameterSeparator);
                    case '{':
                        m_states.push(kBraces);
                        return keep();
                    default:
                        return keepAfterColon(byte);
                }
            default:
                return keep();
        }
    }

    // Shared by the states 0, 3, 4, 5 and 6: a "::" starts a scope step.
    void keepAfterColon(unsigned char byte) {
        if (atDoubleColon(byte)) {
            m_states.push(kSecondColon);
        }
        keep();
    }

    U_QualifiedNameRewriter m_text;
    U_QualifiedNameStateStack& m_states;
};

}  // namespace

void encodeQualifiedName(std::string& text, U_QualifiedNameStateStack& states) {
    Encoder(text, states).run();
}

void encodeQualifiedName(std::string& text) {
    U_QualifiedNameStateStack states;
    encodeQualifiedName(text, states);
}

std::string decodeQualifiedName(std::string_view encoded) {
    // Each marker is replaced by one byte, so the decoded text has the encoded length.
    std::string decoded(encoded);
    for (char& byte : decoded) {
        if (isMarker(byte)) {
            byte = punctuationOf(byte);
        }
    }
    return decoded;
}

const char* internEncodedName(std::string_view name) {
    // The copy is needed because encoding rewrites its argument in place.
    std::string copy(name);
    encodeQualifiedName(copy);
    return internName(std::string_view(copy));
}
