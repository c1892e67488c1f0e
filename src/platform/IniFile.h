#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Stand-in for the Windows profile-string call (GetPrivateProfileStringA),
// reading one key of one section of an ini file.
//
// The syntax read: lines end with LF (a CR before it, and blanks and tabs
// around every part, are trimmed); a line "[name]" (the name is what lies
// between the '[' and the last ']', trimmed) starts a section; any other
// line "key=value" is an entry of the section above it, and a line without
// '=' is an entry without a value. Section and key names compare with the
// letters A-Z folded. The first section of the requested name is searched,
// and in it the first entry of the requested key decides. A value enclosed
// in a pair of double or single quotation marks loses the marks. A UTF-8
// byte-order mark at the start of the file is skipped. Lines the syntax does
// not cover (comments among them) are entries that no lookup asks for.

namespace platform {

// The value of key in section of the ini text; nothing when the section or
// the key is missing or the entry has no '='. The value may be empty, and is
// cut at its first NUL byte.
std::optional<std::string> profileValueInText(std::string_view text, std::string_view section,
                                              std::string_view key);

// The profile-string call: the value of key in section of the ini file
// fileName, cut to at most bufferSize - 1 bytes; defaultValue (cut alike)
// when the file, the section or the key is missing or the file cannot be
// read. The file's last component is found among its directory's entries
// with A-Z folded (platform::findEntryNoCase). A bare name without a
// directory stands for a file in the Windows directory, which Linux does
// not have: it finds nothing.
std::string privateProfileString(std::string_view section, std::string_view key,
                                 const std::string& defaultValue, std::size_t bufferSize,
                                 const std::string& fileName);

}  // namespace platform
