#pragma once

#include <cstdint>
#include <string>

class P_Define;
class P_Symbol;

// The kind of a named entity of the Trellan data, with the letter that the
// format writes for it.
using EntityKind = std::uint32_t;

namespace EntityKinds {
inline constexpr EntityKind kNone = 0;      // "": no entity
inline constexpr EntityKind kFile = 1;      // "i": files and include lines only
inline constexpr EntityKind kData = 2;      // "d": name space V or B
inline constexpr EntityKind kFunction = 3;  // "f"
inline constexpr EntityKind kMacro = 4;     // "m": name space M
inline constexpr EntityKind kName = 5;      // "n": never given to an entity
inline constexpr EntityKind kType = 6;      // "t": class, struct, union, name space E
}  // namespace EntityKinds

// The letter of kind: "", "i", "d", "f", "m", "n", "t" for 0 to 6; the empty
// text for any value above 6.
std::string entityKindLetter(EntityKind kind);

// The kind of entity that define makes (the symbol is not consulted): the
// first that holds of a null define (kNone), P_isFunction (kFunction),
// P_isClassOrStruct, P_isStruct, P_isUnion or P_isDefineSpaceE (kType),
// P_isDefineSpaceM (kMacro), P_isDefineSpaceVOrB (kData); else kNone.
EntityKind classifySymbol(P_Symbol* symbol, P_Define* define);
