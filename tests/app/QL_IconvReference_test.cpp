// The converters checked against glibc's iconv, the reference for the
// character sets: every character iconv knows is mapped exactly as iconv maps
// it. iconv is used here as a baseline only.
#include <gtest/gtest.h>
#include <iconv.h>

#include <optional>
#include <string>

#include "EncodingTestSupport.h"

namespace {

using encoding_test::bytes;
using encoding_test::convert;
using encoding_test::hex;

// One iconv conversion descriptor; each call converts one whole text (state
// reset before, flushed after).
class Iconv {
public:
    Iconv(const char* to, const char* from) : m_descriptor(iconv_open(to, from)) {}
    ~Iconv() {
        if (usable()) {
            iconv_close(m_descriptor);
        }
    }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;

    bool usable() const { return m_descriptor != reinterpret_cast<iconv_t>(-1); }

    // The converted text, or nothing when iconv rejects the input.
    std::optional<std::string> operator()(const std::string& input) {
        iconv(m_descriptor, nullptr, nullptr, nullptr, nullptr);
        std::string output(input.size() * 4 + 16, '\0');
        char* in = const_cast<char*>(input.data());
        std::size_t inLeft = input.size();
        char* out = output.data();
        std::size_t outLeft = output.size();
        if (iconv(m_descriptor, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1) ||
            iconv(m_descriptor, nullptr, nullptr, &out, &outLeft) == static_cast<std::size_t>(-1)) {
            return std::nullopt;
        }
        output.resize(output.size() - outLeft);
        return output;
    }

private:
    iconv_t m_descriptor;
};

class QL_IconvReference : public testing::Test {
protected:
    void SetUp() override {
        for (const Iconv* descriptor :
             {&m_eucToSjis, &m_sjisToEuc, &m_eucToJis, &m_sjis2004ToEuc, &m_euc2004ToSjis}) {
            ASSERT_TRUE(descriptor->usable()) << "iconv lacks a Japanese encoding";
        }
    }

    Iconv m_eucToSjis{"SHIFT_JIS", "EUC-JP"};
    Iconv m_sjisToEuc{"EUC-JP", "SHIFT_JIS"};
    Iconv m_eucToJis{"ISO-2022-JP", "EUC-JP"};
    Iconv m_sjis2004ToEuc{"EUC-JISX0213", "SHIFT_JISX0213"};
    Iconv m_euc2004ToSjis{"SHIFT_JISX0213", "EUC-JISX0213"};
};

TEST_F(QL_IconvReference, Jis0208BothWaysBetweenEucAndShiftJis) {
    int compared = 0;
    for (int row = 1; row <= 94; ++row) {
        for (int cell = 1; cell <= 94; ++cell) {
            const std::string euc = bytes({row + 0xA0, cell + 0xA0});
            std::optional<std::string> sjis = m_eucToSjis(euc);
            if (!sjis) {
                continue;
            }
            std::optional<std::string> back = m_sjisToEuc(*sjis);
            if (!back) {
                continue;
            }
            ++compared;
            ASSERT_EQ(hex(convert(euc, kEncodingEuc, kEncodingSjis)), hex(*sjis)) << hex(euc);
            ASSERT_EQ(hex(convert(*sjis, kEncodingSjis, kEncodingEuc)), hex(*back)) << hex(*sjis);
        }
    }
    // JIS X 0208 holds 6879 characters.
    EXPECT_GE(compared, 6879);
}

TEST_F(QL_IconvReference, HalfWidthKatakanaBothWays) {
    for (int k = 0xA1; k <= 0xDF; ++k) {
        const std::string sjis = bytes({k});
        std::optional<std::string> euc = m_sjisToEuc(sjis);
        ASSERT_TRUE(euc.has_value()) << k;
        EXPECT_EQ(hex(convert(sjis, kEncodingSjis, kEncodingEuc)), hex(*euc));
        EXPECT_EQ(hex(convert(*euc, kEncodingEuc, kEncodingSjis)), hex(*m_eucToSjis(*euc)));
    }
}

TEST_F(QL_IconvReference, Jis0213PlanesAgainstShiftJisx0213) {
    // Lead bytes 0xF0-0xFC carry plane 2; the plane 1 leads are checked too,
    // against the JIS X 0213 forms of both encodings.
    int plane2 = 0;
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (lead >= 0xA0 && lead <= 0xDF) {
            continue;
        }
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            if (trail == 0x7F) {
                continue;
            }
            const std::string sjis = bytes({lead, trail});
            std::optional<std::string> euc = m_sjis2004ToEuc(sjis);
            if (!euc) {
                continue;
            }
            plane2 += lead >= 0xF0 ? 1 : 0;
            ASSERT_EQ(hex(convert(sjis, kEncodingSjis, kEncodingEuc)), hex(*euc)) << hex(sjis);
            ASSERT_EQ(hex(convert(*euc, kEncodingEuc, kEncodingSjis)), hex(*m_euc2004ToSjis(*euc)))
                << hex(*euc);
        }
    }
    // Plane 2 of JIS X 0213 holds 2436 characters.
    EXPECT_EQ(plane2, 2436);
}

