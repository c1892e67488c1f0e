#include "anlsrslt/EncodedNameCache.h"

#include <cstring>
#include <new>

#include "anlsrslt/SymbolTable.h"
#include "util/U_InternName.h"
#include "util/U_QualifiedNameEncoding.h"
#include "util/U_QualifiedNameStateStack.h"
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

constexpr std::size_t kBlockWords = 8192;  // 64 KiB blocks
constexpr char kTemplateOpen = U_QualifiedNameMarker::kTemplateOpen;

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
    if (m_last != nullptr && m_last->length == word.size() &&
        std::memcmp(m_last->bytes(), word.data(), word.size()) == 0) {
        return namesOf(m_last);
    }
    const std::uint64_t hash = U_hashText(word);
    if (!m_slots.empty()) {
        if (Entry* entry = m_slots[slotOf(word, hash)].entry) {
            m_last = entry;
            return namesOf(entry);
        }
    }
    m_buffer.assign(word);
    U_QualifiedNameStateStack states;
    encodeQualifiedName(m_buffer, states);
    const char* encoded = internName(std::string_view(m_buffer));
    if ((m_size + 1) * 10 > m_slots.size() * 7) {
        grow();
    }
    Slot& slot = m_slots[slotOf(word, hash)];
    slot.entry = store(word, encoded, std::strchr(encoded, kTemplateOpen) != nullptr);
    slot.hash = hash;
    ++m_size;
    m_last = slot.entry;
    return namesOf(slot.entry);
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

std::size_t EncodedNameCache::slotOf(std::string_view word, std::uint64_t hash) const {
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t index = hash & mask;; index = (index + 1) & mask) {
        const Slot& slot = m_slots[index];
        if (slot.entry == nullptr ||
            (slot.hash == hash && slot.entry->length == word.size() &&
             std::memcmp(slot.entry->bytes(), word.data(), word.size()) == 0)) {
            return index;
        }
    }
}

EncodedNameCache::Entry* EncodedNameCache::store(std::string_view word, const char* encoded,
                                                 bool holdsTemplateOpen) {
    const std::size_t words =
        (sizeof(Entry) + word.size() + sizeof(std::uint64_t) - 1) / sizeof(std::uint64_t);
    std::uint64_t* at;
    if (words > kBlockWords / 4) {
        // A long word gets a block of its own; the current block stays in use.
        m_blocks.push_back(std::make_unique_for_overwrite<std::uint64_t[]>(words));
        at = m_blocks.back().get();
    } else {
        if (static_cast<std::size_t>(m_end - m_next) < words) {
            m_blocks.push_back(std::make_unique_for_overwrite<std::uint64_t[]>(kBlockWords));
            m_next = m_blocks.back().get();
            m_end = m_next + kBlockWords;
        }
        at = m_next;
        m_next += words;
    }
    Entry* entry = new (at) Entry{encoded, nullptr, holdsTemplateOpen, word.size()};
    if (!word.empty()) {
        std::memcpy(reinterpret_cast<char*>(entry + 1), word.data(), word.size());
    }
    return entry;
}

void EncodedNameCache::grow() {
    std::vector<Slot> old(m_slots.empty() ? 64 : m_slots.size() * 2);
    old.swap(m_slots);
    const std::size_t mask = m_slots.size() - 1;
    for (const Slot& slot : old) {
        if (slot.entry != nullptr) {
            std::size_t index = slot.hash & mask;
            while (m_slots[index].entry != nullptr) {
                index = (index + 1) & mask;
            }
            m_slots[index] = slot;
        }
    }
}
