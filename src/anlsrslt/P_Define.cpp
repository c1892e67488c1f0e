/*
 * Constructs, copies and pool-allocates defines. The constructors copy the record fields, and
 * operator new and delete send each define through the fixed-size pool for P_Define, passing on
 * the size they are given.
 */
#include "anlsrslt/P_Define.h"

#include <utility>

#include "util/FixedSizePool.h"

P_Define::P_Define(const char* name, U_RefPtr<FilenameProxy> file, std::uint32_t line,
                   std::uint8_t flag, std::uint8_t kind, std::uint8_t space, std::uint8_t category,
                   std::uint8_t linkage, const char* type, std::uint32_t attributes)
    : m_name(name),
      m_file(std::move(file)),
      m_line(line),
      m_attributes(attributes),
      m_flag(flag),
      m_kind(kind),
      m_space(space),
      m_category(category),
      m_linkage(linkage),
      m_type(type) {}

// m_handedOut and m_firstSymbolSet are not listed here, so their default initialisers apply: the
// copy starts out not handed out and held by no symbol set.
P_Define::P_Define(const P_Define& other)
    : U_Ref(other),
      m_name(other.m_name),
      m_file(other.m_file),
      m_line(other.m_line),
      m_attributes(other.m_attributes),
      m_flag(other.m_flag),
      m_kind(other.m_kind),
      m_space(other.m_space),
      m_category(other.m_category),
      m_linkage(other.m_linkage),
      m_type(other.m_type) {}

P_Define::~P_Define() = default;

void* P_Define::operator new(std::size_t size) {
    return FixedSizePoolFor<P_Define>::allocate(size);
}

void P_Define::operator delete(void* memory, std::size_t size) noexcept {
    FixedSizePoolFor<P_Define>::deallocate(memory, size);
}
