#pragma once

// Whether this build runs under AddressSanitizer (gcc and clang say so in
// different ways). Code that replaces the system's allocation or ends the
// process early takes the ordinary way in such a build, so that the
// sanitizer keeps seeing every allocation and runs its leak check.
#if defined(__SANITIZE_ADDRESS__)
#define TRELIMP_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TRELIMP_ADDRESS_SANITIZER 1
#endif
#endif

namespace platform {

#if defined(TRELIMP_ADDRESS_SANITIZER)
inline constexpr bool kAddressSanitizer = true;
#else
inline constexpr bool kAddressSanitizer = false;
#endif

}  // namespace platform
