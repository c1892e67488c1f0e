#include "util/U_QualifiedNameEncoding.h"

#include <cstdint>
#include <cstring>

#include "util/U_InternName.h"

namespace {

using namespace U_QualifiedNameBytes;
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

constexpr std::uint32_t kStateCount = 8;

// For each state, the bytes that it acts on; it passes over all others.
struct NeedsLook {
    bool byState[kStateCount][256] = {};

    constexpr NeedsLook() {
        for (int byte = 0; byte < 256; ++byte) {
            byState[kSecondColon][byte] = true;
            byState[kComponentStart][byte] = true;
        }
        mark(kTopLevel, "(<{:");
        mark(kTemplateArguments, "(<>{:");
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

// One pass over the text. The bytes from m_read on are the part not scanned
// yet, exactly as they were given; the bytes before m_write are the result.
// The two positions differ only after a closing '@' has been dropped, so the
// removal costs no shifting of the rest of the text.
class Encoder {
public:
    Encoder(std::string& text, U_QualifiedNameStateStack& states)
        : m_text(text), m_data(text.data()), m_size(text.size()), m_states(states) {}

    void run() {
        m_states.push(kTopLevel);
        while (m_read < m_size) {
            std::uint32_t current = state();
            if (current < kStateCount) {
                // Bytes that the state passes over are taken in one run.
                const bool* needsLook = kNeedsLook.byState[current];
                std::size_t end = m_read;
                while (end < m_size && !needsLook[static_cast<unsigned char>(m_data[end])]) {
                    ++end;
                }
                if (end != m_read) {
                    keepUpTo(end);
                    continue;
                }
            }
            step(static_cast<unsigned char>(m_data[m_read]));
        }
        if (m_write != m_size) {
            m_text.resize(m_write);
        }
    }

private:
    std::uint32_t state() const { return m_states.empty() ? kTopLevel : m_states.top(); }

    // True when the current byte and the one after it are "::" (at the end
    // of the text the byte after is the terminating NUL).
    bool atDoubleColon(unsigned char byte) const {
        return byte == ':' && m_read + 1 < m_size && m_data[m_read + 1] == ':';
    }

    // Takes the current byte into the result as it is, or as replacement.
    void keep() { keepAs(m_data[m_read]); }
    void keepAs(char replacement) {
        m_data[m_write++] = replacement;
        ++m_read;
    }

    // Takes the bytes up to (not including) end into the result unchanged.
    void keepUpTo(std::size_t end) {
        if (m_write != m_read) {
            std::memmove(m_data + m_write, m_data + m_read, end - m_read);
        }
        m_write += end - m_read;
        m_read = end;
    }

    void keepIdentifierRun() {
        std::size_t end = m_read;
        while (end < m_size && isIdentifierByte(m_data[end])) {
            ++end;
        }
        keepUpTo(end);
    }

    // The first '@' at or after from, or the end of the text.
    std::size_t nextAt(std::size_t from) const {
        if (from >= m_size) {
            return m_size;
        }
        const void* found = std::memchr(m_data + from, '@', m_size - from);
        return found != nullptr ? static_cast<const char*>(found) - m_data : m_size;
    }

    // The first byte of a component after "::". Ends with the component
    // state popped; the byte where it stops is looked at again in the state
    // below.
    void startComponent(unsigned char byte) {
        if (byte == '@') {
            keep();
            if (m_size - m_read >= 2 && isSpecialNameCode(m_data[m_read], m_data[m_read + 1])) {
                keepIdentifierRun();
            } else {
                std::size_t closing = nextAt(m_read);
                if (closing < m_size) {
                    // The quoted text is not scanned; its closing '@' is dropped.
                    keepUpTo(closing);
                    ++m_read;
                }
            }
        } else if (isIdentifierStart(m_data[m_read])) {
            keepIdentifierRun();
        } else {
            keepUpTo(nextAt(m_read + 1));
        }
        m_states.pop();
    }

    void step(unsigned char byte) {
        switch (state()) {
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
                return startComponent(byte);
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
                        return state() == kTopLevel ? keepAs(kParametersClose) : keep();
                    case ',':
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

    std::string& m_text;
    char* m_data;
    std::size_t m_size;
    U_QualifiedNameStateStack& m_states;
    std::size_t m_read = 0;
    std::size_t m_write = 0;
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
    static constexpr char kPlain[] = {'<', '>', '(', ')', ','};
    std::string decoded(encoded);
    for (char& byte : decoded) {
        if (isMarker(byte)) {
            byte = kPlain[static_cast<unsigned char>(byte) - 0x8C];
        }
    }
    return decoded;
}

const char* internEncodedName(std::string_view name) {
    std::string copy(name);
    encodeQualifiedName(copy);
    return internName(std::string_view(copy));
}
