#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Stand-in for telling whether two paths name the same file.

namespace platform {

// The identity of a file on the system: its device and inode.
struct FileIdentity {
    std::uint64_t device;
    std::uint64_t inode;

    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// The identity of the file that path names (symbolic links followed), or
// nothing when stat fails.
std::optional<FileIdentity> fileIdentity(const std::string& path);

}  // namespace platform
