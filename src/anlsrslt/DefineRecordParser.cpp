#include "anlsrslt/DefineRecordParser.h"

#include <array>
#include <cstdint>
#include <string>

#include "anlsrslt/DefineCodes.h"
#include "anlsrslt/EncodedNameCache.h"
#include "anlsrslt/RecordFieldReaders.h"
#include "anlsrslt/RecordLineCursor.h"
#include "util/U_Characters.h"
#include "util/U_InternName.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The file token of the general road, reused from line to line, so that a
// line allocates nothing once it has grown to the longest file text.
std::string& fileBuffer() {
    static std::string file;
    return file;
}

// Byte classes of the fast road: white space (as the stream extraction skips
// it), and the bytes that the qualified-name encoding may change (':', '(',
// '<'); everything else is an ordinary byte of a field.
constexpr std::uint8_t kWhiteSpace = 1;
constexpr std::uint8_t kEncodingSpecial = 2;

constexpr std::array<std::uint8_t, 256> makeByteClasses() {
    std::array<std::uint8_t, 256> classes{};
    // The bytes U_isSpaceByte names: blank, tab, line feed, vertical tab,
    // form feed, carriage return.
    for (char byte : {' ', '\t', '\n', '\v', '\f', '\r'}) {
        classes[static_cast<unsigned char>(byte)] = kWhiteSpace;
    }
    classes[static_cast<unsigned char>(':')] = kEncodingSpecial;
    classes[static_cast<unsigned char>('(')] = kEncodingSpecial;
    classes[static_cast<unsigned char>('<')] = kEncodingSpecial;
    return classes;
}

constexpr std::array<std::uint8_t, 256> kByteClasses = makeByteClasses();

#if defined(__SSE2__)
// Sixteen bytes at a time for the long fields (names, files, types): bit i of
// a mask stands for byte i of the sixteen at the given address, which must
// all lie inside the line.
struct SixteenBytes {
    explicit SixteenBytes(const unsigned char* at)
        : bytes(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at))) {}

    unsigned equal(char value) const {
        return static_cast<unsigned>(
            _mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(value))));
    }
    // Blank, and tab through carriage return (9 to 13).
    unsigned whiteSpace() const {
        const __m128i fromTab = _mm_sub_epi8(bytes, _mm_set1_epi8('\t'));
        const __m128i control = _mm_cmpeq_epi8(_mm_min_epu8(fromTab, _mm_set1_epi8(4)), fromTab);
        return equal(' ') | static_cast<unsigned>(_mm_movemask_epi8(control));
    }
    unsigned encodingSpecial() const { return equal(':') | equal('(') | equal('<'); }

    __m128i bytes;
};
constexpr std::ptrdiff_t kWide = 16;
#endif

// The fast road over a line of the usual shape: fields separated by exactly
// one blank, no other white space between them, the file field unquoted and
// not beginning with 'L', the line number digits alone, the four letter
// fields one byte each. For such a line every field is what the general road
// (RecordLineCursor, standing in for stream extraction) reads, since the
// stream stops exactly where this scanner does. Returns false, deciding
// nothing, for any other line; the general road then reads it.
class FastDefineSplitter {
public:
    explicit FastDefineSplitter(std::string_view line)
        : m_at(reinterpret_cast<const unsigned char*>(line.data())), m_end(m_at + line.size()) {}

    bool split(DefineRecordFields& fields) {
        std::string_view tag;
        std::uint8_t nameClasses = 0;
        return word(tag) && separator() && word(fields.name, nameClasses) && separator() &&
               fileToken(fields.file) && number(fields.line) && separator() &&
               letter(fields.flag) && separator() && word(fields.kind) && separator() &&
               word(fields.space) && separator() && letter(fields.category) && separator() &&
               letter(fields.linkage) && separator() && word(fields.type) && separator() &&
               word(fields.attributes) && setSpecial(fields, nameClasses);
    }

private:
    static bool setSpecial(DefineRecordFields& fields, std::uint8_t nameClasses) {
        fields.nameMayChangeInEncoding = (nameClasses & kEncodingSpecial) != 0;
        return true;
    }

    // A word starting at an ordinary byte, up to white space or the end.
    bool word(std::string_view& out, std::uint8_t& classes) {
        const unsigned char* start = m_at;
        std::uint8_t seen = 0;
#if defined(__SSE2__)
        while (m_end - m_at >= kWide) {
            const SixteenBytes bytes(m_at);
            const unsigned end = bytes.whiteSpace();
            const unsigned inWord = end == 0 ? 0xFFFFu : (1u << __builtin_ctz(end)) - 1;
            if ((bytes.encodingSpecial() & inWord) != 0) {
                seen |= kEncodingSpecial;
            }
            if (end != 0) {
                m_at += __builtin_ctz(end);
                classes = seen;
                out = view(start, m_at);
                return m_at != start;
            }
            m_at += kWide;
        }
#endif
        while (m_at != m_end) {
            const std::uint8_t byteClass = kByteClasses[*m_at];
            if ((byteClass & kWhiteSpace) != 0) {
                break;
            }
            seen |= byteClass;
            ++m_at;
        }
        classes = seen;
        out = view(start, m_at);
        return m_at != start;
    }
    bool word(std::string_view& out) {
        const unsigned char* start = m_at;
#if defined(__SSE2__)
        while (m_end - m_at >= kWide) {
            const unsigned end = SixteenBytes(m_at).whiteSpace();
            if (end != 0) {
                m_at += __builtin_ctz(end);
                out = view(start, m_at);
                return m_at != start;
            }
            m_at += kWide;
        }
#endif
        while (m_at != m_end && (kByteClasses[*m_at] & kWhiteSpace) == 0) {
            ++m_at;
        }
        out = view(start, m_at);
        return m_at != start;
    }

