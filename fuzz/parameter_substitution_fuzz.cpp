// Arbitrary bytes as a message text whose parameter places and escapes are
// filled from diagnostics with none, one and four parameters of every kind.
// No input may crash or trip a sanitizer, and a text without "%" or
// backslash comes back unchanged.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "messages/FM_SubstituteParameters.h"
#include "messages/M_Diagnostic.h"

namespace {

struct Diagnostics {
    U_RefPtr<M_Diagnostic> none;
    U_RefPtr<M_Diagnostic> one;
    U_RefPtr<M_Diagnostic> four;
};

const Diagnostics& diagnostics() {
    static const Diagnostics instance = [] {
        Diagnostics d;
        d.none = new M_Diagnostic(1);
        d.one = new M_Diagnostic(2);
        d.one->addParam("operator<<(A<B,C>&)");
        d.four = new M_Diagnostic(3);
        d.four->addParam("");
        d.four->addParam(std::vector<std::string>{"x", "y"});
        d.four->addParam(d.one);
        d.four->addParam(-7);
        return d;
    }();
    return instance;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const Diagnostics& d = diagnostics();
    const bool plain = text.find_first_of("%\\") == std::string::npos;
    for (const U_RefPtr<M_Diagnostic>* diagnostic : {&d.none, &d.one, &d.four}) {
        const std::string result = substituteParameters(text, *diagnostic);
        if (plain && result != text) {
            __builtin_trap();
        }
    }
    return 0;
}
