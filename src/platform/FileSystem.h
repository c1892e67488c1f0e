#pragma once

#include <optional>
#include <string>

// Stand-ins for the file-system calls of the C runtime and of Windows. Paths
// are byte strings handed to the system unchanged.

namespace platform {

// access(path, F_OK) succeeds.
bool fileExists(const std::string& path);

// access(path, R_OK) succeeds.
bool fileIsReadable(const std::string& path);

// stat(path) succeeds and names a directory.
bool isDirectoryPath(const std::string& path);

// stat(path) succeeds and names a regular file.
bool isRegularFilePath(const std::string& path);

// The working directory of the process, of any length; nothing when the
// system cannot give it (for example after the directory was removed).
std::optional<std::string> currentWorkingDirectory();

// The absolute form of path, made by text alone: a relative path is taken
// against the working directory; ".", ".." and doubled '/' are resolved;
// no symbolic link is followed and the file need not exist. A path whose
// second byte is ':' keeps its first two bytes as a drive ("C:/a/../b" gives
// "C:/b"). Only '/' separates components. Nothing when a relative path
// meets a working directory that cannot be obtained.
std::optional<std::string> lexicalFullPath(const std::string& path);

// The long form of a path name. Linux has no short names: the identity.
std::string longPathName(const std::string& path);

}  // namespace platform
