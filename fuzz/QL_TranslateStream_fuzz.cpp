// Feeds arbitrary bytes through every pair of encoding codes of
// translateStream and checks:
//  - no crash and no sanitizer report;
//  - a source the converters see through (MemorySource) and one read only by
//    its virtual calls give the same bytes (or both fail);
//  - only the conversions into UTF-16 fail, and only with the configuration
//    error;
//  - the output is no longer than the conversion allows, for n input bytes:
//      copies                      exactly n
//      Shift-JIS to EUC-JP         2n     (a katakana byte gains SS2; a pair
//                                          gains at most SS3)
//      EUC-JP to Shift-JIS         n      (every character shrinks or stays)
//      JIS to EUC-JP               2n     (a shifted katakana gains SS2)
//      JIS to Shift-JIS            n
//      EUC-JP to JIS               4n + 3 (every input byte at most 4: a
//                                          return to single-byte before a
//                                          stray byte; 3 for the last return)
//      Shift-JIS to JIS            5n + 3 (a katakana byte widened behind a
//                                          designation)
//      JIS to JIS                  4n + 3
//      into UTF-16                 4n     (at most one code, 4 bytes, per
//                                          input byte)
//  - valid EUC-JP text survives EUC-JP to Shift-JIS to EUC-JP unchanged,
//    through memory and through string streams. Valid: bytes 0x01-0x7F,
//    pairs of 0xA1-0xFE, SS2 with 0xA1-0xDF, SS3 with a pair whose row has a
//    Shift-JIS code (1, 3, 4, 5, 8, 12-15, 78-94).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/C_ConfigurationException.h"
#include "app/MemoryDestination.h"
#include "app/MemorySource.h"
#include "app/QL_Encoding.h"
#include "app/QL_TranslateStream.h"
#include "app/StringDestination.h"
#include "app/StringSource.h"

namespace {

// A source read only through Get and Unget.
class PlainSource : public Source {
public:
    PlainSource(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    int Get() override { return m_position < m_size ? m_data[m_position++] : -1; }
    void Unget(int) override {
        if (m_position > 0) {
            --m_position;
        }
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_position = 0;
};

[[noreturn]] void fail(const char* what, EncodingCode from, EncodingCode to) {
    std::fprintf(stderr, "%s (from %u to %u)\n", what, from, to);
    std::abort();
}

bool isJis(EncodingCode code) {
    return isJisEncoding(code);
}

// The longest output the conversion allows for n input bytes.
std::size_t outputBound(EncodingCode from, EncodingCode to, std::size_t n) {
    if (to == kEncodingEuc && from == kEncodingSjis)
        return 2 * n;
    if (to == kEncodingEuc && isJis(from))
        return 2 * n;
    if (to == kEncodingSjis && (from == kEncodingEuc || isJis(from)))
        return n;
    if (isJis(to) && from == kEncodingEuc)
        return 4 * n + 3;
    if (isJis(to) && from == kEncodingSjis)
        return 5 * n + 3;
    if (isJis(to) && isJis(from))
        return 4 * n + 3;
    if (to == kEncodingUtf16 && (from == kEncodingEuc || from == kEncodingSjis))
        return 4 * n;
    return n;
}

// The pairs that translateStream copies unchanged.
bool isCopy(EncodingCode from, EncodingCode to) {
    const bool converted =
        (to == kEncodingEuc && (from == kEncodingSjis || isJis(from))) ||
        (to == kEncodingSjis && (from == kEncodingEuc || isJis(from))) ||
        (isJis(to) && (from == kEncodingEuc || from == kEncodingSjis || isJis(from))) ||
        (to == kEncodingUtf16 && (from == kEncodingEuc || from == kEncodingSjis));
    return !converted;
}

struct Result {
    bool failed = false;
    std::string bytes;
};

template <class SourceType>
Result run(SourceType& source, EncodingCode from, EncodingCode to) {
    Result result;
    MemoryDestination destination;
    try {
        translateStream(source, destination, from, to);
    } catch (const C_ConfigurationException&) {
        if (to != kEncodingUtf16) {
            fail("configuration error outside UTF-16", from, to);
        }
        result.failed = true;
    }
    result.bytes = destination.str();
    return result;
}

bool isPlane2RowWithShiftJis(int row) {
    return row == 1 || row == 3 || row == 4 || row == 5 || row == 8 || (row >= 12 && row <= 15) ||
           (row >= 78 && row <= 94);
}

// The valid EUC-JP characters found in the bytes, in order.
std::string validEuc(const std::uint8_t* data, std::size_t size) {
    std::string text;
    std::size_t i = 0;
    while (i < size) {
        int c = data[i];
        if (c >= 0x01 && c <= 0x7F) {
            text += static_cast<char>(c);
            i += 1;
        } else if (c >= 0xA1 && c <= 0xFE && i + 1 < size && data[i + 1] >= 0xA1 &&
                   data[i + 1] <= 0xFE) {
            text.append(reinterpret_cast<const char*>(data + i), 2);
            i += 2;
        } else if (c == 0x8E && i + 1 < size && data[i + 1] >= 0xA1 && data[i + 1] <= 0xDF) {
            text.append(reinterpret_cast<const char*>(data + i), 2);
            i += 2;
        } else if (c == 0x8F && i + 2 < size && data[i + 1] >= 0xA1 && data[i + 1] <= 0xFE &&
                   data[i + 2] >= 0xA1 && data[i + 2] <= 0xFE &&
                   isPlane2RowWithShiftJis(data[i + 1] - 0xA0)) {
            text.append(reinterpret_cast<const char*>(data + i), 3);
            i += 3;
        } else {
            i += 1;
        }
    }
    return text;
}

std::string throughStrings(const std::string& text, EncodingCode from, EncodingCode to) {
    StringSource source{U_SharedString(text.c_str())};
    StringDestination destination;
    translateStream(source, destination, from, to);
    return std::string(destination.text().c_str(), destination.text().length());
}

std::string throughMemory(const std::string& text, EncodingCode from, EncodingCode to) {
    MemorySource source(text.data(), text.size());
    MemoryDestination destination;
    translateStream(source, destination, from, to);
    return destination.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const EncodingCode kCodes[] = {1, 2, 4, 8, 16, 32, 64, 128, 256};
    for (EncodingCode from : kCodes) {
        for (EncodingCode to : kCodes) {
            MemorySource memory(data, size);
            Result seen = run(memory, from, to);
            PlainSource plain(data, size);
            Result called = run(plain, from, to);
            if (seen.failed != called.failed || seen.bytes != called.bytes) {
                fail("memory and plain sources differ", from, to);
            }
            if (seen.bytes.size() > outputBound(from, to, size)) {
                fail("output longer than its bound", from, to);
            }
            if (isCopy(from, to) && !seen.failed &&
                seen.bytes != std::string(reinterpret_cast<const char*>(data), size)) {
                fail("copy changed the bytes", from, to);
            }
        }
    }

    const std::string euc = validEuc(data, size);
    const std::string sjis = throughMemory(euc, kEncodingEuc, kEncodingSjis);
    if (throughMemory(sjis, kEncodingSjis, kEncodingEuc) != euc) {
        fail("valid EUC-JP changed on the way through Shift-JIS", kEncodingEuc, kEncodingSjis);
    }
    if (throughStrings(sjis, kEncodingSjis, kEncodingEuc) != euc ||
        throughStrings(euc, kEncodingEuc, kEncodingSjis) != sjis) {
        fail("string streams differ from memory streams", kEncodingEuc, kEncodingSjis);
    }
    return 0;
}
