/*
 * Tests parseDefineRecord and its two splitters. expectDecoded parses one line and compares every
 * decoded field, checking that name and type come back already interned. Further tests check the
 * following: equal lines make distinct defines that share name, type and file proxy; type text
 * keeps its punctuation; and malformed lines are rejected without interning text or caching a file
 * proxy. The remaining tests show that splitDefineRecord and splitDefineRecordGenerally accept the
 * same lines and produce the same fields. This is checked on a list of unusual lines and on lines
 * mutated byte by byte.
 */
#include "anlsrslt/DefineRecordParser.h"

#include <gtest/gtest.h>

#include <string>

#include "anlsrslt/FilenameProxy.h"
#include "util/QualifiedNameTestText.h"
#include "util/U_InternName.h"

namespace {

// Expected decoded values for one line. Numeric fields are held as int so they compare with the
// accessors' values.
struct Decoded {
    std::string name;  // in the marker notation of QualifiedNameTestText.h
    std::string file;
    std::uint32_t line;
    int flag;
    int kind;
    int space;
    int category;
    int linkage;
    std::string type;
    std::uint32_t attributes;
};

// Parses the line and checks each field, with the line text attached to every failure.
void expectDecoded(const std::string& line, const Decoded& expected) {
    U_RefPtr<P_Define> def = parseDefineRecord(line);
    ASSERT_TRUE(def.isSet()) << line;
    EXPECT_EQ(expected.name, notationOf(def->name())) << line;
    EXPECT_EQ(expected.file, def->file()->getNameId()) << line;
    EXPECT_EQ(expected.line, def->line()) << line;
    EXPECT_EQ(expected.flag, def->flag()) << line;
    EXPECT_EQ(expected.kind, def->kind()) << line;
    EXPECT_EQ(expected.space, def->nameSpace()) << line;
    EXPECT_EQ(expected.category, def->category()) << line;
    EXPECT_EQ(expected.linkage, def->linkage()) << line;
    EXPECT_EQ(expected.type, def->type()) << line;
    EXPECT_EQ(expected.attributes, def->attributes()) << line;
    // Interning the returned name again must give back the same handle, which shows the parser
    // stored an interned name.
    EXPECT_EQ(internName(def->name()), def->name()) << "name interned: " << line;
    EXPECT_EQ(internName(def->type()), def->type()) << "type interned: " << line;
}

TEST(DefineRecordParser, DecodesEveryField) {
    const std::pair<std::string, Decoded> cases[] = {
        {"<DEFINE> N::f(int,char) /src/a.c 12 D DC VF C X i FU",
         {"N::f#(int#,char#)", "/src/a.c", 12, 1, 0x01, 4, 4, 1, "i", 0x10001}},
        {"<DEFINE> v /src/a.c 1 I DX LB N I - -", {"v", "/src/a.c", 1, 0, 0x20, 0, 0, 0, "-", 0}},
        {"<DEFINE> T<A<B>,C> /src/a.c 7 N DD VB B Z {c:T} UFU46",
         {"T#<A<B>,C#>", "/src/a.c", 7, 1, 0x02, 2, 2, 0, "{c:T}", 0x10001}},
        {"<DEFINE> s \"/src/with blank.c\" 3 D DR V- - - (x)y R",
         {"s", "/src/with blank.c", 3, 1, 0x04, 8, 8, 3, "(x)y", 0x100}},
        {"<DEFINE>\tt\t/src/a.c 4 D DS XT X N t 12357",
         {"t", "\t/src/a.c", 4, 1, 0x08, 3, 1, 2, "t", 0x3E00}},
        {"<DEFINE> e rel/e.c 0 D DI VE T X e GT extra fields ignored",
         {"e", "rel/e.c", 0, 1, 0x10, 5, 5, 1, "e", 0xC000}},
        {"<DEFINE> m /src/a.c +5 D DP VM S X m D",
         {"m", "/src/a.c", 5, 1, 0x40, 6, 7, 1, "m", 0x40}},
        {"<DEFINE> u /src/a.c 4294967295 D DF Vq P X u -",
         {"u", "/src/a.c", 4294967295u, 1, 0x02, 1, 3, 1, "u", 0}},
        // The number stops at the first letter, which is the flag letter.
        {"<DEFINE> w /src/a.c 9I DC VV R X w V", {"w", "/src/a.c", 9, 0, 0x01, 7, 6, 1, "w", 0x8}},
    };
    // Structured bindings split each pair into the line text and its expected fields.
    for (const auto& [line, expected] : cases) {
        expectDecoded(line, expected);
    }
}

// The two parses give two objects that share interned name, type and file proxy. A reference count
// of 1 shows that `first` is held only by its local U_RefPtr.
TEST(DefineRecordParser, EqualNamesShareOneHandleAndEqualLinesMakeTwoDefines) {
    const std::string line = "<DEFINE> A::f(x) /src/a.c 1 D DC VF C X i -";
    U_RefPtr<P_Define> first = parseDefineRecord(line);
    U_RefPtr<P_Define> second = parseDefineRecord(line);
    ASSERT_TRUE(first.isSet() && second.isSet());
    EXPECT_NE(first.pointer(), second.pointer());
    EXPECT_EQ(first->name(), second->name());
    EXPECT_EQ(first->type(), second->type());
    EXPECT_EQ(first->file().pointer(), second->file().pointer());
    EXPECT_EQ(1u, first->referenceCount());
}

TEST(DefineRecordParser, TypeTextKeepsItsPunctuation) {
    // The type is kept as written, while the name's angle brackets become markers, shown as "#<"
    // and "#>" in the notation.
    U_RefPtr<P_Define> def = parseDefineRecord("<DEFINE> A<x> /src/a.c 1 D DC VF C X A<x> -");
    ASSERT_TRUE(def.isSet());
    EXPECT_EQ("A<x>", std::string(def->type()));
    EXPECT_EQ("A#<x#>", notationOf(def->name()));
}

TEST(DefineRecordParser, SkipsMalformedLinesWithoutEffect) {
    // Each line breaks one rule: an empty or truncated line, a non-numeric, negative or
    // out-of-range line number, a bad kind or space field, or an unterminated quote.
    const char* const lines[] = {
        "",
        "<DEFINE>",
        "<DEFINE> onlyname",
        "<DEFINE> n /bad/a.c",
        "<DEFINE> n /bad/a.c 12 D DC VF C X i",  // no attribute word
        "<DEFINE> n /bad/a.c twelve D DC VF C X i -",
        "<DEFINE> n /bad/a.c -1 D DC VF C X i -",
        "<DEFINE> n /bad/a.c 4294967296 D DC VF C X i -",
        "<DEFINE> n /bad/a.c 12 D XC VF C X i -",
        "<DEFINE> n /bad/a.c 12 D D VF C X i -",
        "<DEFINE> n /bad/a.c 12 D DCC VF C X i -",
        "<DEFINE> n /bad/a.c 12 D DC V C X i -",
        "<DEFINE> n /bad/a.c 12 D DC VFF C X i -",
        "<DEFINE> n \"/bad/open.c 12 D DC VF C X i -",
        "<DEFINE> n /bad/a.c 12",
    };
    for (const char* line : lines) {
        // Nothing of a malformed line is interned: the next new text gets the
        // ordinal right after the text interned before the line.
        const std::uint64_t before = internedOrdinal(internName(std::string("before ") + line));
        // The cached proxy count must not change either, so a rejected line creates no file proxy.
        const std::size_t proxies = FilenameProxy::cachedCount();
        EXPECT_FALSE(parseDefineRecord(line).isSet()) << line;
        EXPECT_EQ(before + 1, internedOrdinal(internName(std::string("after ") + line))) << line;
        EXPECT_EQ(proxies, FilenameProxy::cachedCount()) << line;
    }
}

// The one-scan road and the field-by-field road read every line alike.
void expectSameSplit(const std::string& line) {
    DefineRecordFields fast;
    DefineRecordFields general;
    const bool fastOk = splitDefineRecord(line, fast);
    // The general road's file view points into the parser's buffer: copy it
    // before the next split.
    const std::string fastFile(fast.file);
    const bool generalOk = splitDefineRecordGenerally(line, general);
    // Both must accept or both must reject. Only accepted lines have fields worth comparing.
    ASSERT_EQ(fastOk, generalOk) << '"' << line << '"';
    if (!fastOk) {
        return;
    }
    EXPECT_EQ(fast.name, general.name) << line;
    EXPECT_EQ(fastFile, std::string(general.file)) << line;
    EXPECT_EQ(fast.line, general.line) << line;
    EXPECT_EQ(fast.flag, general.flag) << line;
    EXPECT_EQ(fast.kind, general.kind) << line;
    EXPECT_EQ(fast.space, general.space) << line;
    EXPECT_EQ(fast.category, general.category) << line;
    EXPECT_EQ(fast.linkage, general.linkage) << line;
    EXPECT_EQ(fast.type, general.type) << line;
    EXPECT_EQ(fast.attributes, general.attributes) << line;
    EXPECT_EQ(fast.nameMayChangeInEncoding, general.nameMayChangeInEncoding) << line;
    // nameMayChangeInEncoding must be true exactly when the name contains ':', '(' or '<'.
    EXPECT_EQ(fast.nameMayChangeInEncoding,
              general.name.find_first_of(":(<") != std::string_view::npos)
        << line;
}

TEST(DefineRecordParser, BothRoadsSplitLinesOfEveryShapeAlike) {
    // Odd shapes, including blanks, tabs, quoted, wide-prefixed and backslash file names, signed
    // and out-of-range numbers, a missing last field, a trailing carriage return and an empty
    // line.
    const char* const lines[] = {
        "<DEFINE> N::f(int,char) /src/a.c 12 D DC VF C X i FU",
        "<DEFINE> plain /src/a.c 12 D DC VF C X i FU trailing words",
        "<DEFINE>  two  blanks /src/a.c 12 D DC VF C X i -",
        "<DEFINE>\ttab /src/a.c 12 D DC VF C X i -",
        "<DEFINE> n \"/src/quoted name.c\" 12 D DC VF C X i -",
        "<DEFINE> n '/src/single.c' 12 D DC VF C X i -",
        "<DEFINE> n L\"/src/wide.c\" 12 D DC VF C X i -",
        "<DEFINE> n Lfile.c 12 D DC VF C X i -",
        "<DEFINE> n L 12 D DC VF C X i -",
        "<DEFINE> n c:\\src\\a.c 12 D DC VF C X i -",
        "<DEFINE> n back\\ slash.c 12 D DC VF C X i -",
        "<DEFINE> n tab\tin.c 12 D DC VF C X i -",
        "<DEFINE> n /src/a.c +12 D DC VF C X i -",
        "<DEFINE> n /src/a.c 12I DC VF C X i -",
        "<DEFINE> n /src/a.c 4294967295 D DC VF C X i -",
        "<DEFINE> n /src/a.c 4294967296 D DC VF C X i -",
        "<DEFINE> n /src/a.c 12 DD DC VF C X i -",
        "<DEFINE> n /src/a.c 12 D DC VF CX X i -",
        "<DEFINE> n /src/a.c 12 D DC VF C X i",
        "<DEFINE> n /src/a.c 12 D DC VF C X i -\r",
        "<DEFINE> n /src/a.c 12 D DCX VF C X i -",
        "<DEFINE> a<b>::c(d) /src/a.c 1 D DC VF C X i -",
        " <DEFINE> lead /src/a.c 1 D DC VF C X i -",
        "<DEFINE> n /src/a.c\\",
        "",
    };
    for (const char* line : lines) {
        expectSameSplit(line);
    }
}

TEST(DefineRecordParser, BothRoadsSplitMutatedLinesAlike) {
    // Lines of the usual shape, short fields and fields longer than sixteen
    // bytes, with bytes that matter to one of the roads put in at every
    // place, one at a time and two at a time.
    const char bytes[] = {' ',  '\t', '\r', '\0', '"', '\'', 'L',
                          '\\', '+',  '-',  '9',  ':', '(',  '<'};
    // Each base line gets three mutations at every position. One of the fourteen bytes is inserted
    // there. One of the fourteen replaces the byte there. That replacement is then combined with
    // one of four bytes at every fifth later position.
    for (const std::string base :
         {"<DEFINE> A::f(x) /src/a.c 12 D DC VF C X i FU",
          "<DEFINE> Outer_namespace_name_here::Inner_class_name_here::function_name "
          "c:\\projects\\source_dir\\a_long_file_name.cpp 12345 D DC VF C X some_long_type_name_t "
          "FU"}) {
        // The bound is inclusive, so insertion at the very end is also tried.
        for (std::size_t at = 0; at <= base.size(); ++at) {
            for (char byte : bytes) {
                std::string inserted = base;
                inserted.insert(at, 1, byte);
                expectSameSplit(inserted);
                if (at < base.size()) {
                    std::string replaced = base;
                    replaced[at] = byte;
                    expectSameSplit(replaced);
                    // The stride of five keeps the number of two-byte mutations down while still
                    // reaching the whole line.
                    for (std::size_t second = at + 1; second < base.size(); second += 5) {
                        for (char other : {' ', '"', '\\', '\t'}) {
                            std::string twice = replaced;
                            twice[second] = other;
                            expectSameSplit(twice);
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
