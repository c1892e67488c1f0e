// Arbitrary bytes as a name or type text for the Trellan writer: marked by
// tokenizeQualifiedName, printed and cut. No crash and no sanitizer report,
// and:
//   - marking only replaces '<', '>', '(', ')' and ',' by their markers and
//     erases the closing '@' of "::@...@" words, so the printed forms of the
//     name before and after marking agree once every '@' is left out;
//   - a name without marker bytes and without "::@" prints as its Latin-1
//     text after marking, one character per byte;
//   - the stack holds the top-level state at the bottom and known states
//     above it;
//   - the two last components start at the same byte of the name, and a
//     scope tag is empty or begins with ':'.

#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "driver/LastNameComponent.h"
#include "driver/QualifiedNameTokenizer.h"
#include "driver/ScopeTag.h"
#include "driver/TokenizedNameText.h"
#include "util/U_QualifiedNameEncoding.h"

namespace {

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

QString withoutAts(QString text) {
    return text.remove(QLatin1Char('@'));
}

// One of the two is a prefix of the other, and the longer lies in name.
void requireSameStart(const std::string& a, const std::string& b, std::string_view name) {
    const std::string& shorter = a.size() <= b.size() ? a : b;
    const std::string& longer = a.size() <= b.size() ? b : a;
    require(std::string_view(longer).starts_with(shorter));
    require(name.find(longer) != std::string_view::npos);
}

void cutEveryWay(std::string_view name) {
    requireSameStart(lastNameComponent(name), lastNameComponentWithoutArgs(name), name);
    std::string tag = scopeTag(name);
    require(tag.size() <= name.size());
    require(tag.empty() || tag.front() == ':');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string name(reinterpret_cast<const char*>(data), size);

    std::string marked = name;
    TokenizerStateStack states;
    tokenizeQualifiedName(states, marked);

    require(marked.size() <= name.size());
    require(!states.empty() && states.front() == TokenizerState::kTopLevel);
    for (std::int32_t state : states) {
        require(state >= TokenizerState::kTopLevel && state <= TokenizerState::kTemplateArguments);
    }

    const QString printed = tokenizedNameToQString(marked);
    require(static_cast<std::size_t>(printed.size()) == marked.size());
    require(withoutAts(printed) == withoutAts(tokenizedNameToQString(name)));

    bool hasMarker = false;
    for (char byte : name) {
        hasMarker = hasMarker || U_QualifiedNameMarker::isMarker(byte);
    }
    if (!hasMarker && name.find("::@") == std::string::npos) {
        require(printed == QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    }

    cutEveryWay(marked);
    cutEveryWay(name);  // the cuts also meet texts that were never marked
    return 0;
}
