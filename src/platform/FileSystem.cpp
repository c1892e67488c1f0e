/*
 * Wraps access, stat and getcwd into small queries, and builds absolute paths from text alone.
 * lexicalFullPath picks a root, splits the rest at '/', and rebuilds the path from the components
 * that survive. It asks currentWorkingDirectory only when the path is relative.
 */
#include "platform/FileSystem.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace platform {

bool fileExists(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

bool fileIsReadable(const std::string& path) {
    return ::access(path.c_str(), R_OK) == 0;
}

bool isDirectoryPath(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool isRegularFilePath(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::optional<std::string> currentWorkingDirectory() {
    std::vector<char> buffer(512);
    for (;;) {
        // getcwd fails with ERANGE when the buffer is too short; the buffer then doubles (512,
        // 1024, 2048 ...) until the path fits, and any other error ends the search.
        if (::getcwd(buffer.data(), buffer.size()) != nullptr) {
            return std::string(buffer.data());
        }
        if (errno != ERANGE) {
            return std::nullopt;
        }
        buffer.resize(buffer.size() * 2);
    }
}

std::optional<std::string> lexicalFullPath(const std::string& path) {
    std::string root;
    std::string rest;
    // A drive prefix such as "C:" becomes the root "C:/" and stays out of the component walk, so
    // ".." cannot remove it.
    if (path.size() >= 2 && path[1] == ':') {
        root = path.substr(0, 2) + "/";
        rest = path.substr(2);
    } else if (!path.empty() && path[0] == '/') {
        root = "/";
        rest = path;
    } else {
        std::optional<std::string> cwd = currentWorkingDirectory();
        if (!cwd) {
            return std::nullopt;
        }
        root = "/";
        rest = *cwd + "/" + path;
    }

    std::vector<std::string> components;
    std::size_t start = 0;
    // The loop runs while start <= size so that the last component is read. For "/a//b/.." it
    // pushes a, skips the empty component, pushes b, then pops b, giving "/a".
    while (start <= rest.size()) {
        std::size_t end = rest.find('/', start);
        if (end == std::string::npos) {
            end = rest.size();
        }
        std::string component = rest.substr(start, end - start);
        if (component == "..") {
            // A ".." at the root is dropped, so "/.." gives "/".
            if (!components.empty()) {
                components.pop_back();
            }
        } else if (!component.empty() && component != ".") {
            components.push_back(std::move(component));
        }
        start = end + 1;
    }

    std::string result = root;
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (i > 0) {
            result += '/';
        }
        result += components[i];
    }
    return result;
}

std::string longPathName(const std::string& path) {
    return path;
}

}  // namespace platform
