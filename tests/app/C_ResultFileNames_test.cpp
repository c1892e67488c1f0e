/*
 * metricsFileName and errorFileName put the source's last path part under the directory and append
 * .met or .err to it whole, keeping any extension. "." leaves the bare name, and a trailing slash
 * or dot is not doubled.
 */
#include "app/C_ResultFileNames.h"

#include <gtest/gtest.h>

TEST(C_ResultFileNamesTest, ExtensionIsAddedToTheWholeFileName) {
    struct Case {
        const char* directory;
        const char* source;
        const char* metrics;
        const char* errors;
    };
    // In "/a/b.d/noext" the dot belongs to a directory, which is dropped.
    const Case cases[] = {
        {"out", "src/x.c", "out/x.c.met", "out/x.c.err"},
        {".", "src/x.c", "x.c.met", "x.c.err"},
        {"/abs/out/", "x.c", "/abs/out/x.c.met", "/abs/out/x.c.err"},
        {"out", "x.", "out/x.met", "out/x.err"},
        {"out", "Makefile", "out/Makefile.met", "out/Makefile.err"},
        {"out", "/a/b.d/noext", "out/noext.met", "out/noext.err"},
        {"C:/out", "C:/src/y.cpp", "C:/out/y.cpp.met", "C:/out/y.cpp.err"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(metricsFileName(c.directory, c.source), c.metrics)
            << c.directory << " " << c.source;
        EXPECT_EQ(errorFileName(c.directory, c.source), c.errors) << c.directory << " " << c.source;
    }
}
