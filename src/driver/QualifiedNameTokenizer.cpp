#include "driver/QualifiedNameTokenizer.h"

#include <cstddef>
#include <cstring>

#include "util/U_QualifiedNameEncoding.h"

namespace {

using namespace TokenizerState;
using namespace U_QualifiedNameBytes;
using namespace U_QualifiedNameMarker;

// One pass over the name. The bytes from m_read on are not scanned yet and
// are exactly as given; the bytes before m_write are the result. The two
// differ only after a closing '@' has been erased, so erasing costs no
// shifting of the rest of the name.
class Tokenizer {
public:
    Tokenizer(TokenizerStateStack& states, std::string& name)
        : m_states(states), m_name(name), m_data(name.data()), m_size(name.size()) {}

    void run() {
        m_states.push_back(kTopLevel);
        while (m_read < m_size) {
            step(m_data[m_read]);
        }
        if (m_write != m_size) {
            m_name.resize(m_write);
        }
    }

private:
    // Takes the current byte into the result, as it is or replaced.
    void keep() { keepAs(m_data[m_read]); }
    void keepAs(char byte) {
        m_data[m_write++] = byte;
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

    void keepIdentifier() {
        std::size_t end = m_read;
        while (end < m_size && isIdentifierByte(m_data[end])) {
            ++end;
        }
        keepUpTo(end);
    }

    // The first '@' at or after from, or the end of the name.
    std::size_t nextAt(std::size_t from) const {
        const void* found = std::memchr(m_data + from, '@', m_size - from);
        return found != nullptr ? static_cast<std::size_t>(static_cast<const char*>(found) - m_data)
                                : m_size;
    }

    void push(std::int32_t state) { m_states.push_back(state); }
    void pop() { m_states.pop_back(); }  // kTopLevel below is never popped

    // Replaces a closing bracket by its marker when the group it closes was
    // an outermost one.
    void closeGroup(char marker) {
        pop();
        if (m_states.back() == kTopLevel) {
            keepAs(marker);
        } else {
            keep();
        }
    }

    // A ':' or '{' opens its state in every state but kAfterColon and
    // kComponentStart.
    void openColonOrTag(char byte) {
        if (byte == ':') {
            push(kAfterColon);
        } else if (byte == '{') {
            push(kScopeTag);
        }
        keep();
    }

    // One name component after "::". Ends with kComponentStart popped and the
    // byte where the scan stopped not yet taken: the state below looks at it.
    void scanComponent() {
        if (m_data[m_read] == '@') {
            keep();
            if (m_size - m_read >= 2 && isSpecialNameCode(m_data[m_read], m_data[m_read + 1])) {
                keepIdentifier();
            } else {
                std::size_t closing = nextAt(m_read);
                if (closing < m_size) {
                    // The word is not scanned; its closing '@' is erased.
                    keepUpTo(closing);
                    ++m_read;
                }
            }
        } else if (isIdentifierStart(m_data[m_read])) {
            keepIdentifier();
        } else {
            keepUpTo(nextAt(m_read));
        }
        pop();
    }

    void step(char byte) {
        switch (m_states.back()) {
            case kTopLevel:
                if (byte == '(') {
                    push(kParameterList);
                    return keepAs(kParametersOpen);
                }
                if (byte == '<') {
                    push(kTemplateArguments);
                    return keepAs(kTemplateOpen);
                }
                return openColonOrTag(byte);
            case kAfterColon:
                // A byte other than ':' is passed over: the enclosing state
                // never sees it.
                pop();
                if (byte == ':') {
                    push(kComponentStart);
                }
                return keep();
            case kComponentStart:
                return scanComponent();
            case kNestedTemplate:
                if (byte == '(') {
                    push(kNestedParentheses);
                    return keep();
                }
                if (byte == '<') {
                    push(kNestedTemplate);
                    return keep();
                }
                if (byte == '>') {
                    return closeGroup(kTemplateClose);
                }
                return openColonOrTag(byte);
            case kScopeTag:
                if (byte == '<') {
                    push(kNestedTemplate);
                    return keep();
                }
                if (byte == '}') {
                    pop();
                    return keep();
                }
                return openColonOrTag(byte);
            case kNestedParentheses:
                if (byte == '(') {
                    push(kNestedParentheses);
                    return keep();
                }
                if (byte == ')') {
                    pop();
                    return keep();
                }
                return openColonOrTag(byte);
            case kParameterList:
                if (byte == '(') {
                    push(kNestedParentheses);
                    return keep();
                }
                if (byte == ')') {
                    return closeGroup(kParametersClose);
                }
                if (byte == ',') {
                    return keepAs(kParameterSeparator);
                }
                return openColonOrTag(byte);
            case kTemplateArguments:
                if (byte == '(') {
                    push(kNestedParentheses);
                    return keep();
                }
                if (byte == '<') {
                    push(kNestedTemplate);
                    return keep();
                }
                if (byte == '>') {
                    return closeGroup(kTemplateClose);
                }
                if (byte == ',') {
                    return keepAs(kParameterSeparator);
                }
                return openColonOrTag(byte);
            default:
                return keep();
        }
    }

    TokenizerStateStack& m_states;
    std::string& m_name;
    char* m_data;
    std::size_t m_size;
    std::size_t m_read = 0;
    std::size_t m_write = 0;
};

}  // namespace

void tokenizeQualifiedName(TokenizerStateStack& states, std::string& name) {
    Tokenizer(states, name).run();
}
