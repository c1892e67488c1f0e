/*
 * Text operations on '/'-separated paths (drive prefix, directory and last component, extension,
 * joining, slash conversion, A-Z-folded comparison), plus thin forwards to the platform layer for
 * file-system questions. canonicalPath and findInDirectoryList combine the two: they build
 * candidate texts with dirName, baseName and join and then ask the platform about them. No
 * function keeps state between calls.
 */
#include "util/U_Path.h"

#include <optional>

#include "platform/FileSystem.h"
#include "util/U_Characters.h"
#include "util/U_TextHash.h"

namespace U_Path {

namespace {

bool endsWith(const std::string& text, const char* suffix, std::size_t length) {
    return text.size() >= length && text.compare(text.size() - length, length, suffix) == 0;
}

}  // namespace

bool isAbsolute(const std::string& p) {
    return (p.size() >= 2 && p[1] == ':') || (!p.empty() && p[0] == '/');
}

bool isRoot(const std::string& p) {
    return isAbsolute(p) && (p.size() == 1 || (p.size() == 3 && p[1] == ':'));
}

bool hasDirectory(const std::string& p) {
    return p.find('/') != std::string::npos;
}

bool endsAsDirectory(const std::string& p) {
    return endsWith(p, "/", 1) || p == "." || endsWith(p, "/.", 2) || endsWith(p, "..", 2);
}

std::string::size_type extensionPosition(const std::string& p) {
    std::string::size_type dot = p.rfind('.');
    std::string::size_type slash = p.rfind('/');
    // A dot before the last '/' belongs to a directory, so "d.x/f" has no extension.
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
        return dot;
    }
    return std::string::npos;
}

std::string dirName(const std::string& p) {
    std::string r = p;
    // A bare drive "C:" first becomes its root "C:/" so the slash tests below give "C:/". A
    // trailing '/' is dropped except from a root, so "/a/b/" is cut at the slash before b and
    // gives "/a".
    if (r.size() == 2 && r[1] == ':') {
        r += '/';
    } else if (!r.empty() && r.back() == '/' && !isRoot(r)) {
        r.pop_back();
    }
    std::string::size_type slash = r.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    // A slash right after the drive colon is kept with the drive: "C:/a" gives "C:/".
    if (slash == 2 && r[1] == ':') {
        return r.substr(0, 3);
    }
    if (slash == 0) {
        return "/";
    }
    return r.substr(0, slash);
}

std::string baseName(const std::string& p) {
    std::string r = p;
    // The one-byte path "/" keeps its slash and so gives the empty text after it.
    if (r.size() > 1 && r.back() == '/') {
        r.pop_back();
    }
    std::string::size_type slash = r.rfind('/');
    return slash == std::string::npos ? r : r.substr(slash + 1);
}

std::string extension(const std::string& p) {
    std::string::size_type dot = extensionPosition(p);
    return dot == std::string::npos ? std::string() : p.substr(dot + 1);
}

std::string stripExtension(const std::string& p) {
    std::string::size_type dot = extensionPosition(p);
    return dot == std::string::npos ? p : p.substr(0, dot);
}

std::string stem(const std::string& p) {
    return stripExtension(baseName(p));
}

std::string addExtension(const std::string& name, const std::string& ext) {
    std::string result = name;
    // ("a", "c"), ("a.", "c") and ("a", ".c") all give "a.c".
    if (!ext.empty() && ext[0] != '.' && (name.empty() || name.back() != '.')) {
        result += '.';
    }
    result += ext;
    return result;
}

std::string join(const std::string& dir, const std::string& name) {
    if (name.empty()) {
        return dir;
    }
    // Only these three spellings of the working directory are dropped; "././" is joined like any
    // other text.
    if (dir.empty() || dir == "." || dir == "./") {
        return name;
    }
    std::string result;
    result.reserve(dir.size() + 1 + name.size());
    result += dir;
    if (dir.back() != '/') {
        result += '/';
    }
    result += name;
    return result;
}

std::string absolute(const std::string& dir, const std::string& p) {
    return isAbsolute(p) ? p : join(dir, p);
}

std::string toSlashes(const std::string& p) {
    std::string result;
    U_appendReplacing(result, p.data(), p.size(), '\\', '/');
    return result;
}

std::string toBackslashes(const std::string& p) {
    std::string result;
    U_appendReplacing(result, p.data(), p.size(), '/', '\\');
    return result;
}

bool equalNoCase(const std::string& a, const std::string& b) {
    return U_equalNoCase(a, b);
}

bool sameName(const std::string& a, const std::string& b) {
    return equalNoCase(a, b);
}

bool isPrefixNoCase(const std::string& prefix, const std::string& text) {
    return prefix.size() <= text.size() &&
           U_equalTextNoCase(prefix.data(), text.data(), prefix.size());
}

bool exists(const std::string& p) {
    return platform::fileExists(p);
}

bool isReadable(const std::string& p) {
    return platform::fileIsReadable(p);
}

bool isDirectory(const std::string& p) {
    return platform::isDirectoryPath(p);
}

bool isRegularFile(const std::string& p) {
    return platform::isRegularFilePath(p);
}

std::string currentDirectory() {
    std::optional<std::string> directory = platform::currentWorkingDirectory();
    return directory ? toSlashes(*directory) : std::string(".");
}

std::string canonicalPath(const std::string& p) {
    std::string r;
    // A directory is resolved as a whole; anything else goes through its directory. A bare "x.c"
    // therefore resolves dirName's ".", and baseName is joined back onto the full path the
    // platform gives for it.
    if (isDirectory(p)) {
        std::optional<std::string> full;
        if (exists(p)) {
            full = platform::lexicalFullPath(p);
        }
        r = full ? toSlashes(*full) : p;
    } else {
        std::string directory = dirName(p);
        std::optional<std::string> full;
        if (exists(directory)) {
            full = platform::lexicalFullPath(directory);
        }
        r = full ? join(toSlashes(*full), baseName(p)) : p;
    }
    // The platform's long-name form is applied to whatever r became, including the unchanged p.
    return platform::longPathName(r);
}

std::string findInDirectoryList(const std::string& list, const std::string& name) {
    std::string::size_type start = 0;
    while (start < list.size()) {
        // Trace of "a;;b": the directories tried are "a", "" (which tries name itself) and "b". A
        // list ending in ';' stops because start then equals the size.
        std::string::size_type end = list.find(';', start);
        std::string directory =
            list.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::string candidate = join(directory, name);
        if (isReadable(candidate) && isRegularFile(candidate)) {
            return candidate;
        }
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return std::string();
}

}  // namespace U_Path
