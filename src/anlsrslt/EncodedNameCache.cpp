#include "anlsrslt/EncodedNameCache.h"

#include <cstring>

#include "anlsrslt/SymbolTable.h"
#include "util/U_InternName.h"
#include "util/U_QualifiedNameEncoding.h"
#include "util/U_QualifiedNameStateStack.h"
#include "util/U_TextArena.h"
#include "util/U_TextHash.h"

namespace {

// Encoding changes only words holding "::", '(' or '<'.
bool mayChangeInEncoding(std::string_view word) {
    for (char c : word) {
        if (c == ':' || c == '(' || c == '<') {
            return true;
        }
    }
    return false;
}

constexpr std::size_t kBlockEntries = 4096;  // 64 KiB blocks
constexpr char kTemplateOpen = U_QualifiedNameMarker::kTemplateOpen;

// Eight bytes of an encoded name with each marker byte turned back into the
// punctuation it stands for; sets templateOpen when one of them is 0x8C.
std::uint64_t decodedWord(std::uint64_t encoded, bool& templateOpen) {
    std::uint64_t decoded = encoded;
    for (std::uint64_t high = encoded & 0x8080808080808080ull; high != 0; high &= high - 1) {
        const unsigned shift = static_cast<unsigned>(__builtin_ctzll(high)) & ~7u;
        const auto byte = static_cast<char>(encoded >> shift);
        if (U_QualifiedNameMarker::isMarker(byte)) {
            const auto punctuation =
                static_cast<unsigned char>(U_QualifiedNameMarker::punctuationOf(byte));
            decoded =
                (decoded & ~(std::uint64_t{0xFF} << shift)) | (std::uint64_t{punctuation} << shift);
            templateOpen = templateOpen || byte == kTemplateOpen;
        }
    }
    return decoded;
}

// True when word is what encoded was made from, encoded being the encoding
// of a word without marker bytes that encoding did not shorten: word is
// encoded with each marker read back as its punctuation (so word holds no
// marker byte itself). Sets holdsTemplateOpen when they match.
bool isEncodingOf(std::string_view word, const char* encoded, bool& holdsTemplateOpen) {
    if (U_TextArena::lengthOf(encoded) != word.size()) {
        return false;
    }
    // Eight bytes at a time; the last eight bytes of a longer word overlap
    // the eight before them, a shorter word is read as one padded word.
    const std::size_t size = word.size();
    bool templateOpen = false;
    auto matches = [&templateOpen](std::uint64_t left, std::uint64_t right) {
        // Plain ASCII bytes, equal: the common case, no marker to read back.
        return (left == right && (right & 0x8080808080808080ull) == 0) ||
               decodedWord(right, templateOpen) == left;
    };
    if (size < 8) {
        std::uint64_t left = 0, right = 0;
        std::memcpy(&left, word.data(), size);
        std::memcpy(&right, encoded, size);
        if (!matches(left, right)) {
            return false;
        }
    } else {
        for (std::size_t at = 0;; at += 8) {
            if (at + 8 > size) {
                at = size - 8;
            }
            std::uint64_t left, right;
            std::memcpy(&left, word.data() + at, 8);
            std::memcpy(&right, encoded + at, 8);
            if (!matches(left, right)) {
                return false;
            }
            if (at + 8 == size) {
                break;
            }
        }
    }
    holdsTemplateOpen = templateOpen;
    return true;
}

// True when every byte of word stays in place in encoded (its interned
// encoding) and word holds no marker byte: the entry of such a word is its
// encoded name alone (isEncodingOf).
bool keepsItsShape(std::string_view word, const char* encoded) {
    if (U_TextArena::lengthOf(encoded) != word.size()) {
        return false;
    }
    for (char c : word) {
        if (U_QualifiedNameMarker::isMarker(c)) {
            return false;
        }
    }
    return true;
}

}  // namespace

EncodedNameCache& EncodedNameCache::instance() {
    static EncodedNameCache cache;
    return cache;
}

