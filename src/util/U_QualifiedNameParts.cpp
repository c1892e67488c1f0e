/*
 * Takes encoded qualified names apart with byte scans over the marker bytes. lastTopLevelColon is
 * a backward scan that skips colons inside markers, braces and quoted operator types; it is the
 * base of the scope and last-component functions. The functions ending in View return slices of
 * name, which last only as long as its storage; each plain-named twin copies the slice into a
 * string. blankFirstParameter and internWithoutTemplateArgs build new text, and the Callback
 * functions forward to the string versions.
 */
#include "util/U_QualifiedNameParts.h"

#include <cstring>

#include "util/U_InternName.h"
#include "util/U_QualifiedNameEncoding.h"

namespace {

using namespace U_QualifiedNameMarker;

constexpr std::size_t npos = std::string_view::npos;

// What a byte means to the backward scan for the last top-level colon.
enum ScanRole : unsigned char {
    kOther,
    kTemplateToggle,    // 0x8C, 0x8D
    kParametersToggle,  // 0x8E, 0x8F
    kSeparator,         // 0x90
    kBraceOpen,         // '{'
    kBraceClose,        // '}'
    kColon,             // ':'
    kAt,                // '@'
};

struct ScanRoles {
    ScanRole byByte[256] = {};

    constexpr ScanRoles() {
        byByte[static_cast<unsigned char>(kTemplateOpen)] = kTemplateToggle;
        byByte[static_cast<unsigned char>(kTemplateClose)] = kTemplateToggle;
        byByte[static_cast<unsigned char>(kParametersOpen)] = kParametersToggle;
        byByte[static_cast<unsigned char>(kParametersClose)] = kParametersToggle;
        byByte[static_cast<unsigned char>(kParameterSeparator)] = kSeparator;
        byByte[static_cast<unsigned char>('{')] = kBraceOpen;
        byByte[static_cast<unsigned char>('}')] = kBraceClose;
        byByte[static_cast<unsigned char>(':')] = kColon;
        byByte[static_cast<unsigned char>('@')] = kAt;
    }
};

constexpr ScanRoles kScanRoles;

// True when a component begins at the '@' at position with "@operator": the
// '@' is the name's first byte or follows a ':'.
bool startsOperatorComponent(std::string_view name, std::size_t position) {
    // The ':' test makes "@operator" count only where a component starts, as after "A::".
    return (position == 0 || name[position - 1] == ':') &&
           name.substr(position).starts_with("@operator");
}

// Where the first parameter of the final parameter list ends, for a name
// that ends with 0x8F and whose last 0x8E is at open: at the first 0x90 after
// open that stands outside every '<' ... '>' written in the list. The
// encoding marks the commas of such template arguments too, so the brackets
// are counted here: '<' up and '>' down, except inside parentheses and for
// the bracket of "->", ">=" and "<=". When the brackets balance without such
// a 0x90, the whole list is the first parameter (the final 0x8F). When they
// do not (a '>' with no '<' open, or a '<' left open at the end), the first
// 0x90 after open, or the final 0x8F when there is none.
std::size_t firstParameterEnd(std::string_view name, std::size_t open) {
    // Trace for "f", 0x8E, "a<b", 0x90, "c>", 0x90, "d", 0x8F: the '<' raises the depth and the
    // first 0x90 is only noted. The '>' lowers the depth again, and the second 0x90 is returned,
    // so the first parameter is "a<b", 0x90, "c>".
    const std::size_t close = name.size() - 1;
    std::size_t firstSeparator = npos;
    std::size_t bracketDepth = 0;
    std::size_t parenthesisDepth = 0;
    // position stays strictly between the two markers, so position + 1 and position - 1 are always
    // inside name.
    for (std::size_t position = open + 1; position < close; ++position) {
        switch (name[position]) {
            case kParameterSeparator:
                if (bracketDepth == 0) {
                    return position;
                }
                if (firstSeparator == npos) {
                    firstSeparator = position;
                }
                break;
            case '(':
                ++parenthesisDepth;
                break;
            case ')':
                if (parenthesisDepth > 0) {
                    --parenthesisDepth;
                }
                break;
            case '<':
                if (parenthesisDepth == 0 && name[position + 1] != '=') {
                    ++bracketDepth;
                }
                break;
            case '>':
                // In "x->y" the '>' follows '-' and is not counted; neither is the one in ">=".
                if (parenthesisDepth == 0 && name[position - 1] != '-' &&
                    name[position + 1] != '=') {
                    if (bracketDepth == 0) {
                        if (firstSeparator == npos) {
                            // For a stray '>', the first separator at or after it ends the
                            // parameter, or the list's close when there is none.
                            firstSeparator = name.find(kParameterSeparator, position);
                        }
                        return firstSeparator < close ? firstSeparator : close;
                    }
                    --bracketDepth;
                }
                break;
            default:
                break;
        }
    }
    // Balanced brackets with no separator at depth zero leave one parameter, the whole list. A '<'
    // never closed falls back to the first separator seen.
    if (bracketDepth == 0 || firstSeparator == npos) {
        return close;
    }
    return firstSeparator;
}

}  // namespace

