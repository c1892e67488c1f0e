// Arbitrary bytes as a qualified name: encoded, decoded, read through the
// token and cut by every accessor. No crash and no sanitizer report, and:
//   - the encoding only replaces '<', '>', '(', ')' and ',' by their markers
//     and drops the closing '@' of quoted components, so decoding gives the
//     name back with at most some '@' missing, and exactly the name when it
//     holds no "::@" (a quoted component can start nowhere else);
//   - every part that an accessor returns lies inside the name;
//   - the token reads each blank-delimited word as the encoder encodes it.
// Names holding marker bytes (0x8C-0x90) are exempt from the round trip only.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <string_view>

#include "util/U_NormalisedName.h"
#include "util/U_QualifiedNameEncoding.h"
#include "util/U_QualifiedNameParts.h"
#include "util/U_QualifiedNameToken.h"

namespace {

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool within(std::string_view part, std::string_view whole) {
    return part.empty() || (part.data() >= whole.data() &&
                            part.data() + part.size() <= whole.data() + whole.size());
}

// True when decoded is name with some '@' bytes left out.
bool isNameLessSomeAts(std::string_view decoded, std::string_view name) {
    std::size_t at = 0;
    for (char byte : name) {
        if (at < decoded.size() && decoded[at] == byte) {
            ++at;
        } else if (byte != '@') {
            return false;
        }
    }
    return at == decoded.size();
}

void cutEveryWay(const std::string& encoded) {
    std::string_view name = encoded;
    require(within(scopeNameView(name), name));
    require(within(lastComponentView(name), name));
    require(within(lastComponentWithTemplateArgsView(name), name));
    require(within(lastComponentNameView(name), name));
    require(within(lastComponentTemplateArgsView(name), name));
    require(within(parameterListTextView(name), name));
    require(scopeName(name) == scopeNameView(name));
    require(lastComponentTemplateArgs(name) == lastComponentTemplateArgsView(name));
    require(parameterText(name) == parameterListText(name));

    const std::string type = "t";
    hasTemplateScopeCallback(encoded, type);
    lastComponentCallback(encoded, type);
    lastComponentWithTemplateArgsCallback(encoded, type);
    lastComponentNameCallback(encoded, type);
    blankFirstParameterCallback(encoded, type);
    hasParameterList(name);
    containsTemplateParameter(name);
    hasNoLeadingScope(name);

    std::string blanked = blankFirstParameter(name);
    require(blanked.size() <= name.size() + 1);
    const char* stripped = internWithoutTemplateArgs(name);
    require(std::strlen(stripped) <= name.size());
    require(normalisedNameCached(encoded.c_str()) != nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string name(reinterpret_cast<const char*>(data), size);

    std::string encoded = name;
    encodeQualifiedName(encoded);
    require(encoded.size() <= name.size());
    cutEveryWay(encoded);
    cutEveryWay(name);  // the accessors also meet names that were never encoded

    bool hasMarker = false;
    for (char byte : name) {
        hasMarker = hasMarker || U_QualifiedNameMarker::isMarker(byte);
    }
    if (!hasMarker) {
        std::string decoded = decodeQualifiedName(encoded);
        require(isNameLessSomeAts(decoded, name));
        if (name.find("::@") == std::string::npos) {
            require(decoded == name);
        }
    }

    std::istringstream words(name);
    std::istringstream sameWords(name);
    std::string word;
    std::string plain;
    while (words >> U_QualifiedNameToken(word)) {
        require(static_cast<bool>(sameWords >> plain));
        encodeQualifiedName(plain);
        require(word == plain);
    }
    require(word.empty());
    return 0;
}