EncodedNameCache::Names EncodedNameCache::names(std::string_view word) {
    return names(word, mayChangeInEncoding(word));
}

EncodedNameCache::Names EncodedNameCache::names(std::string_view word, bool mayChange) {
    if (!mayChange) {
        // Its own encoding.
        const char* interned = internName(word);
        return {interned, std::strchr(interned, kTemplateOpen) != nullptr, nullptr};
    }
    // Records often name one entity on consecutive lines (a declaration
    // and its definition): the word of the previous lookup is at hand.
    bool holdsTemplateOpen = false;
    if (m_last != nullptr && isEncodingOf(word, m_last->encoded, holdsTemplateOpen)) {
        return {m_last->encoded, holdsTemplateOpen, m_last};
    }
    const std::uint32_t tag = Slot::tagOf(U_hashText(word));
    if (!m_slots.empty()) {
        if (Entry* entry = m_slots[slotOf(word, tag, holdsTemplateOpen)].target()) {
            m_last = entry;
            return {entry->encoded, holdsTemplateOpen, entry};
        }
    }
    m_buffer.assign(word);
    U_QualifiedNameStateStack states;
    encodeQualifiedName(m_buffer, states);
    const char* encoded = internName(std::string_view(m_buffer));
    holdsTemplateOpen = std::strchr(encoded, kTemplateOpen) != nullptr;
    if (!keepsItsShape(word, encoded)) {
        return {encoded, holdsTemplateOpen, nullptr};
    }
    if ((m_size + 1) * 5 > m_slots.size() * 4) {
        grow();
    }
    Entry* entry = store(encoded);
    bool unused;
    m_slots[slotOf(word, tag, unused)] = Slot(tag, entry);
    ++m_size;
    m_last = entry;
    return {encoded, holdsTemplateOpen, entry};
}

const char* EncodedNameCache::keyOf(const Names& names) {
    if (names.entry == nullptr) {
        return symbolNameKey(names.encoded);
    }
    if (names.entry->key == nullptr) {
        names.entry->key = symbolNameKey(names.encoded);
    }
    return names.entry->key;
}

std::size_t EncodedNameCache::slotOf(std::string_view word, std::uint32_t tag,
                                     bool& holdsTemplateOpen) const {
    const std::size_t count = m_slots.size();
    for (std::size_t index = Slot::homeOf(tag, count);;
         index = index + 1 != count ? index + 1 : 0) {
        const Slot& slot = m_slots[index];
        if (slot.tag == 0 ||
            (slot.tag == tag && isEncodingOf(word, slot.target()->encoded, holdsTemplateOpen))) {
            return index;
        }
    }
}

EncodedNameCache::Entry* EncodedNameCache::store(const char* encoded) {
    if (m_next == m_end) {
        m_blocks.push_back(std::make_unique_for_overwrite<Entry[]>(kBlockEntries));
        m_next = m_blocks.back().get();
        m_end = m_next + kBlockEntries;
    }
    Entry* entry = m_next++;
    *entry = Entry{encoded, nullptr};
    return entry;
}

void EncodedNameCache::release() {
    m_slots = std::vector<Slot>();
    m_size = 0;
    m_last = nullptr;
    m_blocks = std::vector<std::unique_ptr<Entry[]>>();
    m_next = nullptr;
    m_end = nullptr;
    m_buffer = std::string();
}

void EncodedNameCache::grow() {
    std::vector<Slot> old(m_slots.empty() ? 64 : m_slots.size() + m_slots.size() / 2);
    old.swap(m_slots);
    const std::size_t count = m_slots.size();
    for (const Slot& slot : old) {
        if (slot.tag != 0) {
            std::size_t index = Slot::homeOf(slot.tag, count);
            while (m_slots[index].tag != 0) {
                index = index + 1 != count ? index + 1 : 0;
            }
            m_slots[index] = slot;
        }
    }
}
