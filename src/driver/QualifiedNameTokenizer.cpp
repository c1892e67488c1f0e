/*
 * Marks the outermost punctuation of a qualified name in one pass. tokenizeQualifiedName builds a
 * Tokenizer over the caller's state stack and the name, and run hands each current byte to step
 * until the rewriter reports the end. step looks only at the state on top of the stack. It decides
 * whether to push or pop a state and whether the byte is kept or replaced by a marker. Every
 * branch except scanComponent ends by taking exactly one byte through keep or keepAs.
 */
#include "driver/QualifiedNameTokenizer.h"

#include "util/U_QualifiedNameEncoding.h"
#include "util/U_QualifiedNameRewriter.h"

namespace {

using namespace TokenizerState;
using namespace U_QualifiedNameMarker;

// One pass over the name, rewriting it in place (U_QualifiedNameRewriter).
class Tokenizer {
public:
    Tokenizer(TokenizerStateStack& states, std::string& name) : m_states(states), m_name(name) {}

    void run() {
        // kTopLevel goes on top of whatever the stack already holds. step reads back() for every
        // byte, so this bottom state must be in place before the first byte.
        m_states.push_back(kTopLevel);
        while (!m_name.atEnd()) {
            step(m_name.current());
        }
        m_name.finish();
    }

private:
    void keep() { m_name.keep(); }
    void keepAs(char byte) { m_name.keepAs(byte); }

    void push(std::int32_t state) { m_states.push_back(state); }
    void pop() { m_states.pop_back(); }  // kTopLevel below is never popped

    // Replaces a closing bracket by its marker when the group it closes was
    // an outermost one.
    void closeGroup(char marker) {
        // Example 'f(a(b))': the inner ')' arrives in kNestedParentheses and is kept by a plain
        // pop. The outer ')' arrives in kParameterList, the pop leaves kTopLevel on top, and it
        // becomes kParametersClose.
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
        // Any other byte, including an unmatched ')' or '>' at the top level, is kept unchanged
        // with no state change.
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
        m_name.keepComponent();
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
                // Only a second ':' starts a component scan. In 'a:(b)' the '(' is kept here after
                // kAfterColon is popped, so no parameter list opens.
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
                // After the pop the top is kTemplateArguments, kNestedTemplate or kScopeTag, the
                // only states that push kNestedTemplate, so this '>' is always kept unchanged.
                if (byte == '>') {
                    return closeGroup(kTemplateClose);
                }
                return openColonOrTag(byte);
            case kScopeTag:
                if (byte == '<') {
                    push(kNestedTemplate);
                    return keep();
                }
                // A '}' that reaches any other state is an ordinary byte.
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
                // '<' is not tracked here, so in 'f(g<a,b>)' the comma between a and b also
                // becomes kParameterSeparator.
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
                // A state outside the eight keeps every byte and never leaves the stack, so the
                // rest of the name is copied unchanged.
                return keep();
        }
    }

    TokenizerStateStack& m_states;
    U_QualifiedNameRewriter m_name;
};

}  // namespace

void tokenizeQualifiedName(TokenizerStateStack& states, std::string& name) {
    Tokenizer(states, name).run();
}
