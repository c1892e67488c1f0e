#include "driver/LastNameComponent.h"

#include <gtest/gtest.h>

#include <string>

#include "util/QualifiedNameTestText.h"

namespace {

// All three texts in the notation of QualifiedNameTestText.h.
struct ComponentCase {
    const char* name;
    const char* withArgs;
    const char* withoutArgs;
};

TEST(LastNameComponent, CutsTheLastComponent) {
    const ComponentCase cases[] = {
        {"", "", ""},
        {"ns::f#<int#>#(#)", "f#<int#>", "f"},
        {"f#<int#>#(x#)", "f#<int#>", "f"},
        {"::f", "f", "f"},
        {"A:", "", ""},
        {"a::b::c", "c", "c"},
        // Colons inside template arguments, parameters and braces do not count.
        {"A#<B::C#>::g#(x::y#)", "g", "g"},
        {"{c:A::B}::f", "f", "f"},
        {"N::{c:X::Y}", "{c:X::Y}", "{c:X::Y}"},
        // Braces are counted, so nested class tags stay whole.
        {"::A#<int#>::@operator.{c::O<{c::N::T}>}#(#)", "@operator.{c::O<{c::N::T}>}",
         "@operator.{c::O<{c::N::T}>}"},
        // A colon in the quoted type of a conversion operator is not top level.
        {"::Q#<T#>::@operator.::Q<T>::Int#(#)", "@operator.::Q<T>::Int", "@operator.::Q<T>::Int"},
        {"::Q#<T#>::@operator.::Q<T>::Int#(#)::v", "v", "v"},
        {"A#<B::C#>", "A#<B::C#>", "A"},
        // An unpaired marker hides every colon before it.
        {"A::f#<T", "A::f", "A::f"},
        {"A::f#>x", "A::f#>", "A::f#>x"},
        {"A::f#,g", "f#,g", "f#,g"},
        {"N::\x80\x8B", "\x80\x8B", "\x80\x8B"},
        // '@': the component's first byte, then ending it after any other one.
        {"N::@co#(x#)", "@co", "@co"},
        {"N::op@x", "op@", "op@"},
        {"N::op@=x", "op@=", "op@="},
        {"N::a@", "a@", "a@"},
        {"N::op@#<T#>x#(y#)", "op@#<T#>x", "op@"},
        {"N::op@#<T#>@=z", "op@#<T#>@=", "op@"},
        {"N::op@#<T", "N::op@", "N::op@"},
        {"N::op@#<T#>x#<", "N::op@#<T#>x", "N::op@"},
    };
    for (const ComponentCase& c : cases) {
        const std::string name = markers(c.name);
        EXPECT_EQ(notationOf(lastNameComponent(name)), c.withArgs) << "name: " << c.name;
        EXPECT_EQ(notationOf(lastNameComponentWithoutArgs(name)), c.withoutArgs)
            << "name: " << c.name;
    }
}

}  // namespace
