/*
 * Tests the in-memory sources and destinations that the converters read from and write to.
 * StringSource reads a copy of its text up to the first NUL, and MemorySource reads every byte of
 * its buffer; both give bytes as 0 to 255 and -1 at the end. StringDestination keeps characters
 * and strings but drops codes, while MemoryDestination keeps all three, writing codes as four
 * bytes.
 */
#include "app/StringSource.h"

#include <gtest/gtest.h>

#include "app/MemoryDestination.h"
#include "app/MemorySource.h"
#include "app/StringDestination.h"

namespace {

TEST(StringSource, ReadsBytesThenEndForEver) {
    StringSource source{U_SharedString("a\xA4\xFF")};
    EXPECT_EQ(source.Get(), 'a');
    EXPECT_EQ(source.Get(), 0xA4);
    // next consumes a byte just like Get, so the following Get is at the end.
    EXPECT_EQ(source.next(), 0xFF);
    EXPECT_EQ(source.Get(), -1);
    // The end is sticky: further reads keep returning -1.
    EXPECT_EQ(source.Get(), -1);
    // Unget after the end steps back to the last byte.
    source.Unget(-1);
    EXPECT_EQ(source.Get(), 0xFF);
    // Unget at the beginning stays there.
    source.setText(U_SharedString("xy"));
    source.Unget('q');
    EXPECT_EQ(source.Get(), 'x');
    source.Unget('q');  // the character given is not used
    EXPECT_EQ(source.Get(), 'x');
}

TEST(StringSource, StopsAtAnEmbeddedNulAndKeepsItsOwnCopy) {
    U_SharedString text("ab");
    // The NUL is appended separately because a string literal passed as a C string would end at
    // it.
    text += '\0';
    text += 'c';
    StringSource source(text);
    // Changing the original afterwards does not reach the source.
    text = "changed";
    EXPECT_EQ(source.Get(), 'a');
    EXPECT_EQ(source.Get(), 'b');
    EXPECT_EQ(source.Get(), -1);
    source.Close();
    EXPECT_EQ(source.Get(), -1);
}

TEST(StringDestination, AppendsCharactersAndStringsIgnoresCodes) {
    StringDestination destination;
    destination.PutChar('a');
    destination.put(0xA4);
    destination.PutString(U_SharedString("bc"));
    destination.PutCode(0x3042);
    const unsigned char run[] = {'x', 'y'};
    destination.putBytes(run, 2);
    // Close keeps the collected text.
    destination.Close();
    EXPECT_EQ(destination.text(),
              "a\xA4"
              "bcxy");
    // setText replaces the text, and later writes append to the new one.
    destination.setText(U_SharedString("new"));
    destination.PutChar('!');
    EXPECT_EQ(destination.text(), "new!");
}

TEST(MemorySource, EveryByteCountsNulIncluded) {
    const char bytes[] = {'a', '\0', '\xFE'};
    MemorySource source(bytes, sizeof bytes);
    // The buffered span counts the NUL, giving 3 bytes.
    EXPECT_EQ(source.bufferedEnd() - source.bufferedBegin(), 3);
    EXPECT_EQ(source.Get(), 'a');
    EXPECT_EQ(source.Get(), 0);
    EXPECT_EQ(source.Get(), 0xFE);
    EXPECT_EQ(source.Get(), -1);
    source.Unget(0xFE);
    // The two ungets step back over 0xFE and 0, so next returns the NUL.
    source.Unget(0);
    EXPECT_EQ(source.next(), 0);
    source.Close();
    EXPECT_EQ(source.Get(), -1);
}

TEST(MemoryDestination, GrowsAndWritesCodesLowByteFirst) {
    MemoryDestination destination;
    std::string expected;
    // 1000 single bytes and a 70000-byte run force the buffer to grow several times; the cast
    // wraps i modulo 256.
    for (int i = 0; i < 1000; ++i) {
        destination.put(static_cast<unsigned char>(i));
        expected += static_cast<char>(i);
    }
    destination.PutCode(0x01020304);
    // 0x01020304 is written as 04 03 02 01.
    expected += "\x04\x03\x02\x01";
    destination.PutString(U_SharedString("str"));
    expected += "str";
    std::string big(70000, 'b');
    destination.putBytes(reinterpret_cast<const unsigned char*>(big.data()), big.size());
    expected += big;
    EXPECT_TRUE(destination.str() == expected);
}

}  // namespace
