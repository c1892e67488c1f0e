/*
 * Checks the printing of tokenized qualified names. Marker bytes become the punctuation they stand
 * for, and every other byte becomes one Latin-1 character. The text goes either into a QString or
 * is appended as UTF-8 to a std::string, and the two forms must agree. markers turns the test
 * notation into the byte form.
 */
#include "driver/TokenizedNameText.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <string>
#include <vector>

#include "driver/QualifiedNameTokenizer.h"
#include "util/QualifiedNameTestText.h"

namespace {

struct PrintCase {
    std::string name;  // in the notation of QualifiedNameTestText.h
    std::string utf8;
};

TEST(TokenizedNameText, PrintsMarkersAsPunctuationAndOtherBytesAsLatin1) {
    const PrintCase cases[] = {
        {"", ""},
        {"plain::name", "plain::name"},
        {"A#<B<int>#,C#>::f#(int#)", "A<B<int>,C>::f(int)"},
        {"N::@constructor@=", "N::@constructor@="},
        // Bytes above 0x7F that are not markers are Latin-1 characters.
        {"caf\xE9", "caf\xC3\xA9"},
        {"\x80\x8B\x91\xFF", "\xC2\x80\xC2\x8B\xC2\x91\xC3\xBF"},
        // EUC-JP text comes out byte by byte as Latin-1 characters.
        {"\xA4\xA2", "\xC2\xA4\xC2\xA2"},
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const PrintCase& c : cases) {
        QString text = tokenizedNameToQString(markers(c.name));
        QByteArray utf8 = text.toUtf8();
        EXPECT_EQ(std::string(utf8.constData(), static_cast<std::size_t>(utf8.size())), c.utf8)
            << "name: " << c.name;
        // One QString character per input byte: a marker prints as exactly one character and is
        // never dropped.
        EXPECT_EQ(static_cast<std::size_t>(text.size()), markers(c.name).size())
            << "one character per byte: " << c.name;
    }
}

TEST(TokenizedNameText, TextWithoutMarkersPrintsAsItsLatin1Conversion) {
    // Names with no marker bytes print as their plain Latin-1 text. They still do after
    // tokenizeQualifiedName has run over the same string.
    for (std::string name : {"A<B<int>,C>::f(int,D<x,y>)", "{c:Outer}::g(\xE9)", "f)>x"}) {
        const QString plain = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
        EXPECT_EQ(tokenizedNameToQString(name), plain) << name;
        TokenizerStateStack states;
        tokenizeQualifiedName(states, name);
        EXPECT_EQ(tokenizedNameToQString(name), plain) << "after marking: " << name;
    }
}

TEST(TokenizedNameText, Utf8AppendMatchesTheQStringConversion) {
    // Every byte value on its own, then the printing cases after some text.
    std::vector<std::string> names;
    // All 256 byte values on their own, so that every marker and every Latin-1 byte is covered.
    for (int value = 0; value < 256; ++value) {
        names.emplace_back(1, static_cast<char>(value));
    }
    for (const char* name :
         {"A#<B<int>#,C#>::f#(int#)", "caf\xE9", "\x80\x8B\x91\xFF", "\xA4\xA2"}) {
        names.push_back(markers(name));
    }
    for (const std::string& name : names) {
        const QByteArray expected = tokenizedNameToQString(name).toUtf8();
        // The "row\t" prefix checks that appending keeps what the string already holds.
        std::string text = "row\t";
        appendTokenizedNameUtf8(text, name);
        EXPECT_EQ(text, "row\t" + expected.toStdString())
            << "byte " << static_cast<int>(static_cast<unsigned char>(name[0]));
    }
}

}  // namespace
