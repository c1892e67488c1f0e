// The text forms of the Trellan data: the header and its date, the rows of
// Files and Names, file, include, relation and entity lines with their flag
// letters and metric columns, and the order of the Entities blocks.

#include "driver/TrellanDataFormat.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "anlsrslt/DefineCodes.h"
#include "anlsrslt/FilenameProxy.h"
#include "anlsrslt/P_Define.h"
#include "anlsrslt/P_DefineDerivedNames.h"
#include "anlsrslt/RecordFieldReaders.h"
#include "driver/Entity.h"
#include "driver/TrellanDataWriter.h"
#include "util/U_Filename.h"
#include "util/U_InternName.h"
#include "util/U_QualifiedNameEncoding.h"

namespace {

// A define from the fields of a DEFINE record: name, kind word ("DC", "DD",
// "DS" ...), name-space word ("OV", "OF", "OC" ...), linkage letter, type
// text and attribute letters; file /src/a.cpp, line 7, category 'N'.
U_RefPtr<P_Define> define(const char* name, const char* kind, const char* space, char linkage,
                          const char* type, const char* attributes) {
    return U_RefPtr<P_Define>(new P_Define(
        internEncodedName(name), FilenameProxy::get(U_Filename("/src/a.cpp", "/src/a.cpp")), 7, 1,
        decodeDefineKind(kind), decodeNameSpace(space), P_Category::kN,
        decodeLinkageLetter(linkage), internName(type), decodeAttributeLetters(attributes)));
}

TEST(TrellanDataFormat, HeaderWritesTheDateAsMonthDayYear) {
    struct Case {
        QDate date;
        const char* text;
    };
    const Case cases[] = {
        {QDate(2014, 3, 7), "03/07/14"},
        {QDate(2009, 12, 25), "12/25/09"},
        {QDate(2000, 1, 1), "01/01/00"},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        writeTrellanHeader(out, c.date);
        EXPECT_EQ(out.str(), std::string("ZEC data\t1.0\n"
                                         "project\twhatever\n"
                                         "compiler\twhatever\n"
                                         "os\twindows\n"
                                         "generated-at\t") +
                                 c.text + "\n");
    }
}

TEST(TrellanDataFormat, WriterWithoutModelWritesTheFrameWithItsDate) {
    std::ostringstream out;
    writeTrellanData(out, QDate(2014, 3, 7));
    EXPECT_EQ(out.str(),
              "ZEC data\t1.0\n"
              "project\twhatever\n"
              "compiler\twhatever\n"
              "os\twindows\n"
              "generated-at\t03/07/14\n"
              "numFiles\t0\n"
              "\n"
              "Metrics\n"
              "cyclomatic complexity\n"
              "lines of code\n"
              "\n"
              "Files\n"
              "\n"
              "Names\n"
              "\n"
              "Entities\n");
}

TEST(TrellanDataFormat, LinesOfFilesIncludesAndRelations) {
    EXPECT_EQ(numFilesLine(0), "numFiles\t0");
    EXPECT_EQ(numFilesLine(12), "numFiles\t12");
    // Path bytes are written as they are, also where they are no UTF-8.
    EXPECT_EQ(fileRow(3, "/src/caf\xE9.c"), "3\t0\t/src/caf\xE9.c");
    EXPECT_EQ(fileLine(10), "10:0\ti\t0");
    EXPECT_EQ(includeLine(2, 4000000000u), "\t2:0\ti\t4000000000");
    EXPECT_EQ(relationLine(0, 11, "e", 0), "\t0:11\te\t0");
    EXPECT_EQ(relationLine(7, 3, "s", 120), "\t7:3\ts\t120");
}

TEST(TrellanDataFormat, LineSetsSortAsTextAndKeepEqualLinesOnce) {
    TrellanLineSet lines;
    for (int id : {2, 10, 2, 1}) {
        lines.insert(relationLine(0, id, "e", 0));
    }
    std::ostringstream out;
    writeTrellanLines(out, lines);
    EXPECT_EQ(out.str(), "\t0:1\te\t0\n\t0:10\te\t0\n\t0:2\te\t0\n");
}

TEST(TrellanDataFormat, FlagLettersInTheirOrder) {
    struct Case {
        U_RefPtr<P_Define> define;
        const char* letters;
    };
    const Case cases[] = {
        {define("v", "DC", "OV", 'I', "int", "-"), ""},
        {define("v", "DD", "OV", 'I', "int", "-"), "h"},
        {define("v", "DC", "OV", 'I', "int", "P"), "a"},
        {define("v", "DC", "OV", 'I', "=int", "-"), "c"},
        {define("v", "DC", "OV", 'I', "^int", "-"), "z"},
        {define("v", "DC", "OV", 'I', "int", "S"), "i"},
        {define("v", "DC", "OV", 'X', "int", "-"), "k"},
        {define("A", "DC", "OC", 'I', "{c:A}", "-"), "l"},
        {define("A", "DC", "OC", 'I', "{s:A}", "-"), "ls"},
        {define("B<int>", "DC", "OV", 'I', "int", "-"), "t"},
        {define("U", "DC", "OC", 'I', "{u:U}", "-"), "u"},
        {define("E", "DC", "OC", 'I', "{e:E}", "-"), ""},
        {define("v", "DC", "OV", 'I', "int", "V"), "v"},
        {define("T", "DC", "OT", 'I', "int", "-"), "y"},
        {define("v", "DC", "OV", 'I', "int", "7"), "r"},
        {define("v", "DC", "OV", 'I', "int", "3"), "r"},
        {define("v", "DC", "OV", 'I', "int", "2"), "p"},
        // Kind S without P marks an occurrence without file; kind P does not.
        {define("v", "DS", "OV", 'I', "int", "-"), "j"},
        {define("v", "DP", "OV", 'I', "int", "-"), ""},
        // Destructor and constructor names count only beyond 16 bytes, in
        // functions that are not of kind I.
        {define("Widget::@destructor()", "DC", "OF", 'I', "void", "-"), "d"},
        {define("Widget::@constructor(int)", "DC", "OF", 'I', "void", "-"), "n"},
        {define("W::@destructor()", "DC", "OF", 'I', "void", "-"), ""},
        {define("Widget::@destructors()", "DC", "OF", 'I', "void", "-"), ""},
        {define("Widget::@constructor", "DC", "OF", 'I', "void", "-"), ""},
        {define("Widget::@destructor()", "DI", "OF", 'I', "void", "-"), ""},
        {define("Widget::@destructor()", "DC", "OV", 'I', "void", "-"), ""},
        {define("N::S<int>", "DD", "OC", 'X', "{s:S}", "PS7V2"), "haiklstvrp"},
    };
    const Entity entity;
    for (const Case& c : cases) {
        EXPECT_EQ(entityFlagLetters(entity, c.define.pointer()), c.letters)
            << P_getNormalisedName(c.define->name()) << " " << c.define->type();
    }
}

TEST(TrellanDataFormat, FlagJFollowsThePathOfTheOccurrencesKind) {
    U_RefPtr<P_Define> declaration = define("v", "DC", "OV", 'I', "int", "-");
    U_RefPtr<P_Define> definition = define("v", "DD", "OV", 'I', "int", "-");
    Entity withFilePath;
    withFilePath.setFilePath(kNoFilePath);
    Entity withDefinitionPath;
    withDefinitionPath.setDefinitionPath(kNoFilePath);
    EXPECT_EQ(entityFlagLetters(withFilePath, declaration.pointer()), "j");
    EXPECT_EQ(entityFlagLetters(withFilePath, definition.pointer()), "h");
    EXPECT_EQ(entityFlagLetters(withDefinitionPath, declaration.pointer()), "");
    EXPECT_EQ(entityFlagLetters(withDefinitionPath, definition.pointer()), "hj");
}

TEST(TrellanDataFormat, EntityLineWithoutMetricsEndsWithTheLine) {
    U_RefPtr<P_Define> function = define("ns::run(int)", "DD", "OF", 'X', "void", "-");
    Entity entity;
    entity.setKind(EntityKinds::kFunction);
    entity.setId(12);
    EXPECT_EQ(entityOccurrenceLine(3, entity, function.pointer()), "3:12\tfhk\t7");
}

TEST(TrellanDataFormat, NamesRowsShowScopeNameAndParametersWithoutBlanks) {
    struct Case {
        U_RefPtr<P_Define> define;
        const char* row;
    };
    const Case cases[] = {
        {define("count", "DC", "OV", 'I', "int", "-"), "5\t count  n"},
        {define("Shape", "DC", "OC", 'I', "{c:Shape}", "-"), "5\t Shape  c"},
        {define("U", "DC", "OC", 'I', "{u:U}", "-"), "5\t U  c"},
        {define("E", "DC", "OC", 'I', "{e:E}", "-"), "5\t E  n"},
        // The first parameter's text never reaches the row.
        {define("f(int)", "DC", "OF", 'I', "int", "-"), "5\t f () n"},
        {define("f()", "DC", "OF", 'I', "int", "-"), "5\t f () n"},
        {define("ns::Outer::area(int, char)", "DC", "OF", 'I', "int", "-"),
         "5\tns::Outer area (,char) n"},
        {define("List<int, long>::size(unsigned int)", "DC", "OF", 'I', "int", "-"),
         "5\tList<int,long> size () n"},
        {define("ns::Pair<A, B>", "DC", "OC", 'I', "{c:Pair}", "-"), "5\tns Pair<A,B>  c"},
        // Bytes above 0x7F are Latin-1 characters, written in UTF-8.
        {define("caf\xE9::cr\xE8me(int)", "DC", "OF", 'I', "int", "-"),
         "5\tcaf\xC3\xA9 cr\xC3\xA8me () n"},
    };
    Entity entity;
    entity.setId(5);
    for (const Case& c : cases) {
        EXPECT_EQ(namesRow(entity, c.define.pointer()), c.row)
            << P_getNormalisedName(c.define->name());
    }
}

TEST(TrellanDataFormat, BlocksOrderByPathsAsUtf16Text) {
    // Keys hold one character per path byte (FilePathKey.h).
    auto key = [](const char* path) { return QString::fromLatin1(path); };
    struct Case {
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {"/src/B.c", "/src/a.c"},  // letter case counts: 'B' < 'a'
        {"/src/a.c", "/src/a.cpp"},
        {"/src/a.c", "/src/a/b.c"},  // '.' 0x2E before '/' 0x2F
        // U+1F600 is a surrogate pair (0xD83D ...) and sorts before U+FF21,
        // although its first UTF-8 byte 0xF0 is greater than 0xEF.
        {"/src/\xF0\x9F\x98\x80.c", "/src/\xEF\xBC\xA1.c"},
        // A byte that is no UTF-8 reads as U+FFFD, after U+FF21.
        {"/src/\xEF\xBC\xA1.c", "/src/\xE9.c"},
        // Two paths that read alike as text keep their byte order.
        {"/src/\xE9.c", "/src/\xEA.c"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(trellanPathLess(key(c.before), key(c.after))) << c.before << " < " << c.after;
        EXPECT_FALSE(trellanPathLess(key(c.after), key(c.before))) << c.after << " < " << c.before;
    }
    EXPECT_FALSE(trellanPathLess(key("/src/a.c"), key("/src/a.c")));
}

}  // namespace