    // Exactly one blank, followed by an ordinary byte.
    bool separator() {
        if (m_at == m_end || *m_at != ' ') {
            return false;
        }
        ++m_at;
        return m_at != m_end && (kByteClasses[*m_at] & kWhiteSpace) == 0;
    }

    // One byte, which must be followed by a blank.
    bool letter(char& out) {
        out = static_cast<char>(*m_at);
        ++m_at;
        return true;
    }

    // An unquoted file token not beginning with 'L': up to the next blank
    // that no backslash escapes; the blank is consumed and must be followed
    // by an ordinary byte.
    bool fileToken(std::string_view& out) {
        const unsigned char* start = m_at;
        if (*start == '"' || *start == '\'' || *start == 'L') {
            return false;
        }
        ++m_at;  // the first byte is taken as it is
#if defined(__SSE2__)
        while (m_end - m_at >= kWide) {
            const SixteenBytes bytes(m_at);
            const unsigned stops = bytes.equal(' ') | bytes.equal('\\');
            if (stops == 0) {
                m_at += kWide;
                continue;
            }
            m_at += __builtin_ctz(stops);
            if (*m_at == ' ') {
                break;
            }
            if (m_end - m_at < 2) {
                return false;
            }
            m_at += 2;  // the backslash and the byte it escapes
        }
#endif
        while (m_at != m_end && *m_at != ' ') {
            if (*m_at == '\\') {
                if (m_end - m_at < 2) {
                    return false;
                }
                ++m_at;
            }
            ++m_at;
        }
        if (m_at == m_end) {
            return false;
        }
        out = view(start, m_at);
        ++m_at;
        return m_at != m_end && (kByteClasses[*m_at] & kWhiteSpace) == 0;
    }

    // Digits alone (no sign), fitting 32 bits.
    bool number(std::uint32_t& out) {
        const unsigned char* start = m_at;
        std::uint64_t value = 0;
        while (m_at != m_end && U_isDigitByte(static_cast<char>(*m_at))) {
            value = value * 10 + (*m_at - '0');
            if (value > 0xFFFFFFFFull) {
                return false;
            }
            ++m_at;
        }
        out = static_cast<std::uint32_t>(value);
        return m_at != start;
    }

    static std::string_view view(const unsigned char* from, const unsigned char* to) {
        return {reinterpret_cast<const char*>(from), static_cast<std::size_t>(to - from)};
    }

    const unsigned char* m_at;
    const unsigned char* m_end;
};

// The general road: the fields as stream extraction reads them.
bool splitWithCursor(std::string_view line, DefineRecordFields& fields) {
    std::string& file = fileBuffer();
    RecordLineCursor cursor(line);
    std::string_view tag;
    cursor.readWord(tag).readWord(fields.name).readLiteralToken(file);
    cursor.readUnsigned(fields.line).readChar(fields.flag);
    cursor.readWord(fields.kind).readWord(fields.space);
    cursor.readChar(fields.category).readChar(fields.linkage);
    cursor.readWord(fields.type).readWord(fields.attributes);
    if (cursor.failed()) {
        return false;
    }
    fields.file = file;
    fields.nameMayChangeInEncoding = false;
    for (char c : fields.name) {
        if ((kByteClasses[static_cast<unsigned char>(c)] & kEncodingSpecial) != 0) {
            fields.nameMayChangeInEncoding = true;
            break;
        }
    }
    return true;
}

}  // namespace

bool splitDefineRecord(std::string_view line, DefineRecordFields& fields) {
    if (!FastDefineSplitter(line).split(fields) && !splitWithCursor(line, fields)) {
        return false;
    }
    return fields.kind.size() == 2 && fields.kind[0] == 'D' && fields.space.size() == 2;
}

bool splitDefineRecordGenerally(std::string_view line, DefineRecordFields& fields) {
    if (!splitWithCursor(line, fields)) {
        return false;
    }
    return fields.kind.size() == 2 && fields.kind[0] == 'D' && fields.space.size() == 2;
}

U_RefPtr<P_Define> parseDefineRecord(std::string_view line) {
    EncodedNameCache::Names name;
    return parseDefineRecord(line, name);
}

U_RefPtr<P_Define> parseDefineRecord(std::string_view line, EncodedNameCache::Names& name) {
    // The whole line is checked before any text of it reaches a store.
    DefineRecordFields fields;
    if (!splitDefineRecord(line, fields)) {
        return U_RefPtr<P_Define>();
    }

    // The same order of first interning as reading the fields from a stream:
    // the file (its proxy interns the canonical path), then the name, then
    // the type.
    U_RefPtr<FilenameProxy> proxy;
    fileProxyForText(fields.file, proxy);
    const EncodedNameCache::Names names =
        EncodedNameCache::instance().names(fields.name, fields.nameMayChangeInEncoding);
    const char* internedType = internName(fields.type);

    U_RefPtr<P_Define> def(
        new P_Define(names.encoded, std::move(proxy), fields.line, fields.flag == 'I' ? 0 : 1,
                     decodeDefineKind(fields.kind), decodeNameSpace(fields.space),
                     decodeCategoryLetter(fields.category), decodeLinkageLetter(fields.linkage),
                     internedType, decodeAttributeLetters(fields.attributes)));
    name = names;
    return def;
}
