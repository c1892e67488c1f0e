// The in-place rewriting shared by the qualified-name scanners: a scanner
// that takes a name through its first "::", then one component, then the
// rest with every '(' replaced, shows where a component ends and that the
// erased closing '@' shifts what is written after it.

#include "util/U_QualifiedNameRewriter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ComponentCase {
    const char* name;
    std::size_t componentEnd;  // position() after keepComponent
    const char* rewritten;     // the name after the whole scan
};

// Scans name as described above; returns position() after the component.
std::size_t scanFirstComponent(std::string& name) {
    U_QualifiedNameRewriter rewriter(name);
    rewriter.keepUpTo(name.find("::") + 2);
    rewriter.keepComponent();
    const std::size_t componentEnd = rewriter.position();
    while (!rewriter.atEnd()) {
        if (rewriter.current() == '(') {
            rewriter.keepAs('#');
        } else {
            rewriter.keep();
        }
    }
    rewriter.finish();
    return componentEnd;
}

TEST(U_QualifiedNameRewriter, KeepsOneComponentAfterTheScopeOperator) {
    const ComponentCase cases[] = {
        // An identifier ends at the first byte that cannot continue it.
        {"N::area(int)", 7, "N::area#int)"},
        {"N::_x1<int>", 6, "N::_x1<int>"},
        // '@' and a special-name code: the '@' and the identifier after it.
        {"C::@constructor(int)", 15, "C::@constructor#int)"},
        {"C::@de", 6, "C::@de"},
        // Any other '@' quotes up to the next '@', which is erased.
        {"C::@operator()@(A,B)", 15, "C::@operator()#A,B)"},
        {"A::@x<y>@::B(z)", 9, "A::@x<y>::B#z)"},
        // A quote without its closing '@', and an '@' at the end, keep only
        // the '@'.
        {"C::@operator(", 4, "C::@operator#"},
        {"C::@d", 4, "C::@d"},
        // Any other byte runs up to the next '@' or the end, unscanned.
        {"C::~C(x)", 8, "C::~C(x)"},
        {"C::~C(x)@y@", 8, "C::~C(x)@y@"},
        {"C::<(x)", 7, "C::<(x)"},
    };
    for (const ComponentCase& c : cases) {
        std::string name = c.name;
        EXPECT_EQ(scanFirstComponent(name), c.componentEnd) << c.name;
        EXPECT_EQ(name, c.rewritten) << c.name;
    }
}

TEST(U_QualifiedNameRewriter, KeepIdentifierTakesAnEmptyRunAndStopsAtTheEnd) {
    std::string name = "(ab_9";
    U_QualifiedNameRewriter rewriter(name);
    rewriter.keepIdentifier();
    EXPECT_EQ(rewriter.position(), 0u);
    rewriter.keepAs('#');
    rewriter.keepIdentifier();
    EXPECT_TRUE(rewriter.atEnd());
    rewriter.finish();
    EXPECT_EQ(name, "#ab_9");
}

}  // namespace
