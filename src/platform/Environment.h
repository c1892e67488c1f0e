#pragma once

#include <optional>
#include <string>

// Stand-in for the C runtime's getenv.

namespace platform {

// The value of the environment variable spelled exactly as name (letter case
// significant). Nothing when it is not set; an empty value when it is set to
// the empty string. The text is copied, so later changes of the environment
// do not reach it.
std::optional<std::string> environmentVariable(const std::string& name);

}  // namespace platform