// The scan runs backwards, so the colon found is the second of a "::" and the scope ends two bytes
// earlier. Going backwards, a closing marker sets its flag and the opening one clears it. This
// toggling holds because only outermost lists are marked, so marker pairs do not nest.
std::size_t lastTopLevelColon(std::string_view name) {
    bool inTemplate = false;
    bool inParameters = false;
    // Counted by '}' up and '{' down: an opening brace that nothing after it
    // closes hides every colon before it.
    std::ptrdiff_t braceDepth = 0;
    // A colon met outside markers and braces. It is the answer unless a
    // component beginning "@operator" stands before it with no marker byte in
    // between: then it lies inside the quoted operator type (whose closing
    // '@' the encoding removed) and the scan goes on.
    std::size_t candidate = npos;
    for (std::size_t position = name.size(); position-- > 0;) {
        switch (kScanRoles.byByte[static_cast<unsigned char>(name[position])]) {
            case kOther:
                break;
            case kTemplateToggle:
                // Any marker byte, separators included, ends the search for an operator component,
                // and the candidate stands.
                if (candidate != npos) {
                    return candidate;
                }
                inTemplate = !inTemplate;
                break;
            case kParametersToggle:
                if (candidate != npos) {
                    return candidate;
                }
                inParameters = !inParameters;
                break;
            case kSeparator:
                if (candidate != npos) {
                    return candidate;
                }
                break;
            case kBraceClose:
                ++braceDepth;
                break;
            case kBraceOpen:
                --braceDepth;
                break;
            case kColon:
                if (candidate == npos && !inTemplate && !inParameters && braceDepth == 0) {
                    // Only a '@' before the colon can begin an "@operator"
                    // component; most names have none there.
                    if (std::memchr(name.data(), '@', position) == nullptr) {
                        return position;
                    }
                    candidate = position;
                }
                break;
            case kAt:
                // Trace of "X::@operator A::B": the colon in "A::B" becomes the candidate because
                // a '@' lies before it. The '@' after "X::" cancels it, and the scan returns the
                // colon after X. The last component is then "@operator A::B" and the scope "X".
                if (candidate != npos && braceDepth == 0 &&
                    startsOperatorComponent(name, position)) {
                    candidate = npos;
                }
                break;
        }
    }
    // The result here is a candidate that survived to the start of the name, or npos when no colon
    // qualified.
    return candidate;
}

bool hasParameterList(std::string_view name) {
    return !name.empty() && name.back() == kParametersClose;
}

bool containsTemplateParameter(std::string_view name) {
    return name.find("@ClassTempParam") != npos || name.find("@FuncTempParam") != npos;
}

bool hasNoLeadingScope(std::string_view name) {
    return !name.starts_with("::");
}

std::string_view scopeNameView(std::string_view name) {
    std::size_t colon = lastTopLevelColon(name);
    // At colon 0, colon - 1 below would wrap. "A::B::c" has its colon at 5 and gives the scope
    // "A::B".
    if (colon == npos || colon == 0) {
        return {};
    }
    return name.substr(0, colon - 1);
}

std::string scopeName(std::string_view name) {
    return std::string(scopeNameView(name));
}

bool hasTemplateScope(std::string_view name) {
    return scopeNameView(name).find(kTemplateOpen) != npos;
}

std::string_view lastComponentView(std::string_view name) {
    std::size_t colon = lastTopLevelColon(name);
    return colon == npos ? name : name.substr(colon + 1);
}

std::string lastComponent(std::string_view name) {
    return std::string(lastComponentView(name));
}

std::string_view lastComponentWithTemplateArgsView(std::string_view name) {
    std::size_t colon = lastTopLevelColon(name);
    if (colon == npos) {
        return name;
    }
    std::string_view component = name.substr(colon + 1);
    // The component is walked once. A parameter list ends it, and a template list is kept up to
    // its first closing marker. A '@' after the first byte either skips an argument list right
    // after it or ends the component just after itself. A leading '@' begins a special name and is
    // passed.
    for (std::size_t position = 0; position < component.size(); ++position) {
        switch (component[position]) {
            case kParametersOpen:
                return component.substr(0, position);
            case kTemplateClose:
                return component.substr(0, position + 1);
            case kTemplateOpen: {
                std::size_t close = component.find(kTemplateClose, position + 1);
                // An open with no close is cut off: "f", 0x8C, "x" gives "f".
                return component.substr(0, close == npos ? position : close + 1);
            }
            case '@':
                if (position != 0) {
                    std::size_t close = npos;
                    if (position + 1 < component.size() &&
                        component[position + 1] == kTemplateOpen) {
                        close = component.find(kTemplateClose, position + 2);
                    }
                    if (close == npos) {
                        return component.substr(0, position + 1);
                    }
                    // The walk goes on after that close, so text after "@<...>" is still scanned.
                    position = close;
                }
                break;
            default:
                break;
        }
    }
    return component;
}

