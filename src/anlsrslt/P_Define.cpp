#include "anlsrslt/P_Define.h"

#include <utility>

P_Define::P_Define(const char* name, U_RefPtr<FilenameProxy> file, std::uint32_t line,
                   std::uint8_t flag, std::uint8_t kind, std::uint8_t space, std::uint8_t category,
                   std::uint8_t linkage, const char* type, std::uint32_t attributes)
    : m_name(name),
      m_file(std::move(file)),
      m_line(line),
      m_flag(flag),
      m_kind(kind),
      m_space(space),
      m_category(category),
      m_linkage(linkage),
      m_type(type),
      m_attributes(attributes) {}

P_Define::~P_Define() = default;
