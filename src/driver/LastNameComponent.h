#pragma once

#include <string>
#include <string_view>

// The last component of a name marked by tokenizeQualifiedName.
//
// The component starts after the last top-level colon, found by the same
// backward scan as for encoded names (lastTopLevelColon,
// util/U_QualifiedNameParts.h). Without such a colon the component starts at
// the beginning of the name.
// Both functions return a copy of the component's bytes, empty when it is.

// The last component with its template argument list. Scanning forward from
// its start, the component ends
//   - at a 0x8C: right after the next 0x8D, or right before the 0x8C when no
//     0x8D follows;
//   - right after a 0x8D, right before a 0x8E;
//   - at a '@' that is not its first byte: when a 0x8C follows the '@', the
//     scan goes on past the next 0x8D (at the 0x8C when none follows);
//     otherwise right after the '@', or after the '=' that follows it;
//   - at the end of the name.
// 'ns::f<int>()' (marked) gives 'f<int>' (marked); 'a::op@=x' gives 'op@='.
std::string lastNameComponent(std::string_view name);

// lastNameComponent as a view into the name (no copy).
std::string_view lastNameComponentView(std::string_view name);

// The last component without its template argument list: it ends right
// before the first 0x8C or 0x8E, or right after a '@' that is not its first
// byte (after the '=' that follows that '@'), or at the end of the name.
std::string lastNameComponentWithoutArgs(std::string_view name);