TEST_F(QL_IconvReference, IsoJisFromIconvReadsBack) {
    // One way only: what iconv writes as ISO-2022-JP our JIS readers turn into
    // what iconv writes as EUC-JP and as Shift-JIS.
    for (int row = 1; row <= 94; ++row) {
        for (int cell = 1; cell <= 94; ++cell) {
            const std::string euc = bytes({row + 0xA0, cell + 0xA0});
            std::optional<std::string> jis = m_eucToJis(euc);
            if (!jis) {
                continue;
            }
            ASSERT_EQ(hex(convert(*jis, kEncodingNewJis, kEncodingEuc)), hex(euc)) << hex(*jis);
            if (std::optional<std::string> sjis = m_eucToSjis(euc)) {
                ASSERT_EQ(hex(convert(*jis, kEncodingNewJis, kEncodingSjis)), hex(*sjis));
            }
        }
    }
    // Whole lines: designations end at line ends in iconv's output as well.
    const std::string text = "line one\n" + bytes({0xA4, 0xA2, 0xB0, 0xA1, 'x', 0xA5, 0xA2}) +
                             "\n" + bytes({0xB0, 0xA1}) + "\nlast";
    std::optional<std::string> jis = m_eucToJis(text);
    ASSERT_TRUE(jis.has_value());
    EXPECT_EQ(hex(convert(*jis, kEncodingNewJis, kEncodingEuc)), hex(text));
}

// Our JIS writers differ from iconv's ISO-2022-JP on purpose:
//  - they return to single-byte mode with ESC "(J" (JIS-Roman), where iconv
//    writes ESC "(B" (ASCII): the JIS texts of the system have always used it,
//    and the readers take either;
//  - code 16 designates kanji with ESC "$@" (JIS C 6226-1978), its defining
//    difference from code 32;
//  - half-width katakana, which ISO-2022-JP cannot carry (iconv rejects
//    them), are widened to their full-width characters.
// Apart from those, the bytes are iconv's.
TEST_F(QL_IconvReference, JisWritersDifferOnlyWhereIntended) {
    std::string text = "ascii line\n";
    for (int row = 16; row <= 47; ++row) {
        text += bytes({row + 0xA0, 0xA1, row + 0xA0, 0xD0, 'a'});
        if (row % 4 == 0) {
            text += "\n";
        }
    }
    text += bytes({0xA4, 0xA2}) + "\n";
    std::optional<std::string> reference = m_eucToJis(text);
    ASSERT_TRUE(reference.has_value());

    auto replaceAll = [](std::string value, const std::string& from, const std::string& to) {
        for (std::size_t at = value.find(from); at != std::string::npos;
             at = value.find(from, at + to.size())) {
            value.replace(at, from.size(), to);
        }
        return value;
    };
    const std::string ours32 = convert(text, kEncodingEuc, kEncodingNewJis);
    EXPECT_NE(ours32, *reference);
    EXPECT_EQ(hex(replaceAll(ours32, "\x1B(J", "\x1B(B")), hex(*reference));
    const std::string ours16 = convert(text, kEncodingEuc, kEncodingOldJis);
    EXPECT_EQ(hex(replaceAll(replaceAll(ours16, "\x1B(J", "\x1B(B"), "\x1B$@", "\x1B$B")),
              hex(*reference));

    const std::string katakana = bytes({0x8E, 0xB1});
    EXPECT_FALSE(m_eucToJis(katakana).has_value());
    EXPECT_EQ(hex(convert(katakana, kEncodingEuc, kEncodingNewJis)),
              hex(bytes({0x1B, '$', 'B', 0x25, 0x22, 0x1B, '(', 'J'})));
}

}  // namespace