std::string lastComponentWithTemplateArgs(std::string_view name) {
    return std::string(lastComponentWithTemplateArgsView(name));
}

std::string_view lastComponentNameView(std::string_view name) {
    std::size_t colon = lastTopLevelColon(name);
    if (colon == npos) {
        return name;
    }
    std::string_view component = name.substr(colon + 1);
    for (std::size_t position = 0; position < component.size(); ++position) {
        char byte = component[position];
        if (byte == kTemplateOpen || byte == kParametersOpen) {
            return component.substr(0, position);
        }
        if (byte == '@' && position != 0) {
            return component.substr(0, position + 1);
        }
    }
    return component;
}

std::string lastComponentName(std::string_view name) {
    return std::string(lastComponentNameView(name));
}

std::string_view lastComponentTemplateArgsView(std::string_view name) {
    std::string_view component = lastComponentWithTemplateArgsView(name);
    std::size_t open = component.find(kTemplateOpen);
    std::size_t close = component.rfind(kTemplateClose);
    // The result runs from the component's first open to its last close, markers included.
    if (open == npos || close == npos || close < open) {
        return {};
    }
    return component.substr(open, close - open + 1);
}

std::string lastComponentTemplateArgs(std::string_view name) {
    return std::string(lastComponentTemplateArgsView(name));
}

std::string_view parameterListTextView(std::string_view name) {
    if (!hasParameterList(name)) {
        return {};
    }
    std::size_t close = name.size() - 1;
    std::size_t open = name.rfind(kParametersOpen, close);
    // close - open < 2 means nothing stands between the markers, as in an empty list, and gives an
    // empty view.
    if (open == npos || close - open < 2) {
        return {};
    }
    return name.substr(open + 1, close - open - 1);
}

std::string parameterListText(std::string_view name) {
    return std::string(parameterListTextView(name));
}

std::string blankFirstParameter(std::string_view name) {
    std::string blanked;
    const std::string_view result = blankFirstParameter(name, blanked);
    // An unchanged name comes back as a view of name itself. Only a result pointing into blanked
    // is returned as blanked; anything else is copied.
    if (result.data() != blanked.data()) {
        return std::string(result);
    }
    return blanked;
}

std::string_view blankFirstParameter(std::string_view name, std::string& buffer) {
    std::size_t open = hasParameterList(name) ? name.rfind(kParametersOpen) : npos;
    if (open == npos) {
        return name;
    }
    std::size_t end = firstParameterEnd(name, open);
    buffer.clear();
    // The reserve is the exact result size: open + 1 bytes through the open marker, one blank, and
    // the rest from end. Example: "f", 0x8E, "int", 0x90, "char", 0x8F becomes "f", 0x8E, " ",
    // 0x90, "char", 0x8F. The returned view points into buffer and lasts until buffer changes.
    buffer.reserve(open + 2 + (name.size() - end));
    buffer.append(name.substr(0, open + 1));
    buffer.push_back(' ');
    buffer.append(name.substr(end));
    return buffer;
}

const char* internWithoutTemplateArgs(std::string_view name) {
    std::size_t open = name.find(kTemplateOpen);
    // Without one complete open-close pair, the name is interned as it is, with no copy.
    if (open == npos || name.find(kTemplateClose, open + 1) == npos) {
        return internName(name);
    }
    std::string stripped;
    stripped.reserve(name.size());
    std::size_t from = 0;
    // Each span from an open marker to the next close marker is dropped. An open with no close
    // after it stops the loop, and the rest is kept as it is: "A", 0x8C, "int", 0x8D, "::f" gives
    // "A::f".
    while (open != npos) {
        std::size_t close = name.find(kTemplateClose, open + 1);
        if (close == npos) {
            break;
        }
        stripped.append(name.substr(from, open - from));
        from = close + 1;
        open = name.find(kTemplateOpen, from);
    }
    stripped.append(name.substr(from));
    return internName(std::string_view(stripped));
}

// The callback forms take a second string they never read and forward to the string versions.
bool hasTemplateScopeCallback(const std::string& name, const std::string&) {
    return hasTemplateScope(name);
}

std::string blankFirstParameterCallback(const std::string& name, const std::string&) {
    return blankFirstParameter(name);
}

std::string lastComponentCallback(const std::string& name, const std::string&) {
    return lastComponent(name);
}

std::string lastComponentWithTemplateArgsCallback(const std::string& name, const std::string&) {
    return lastComponentWithTemplateArgs(name);
}

std::string lastComponentNameCallback(const std::string& name, const std::string&) {
    return lastComponentName(name);
}

std::string lastComponentTemplateArgsCallback(const std::string& name, const std::string&) {
    return lastComponentTemplateArgs(name);
}

std::string scopeNameCallback(const std::string& name, const std::string&) {
    return scopeName(name);
}

std::string parameterListTextCallback(const std::string& name, const std::string&) {
    return parameterListText(name);
}
