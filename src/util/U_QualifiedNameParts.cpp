#include "util/U_QualifiedNameParts.h"

#include "util/U_InternName.h"
#include "util/U_QualifiedNameEncoding.h"

namespace {

using namespace U_QualifiedNameMarker;

constexpr std::size_t npos = std::string_view::npos;

// What a byte means to the backward scan for the last top-level colon.
enum ScanRole : unsigned char { kOther, kTemplateToggle, kParametersToggle, kBraceToggle, kColon };

struct ScanRoles {
    ScanRole byByte[256] = {};

    constexpr ScanRoles() {
        byByte[static_cast<unsigned char>(kTemplateOpen)] = kTemplateToggle;
        byByte[static_cast<unsigned char>(kTemplateClose)] = kTemplateToggle;
        byByte[static_cast<unsigned char>(kParametersOpen)] = kParametersToggle;
        byByte[static_cast<unsigned char>(kParametersClose)] = kParametersToggle;
        byByte[static_cast<unsigned char>('{')] = kBraceToggle;
        byByte[static_cast<unsigned char>('}')] = kBraceToggle;
        byByte[static_cast<unsigned char>(':')] = kColon;
    }
};

constexpr ScanRoles kScanRoles;

}  // namespace

std::size_t lastTopLevelColon(std::string_view name) {
    bool inTemplate = false;
    bool inParameters = false;
    bool inBraces = false;
    for (std::size_t position = name.size(); position-- > 0;) {
        switch (kScanRoles.byByte[static_cast<unsigned char>(name[position])]) {
            case kOther:
                break;
            case kTemplateToggle:
                inTemplate = !inTemplate;
                break;
            case kParametersToggle:
                inParameters = !inParameters;
                break;
            case kBraceToggle:
                inBraces = !inBraces;
                break;
            case kColon:
                if (!inTemplate && !inParameters && !inBraces) {
                    return position;
                }
                break;
        }
    }
    return npos;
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
    for (std::size_t position = 0; position < component.size(); ++position) {
        switch (component[position]) {
            case kParametersOpen:
                return component.substr(0, position);
            case kTemplateClose:
                return component.substr(0, position + 1);
            case kTemplateOpen: {
                std::size_t close = component.find(kTemplateClose, position + 1);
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
    if (open == npos || close - open < 2) {
        return {};
    }
    return name.substr(open + 1, close - open - 1);
}

std::string parameterListText(std::string_view name) {
    return std::string(parameterListTextView(name));
}

std::string blankFirstParameter(std::string_view name) {
    std::size_t open = hasParameterList(name) ? name.rfind(kParametersOpen) : npos;
    if (open == npos) {
        return std::string(name);
    }
    std::size_t end = name.find(kParameterSeparator, open);
    if (end == npos) {
        end = name.size() - 1;
    }
    std::string blanked;
    blanked.reserve(open + 2 + (name.size() - end));
    blanked.append(name.substr(0, open + 1));
    blanked.push_back(' ');
    blanked.append(name.substr(end));
    return blanked;
}

const char* internWithoutTemplateArgs(std::string_view name) {
    std::size_t open = name.find(kTemplateOpen);
    if (open == npos || name.find(kTemplateClose, open + 1) == npos) {
        return internName(name);
    }
    std::string stripped;
    stripped.reserve(name.size());
    std::size_t from = 0;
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
