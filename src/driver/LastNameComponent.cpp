/*
 * Cuts the last component out of a marked qualified name. The component starts after the last
 * top-level colon, and a forward scan looks for the marker or '@' that ends it. The view form does
 * the work and lastNameComponent copies its result. lastNameComponentWithoutArgs runs its own
 * shorter scan, which stops before any template argument list.
 */
#include "driver/LastNameComponent.h"

#include <cstddef>

#include "util/U_QualifiedNameEncoding.h"
#include "util/U_QualifiedNameParts.h"

namespace {

using namespace U_QualifiedNameMarker;

constexpr std::size_t npos = std::string_view::npos;

// Where the last component starts: after the last top-level colon; 0 when
// there is none.
std::size_t componentStart(std::string_view name) {
    const std::size_t colon = lastTopLevelColon(name);
    return colon == npos ? 0 : colon + 1;
}

// The end of a component at a '@' that is not its first byte: after the '@',
// or after the '=' that follows it.
std::size_t endAfterAt(std::string_view name, std::size_t at) {
    // For 'op@=x' with at 2, name[3] is '=', so the end is 4 and the component is 'op@='. A '@' at
    // the last byte ends at at + 1, and the size check keeps the scan from reading past the end.
    return at + 1 < name.size() && name[at + 1] == '=' ? at + 2 : at + 1;
}

}  // namespace

std::string_view lastNameComponentView(std::string_view name) {
    const std::size_t start = componentStart(name);
    std::size_t position = start;
    while (position < name.size()) {
        switch (name[position]) {
            case kTemplateOpen: {
                std::size_t close = name.find(kTemplateClose, position + 1);
                // With no closing marker, the component stops before the opening one and leaves
                // out the unclosed argument list.
                return name.substr(start, (close == npos ? position : close + 1) - start);
            }
            case kTemplateClose:
                return name.substr(start, position + 1 - start);
            case kParametersOpen:
                return name.substr(start, position - start);
            case '@':
                // A '@' at the component's start is an ordinary byte. A later '@' ends the
                // component unless a template list follows it. That list is skipped whole, and the
                // scan resumes after its close, or right after the '@' when nothing closes it.
                if (position != start) {
                    if (position + 1 < name.size() && name[position + 1] == kTemplateOpen) {
                        std::size_t close = name.find(kTemplateClose, position + 2);
                        position = close == npos ? position + 1 : close + 1;
                        continue;
                    }
                    return name.substr(start, endAfterAt(name, position) - start);
                }
                break;
            default:
                break;
        }
        ++position;
    }
    // With no ending byte found, the component runs to the end of the name; an empty name gives an
    // empty view.
    return name.substr(start);
}

std::string lastNameComponent(std::string_view name) {
    return std::string(lastNameComponentView(name));
}

std::string lastNameComponentWithoutArgs(std::string_view name) {
    const std::size_t start = componentStart(name);
    for (std::size_t position = start; position < name.size(); ++position) {
        switch (name[position]) {
            case kTemplateOpen:
            case kParametersOpen:
                return std::string(name.substr(start, position - start));
            case '@':
                if (position != start) {
                    return std::string(name.substr(start, endAfterAt(name, position) - start));
                }
                break;
            default:
                break;
        }
    }
    return std::string(name.substr(start));
}
