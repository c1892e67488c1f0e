#pragma once

#include <cstddef>
#include <cstdint>

#include "anlsrslt/FilenameProxy.h"
#include "util/U_Ref.h"

// Kind bits of a define. A DEFINE record sets exactly one (its two-letter kind
// word "D?"); define linking, the symbol table and symbol building add or
// rewrite bits later.
namespace P_DefineKind {
inline constexpr std::uint8_t kC = 0x01;           // "DC"
inline constexpr std::uint8_t kDefinition = 0x02;  // any other second letter
inline constexpr std::uint8_t kR = 0x04;           // "DR", a redeclaration
inline constexpr std::uint8_t kS = 0x08;           // "DS"
inline constexpr std::uint8_t kI = 0x10;           // "DI"
inline constexpr std::uint8_t kX = 0x20;           // "DX"
inline constexpr std::uint8_t kP = 0x40;           // "DP"
}  // namespace P_DefineKind

// Name-space codes of a define (the record's two-character name-space word).
namespace P_DefineSpace {
inline constexpr std::uint8_t kLB = 0;        // "LB"
inline constexpr std::uint8_t kTag = 1;       // class, struct, union, enum tag
inline constexpr std::uint8_t kB = 2;         // "?B" other than "LB"
inline constexpr std::uint8_t kT = 3;         // "?T"
inline constexpr std::uint8_t kFunction = 4;  // "?F": the name has a parameter list
inline constexpr std::uint8_t kE = 5;         // "?E"
inline constexpr std::uint8_t kM = 6;         // "?M"
inline constexpr std::uint8_t kV = 7;         // "?V"
inline constexpr std::uint8_t kNone = 8;      // "?-"
}  // namespace P_DefineSpace

// Linkage codes of a define (the record's linkage letter).
namespace P_DefineLinkage {
inline constexpr std::uint8_t kInternal = 0;  // 'I' and every unlisted letter
inline constexpr std::uint8_t kExternal = 1;  // 'X'
inline constexpr std::uint8_t kN = 2;         // 'N'
inline constexpr std::uint8_t kNone = 3;      // '-'
}  // namespace P_DefineLinkage

// Attribute bits of a define, one per attribute letter of the record.
namespace P_DefineAttribute {
inline constexpr std::uint32_t kF = 0x1;
inline constexpr std::uint32_t kO = 0x2;
inline constexpr std::uint32_t kI = 0x4;
inline constexpr std::uint32_t kV = 0x8;
inline constexpr std::uint32_t kP = 0x10;
inline constexpr std::uint32_t kS = 0x20;
inline constexpr std::uint32_t kD = 0x40;
inline constexpr std::uint32_t kA = 0x80;
inline constexpr std::uint32_t kR = 0x100;
inline constexpr std::uint32_t k1 = 0x200;
inline constexpr std::uint32_t k2 = 0x400;
inline constexpr std::uint32_t k3 = 0x800;
inline constexpr std::uint32_t k5 = 0x1000;
inline constexpr std::uint32_t k7 = 0x2000;
inline constexpr std::uint32_t kG = 0x4000;
inline constexpr std::uint32_t kT = 0x8000;
inline constexpr std::uint32_t kU = 0x10000;
}  // namespace P_DefineAttribute

// One declaration or definition of a named entity, as one DEFINE record line
// describes it (DefineRecordParser), or a copy that define linking makes.
//
// Held through U_RefPtr<P_Define> only; the handles of the post-analysis
// interface are its raw pointers, valid as long as a store keeps it (the
// symbol table and define linking keep theirs until exit).
//
// Texts are interned (internName): the name with its top-level punctuation
// encoded as marker bytes, the type text exactly as written. Apart from the
// kind and attribute bits, a define never changes. Those two change only
// through P_changeDefineCodes (P_DefineCodeChange.h), which keeps the ordered
// define sets (P_DefineCompare) that hold the define consistent.
class P_Define : public U_Ref {
public:
    // Takes the ten values in record order. name and type must be interned
    // texts (never null); file must be set.
    P_Define(const char* name, U_RefPtr<FilenameProxy> file, std::uint32_t line, std::uint8_t flag,
             std::uint8_t kind, std::uint8_t space, std::uint8_t category, std::uint8_t linkage,
             const char* type, std::uint32_t attributes);
    // A new define with every field of other (define linking's copies); it
    // has a creation serial of its own and is a different object in every
    // order by identity. It belongs to no symbol yet.
    P_Define(const P_Define& other);
    P_Define& operator=(const P_Define&) = delete;
    ~P_Define() override;

    // Defines come from a FixedSizePool: one is made for every DEFINE line.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size) noexcept;

    // The encoded qualified name, interned.
    const char* name() const { return m_name; }
    // The file's proxy; always set.
    const U_RefPtr<FilenameProxy>& file() const { return m_file; }
    std::uint32_t line() const { return m_line; }
    // 0 when the record's flag letter was 'I', else 1.
    std::uint8_t flag() const { return m_flag; }
    // Kind bits (P_DefineKind).
    std::uint8_t kind() const { return m_kind; }
    // Name-space code (P_DefineSpace).
    std::uint8_t nameSpace() const { return m_space; }
    // Category code (P_Category, RecordFieldReaders.h).
    std::uint8_t category() const { return m_category; }
    // Linkage code (P_DefineLinkage).
    std::uint8_t linkage() const { return m_linkage; }
    // The type text as written, interned.
    const char* type() const { return m_type; }
    // Attribute bits (P_DefineAttribute).
    std::uint32_t attributes() const { return m_attributes; }

    // Whether the define's raw handle was given out: to a define callback or
    // as a symbol's representative define. A symbol that lets go of such a
    // define keeps it alive until exit (P_Symbol::addDefine), so that the
    // handle stays valid for the whole run. Marking is bookkeeping, no change
    // of the record.
    bool isHandedOut() const { return m_handedOut != kNotHandedOut; }
    void markHandedOut() const {
        if (m_handedOut == kNotHandedOut) {
            m_handedOut = kHandedOut;
        }
    }

private:
    friend class P_DefineCodeChange;
    friend class P_Symbol;

    // The record's fields; the two 32-bit ones side by side, so that the
    // object takes 72 bytes instead of 80.
    const char* m_name;
    U_RefPtr<FilenameProxy> m_file;
    std::uint32_t m_line;
    std::uint32_t m_attributes;
    std::uint8_t m_flag;
    std::uint8_t m_kind;
    std::uint8_t m_space;
    std::uint8_t m_category;
    std::uint8_t m_linkage;
    // Handle bookkeeping (isHandedOut); in the padding before m_type.
    enum : std::uint8_t { kNotHandedOut, kHandedOut, kKeptAlive };
    mutable std::uint8_t m_handedOut = kNotHandedOut;
    const char* m_type;

    // Bookkeeping of P_Symbol, no part of the record: the first symbol set
    // (the defines of a symbol or a redeclaration set) that holds this
    // define, null while none does; further holders are listed in
    // P_Symbol.cpp. Kept here so that recording the usual single holder
    // costs no table entry.
    const void* m_firstSymbolSet = nullptr;
};
