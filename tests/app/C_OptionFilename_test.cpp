/*
 * Tests C_OptionFilename, which stores one file name with backslashes turned to '/', neither made
 * absolute nor checked for existence. Conversion from the current encoding to the internal one
 * happens before the slash change, and valueText converts back for display. Setters apply the same
 * conversion, a null setter gives an empty name, and reset restores the converted constructor
 * default.
 */
#include "app/C_OptionFilename.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/C_CurrentArgs.h"
#include "app/C_OptionErrors.h"
#include "app/QL_Encoding.h"

namespace {

void parseInline(C_OptionBase& option, const std::string& text) {
    std::istringstream in(text);
    option.set(in, true);
}

TEST(OptionFilenameTest, HoldsTheNameWithSlashesNeitherMadeAbsoluteNorChecked) {
    // The conversion reads this process-wide encoding, so each test sets it first.
    setCurrentEncoding(QL_Encoding(kEncodingDefault));
    struct Case {
        const char* text;
        const char* expected;
    };
    // Only one '=' is dropped, so '==odd' keeps one.
    const Case cases[] = {
        {"C:\\dir\\f.c", "C:/dir/f.c"},
        {"=rel\\sub/x.h", "rel/sub/x.h"},
        {"no/such/dir/", "no/such/dir/"},
        {"==odd", "=odd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        C_OptionFilename option("outputpath");
        parseInline(option, c.text);
        EXPECT_EQ(option.value(), c.expected);
        EXPECT_EQ(option.valueText(), c.expected);
    }
}

TEST(OptionFilenameTest, ConvertsBeforeItTurnsBackslashes) {
    // The kanji "hyou" is 0x95 0x5C in Shift-JIS: its second byte is a
    // backslash that must not become '/'. In EUC-JP it is 0xC9 0xBD.
    setCurrentEncoding(QL_Encoding(kEncodingSjis));
    C_OptionFilename option("usrpath");
    std::istringstream arguments("d\\\x95\x5C.txt\n");
    option.set(arguments, false);
    EXPECT_EQ(option.value(), "d/\xC9\xBD.txt");
    EXPECT_EQ(option.valueText(), "d/\x95\x5C.txt");
}

TEST(OptionFilenameTest, SettersAndResetToTheDefaultWithSlashes) {
    setCurrentEncoding(QL_Encoding(kEncodingDefault));
    C_OptionFilename option("file", "dir\\default.txt");
    option.setValue("a\\b");
    EXPECT_EQ(option.value(), "a/b");
    option.setValue(nullptr);
    EXPECT_EQ(option.value(), "");
    option.reset();
    EXPECT_EQ(option.value(), "dir/default.txt");
}

TEST(OptionFilenameTest, NoWordLeftThrowsValueExpected) {
    setCurrentEncoding(QL_Encoding(kEncodingDefault));
    C_OptionFilename option("outputpath");
    parseInline(option, "out");
    std::istringstream arguments("");
    EXPECT_THROW(option.set(arguments, false), C_ValueExpectedException);
    // A missing value leaves the earlier value in place.
    EXPECT_EQ(option.value(), "out");
}

}  // namespace
