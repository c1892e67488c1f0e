/*
 * Lets callers work in the internal encoding: file tests convert a name with fromInternalEncoding
 * before asking the system, names from the system go back through toInternalEncoding, and the text
 * operations pass the text through unchanged. Temporary names join the process-id prefix to a
 * unique suffix from the platform. longAbsolutePath resolves a name through its directory part and
 * remembers absolute directories keyed by current encoding and text.
 */
#include "app/C_FilePaths.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "app/C_CurrentArgs.h"
#include "app/C_ProductEnvironment.h"
#include "app/QL_TextConversion.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"
#include "platform/TempFile.h"
#include "util/U_Path.h"
#include "util/U_StringCompare.h"

bool fileExists(const U_String& name) {
    return U_Path::exists(fromInternalEncoding(name));
}

bool isDirectory(const U_String& name) {
    return U_Path::isDirectory(fromInternalEncoding(name));
}

bool isRegularFile(const U_String& name) {
    return U_Path::isRegularFile(fromInternalEncoding(name));
}

bool isReadableFile(const U_String& name) {
    // The name is converted once and used for both tests.
    std::string systemName = fromInternalEncoding(name);
    return U_Path::isReadable(systemName) && !U_Path::isDirectory(systemName);
}

bool isAbsolutePath(const U_String& name) {
    return U_Path::isAbsolute(name);
}

bool hasDirectory(const U_String& name) {
    return U_Path::hasDirectory(name);
}

U_String dirName(const U_String& name) {
    return U_Path::dirName(name);
}

U_String baseName(const U_String& name) {
    return U_Path::baseName(name);
}

U_String stem(const U_String& name) {
    return U_Path::stem(name);
}

U_String stripExtension(const U_String& name) {
    return U_Path::stripExtension(name);
}

U_String extension(const U_String& name) {
    return U_Path::extension(name);
}

U_String addExtension(const U_String& name, const U_String& ext) {
    return U_Path::addExtension(name, ext);
}

U_String joinPath(const U_String& directory, const U_String& name) {
    return U_Path::join(directory, name);
}

U_String toBackslashes(const U_String& name) {
    return U_Path::toBackslashes(name);
}

U_String toSlashes(const U_String& name) {
    return U_Path::toSlashes(name);
}

bool isPathBefore(const U_String& a, const U_String& b) {
    // A default-constructed comparator answers whether a orders before b.
    return FilenameStringCompare()(a, b);
}

bool isSameName(const U_String& a, const U_String& b) {
    return U_Path::sameName(a, b);
}

bool isPrefixNoCase(const U_String& a, const U_String& b) {
    return U_Path::isPrefixNoCase(a, b);
}

U_String currentDirectory() {
    return toInternalEncoding(U_Path::currentDirectory());
}

std::string tempFilePrefix() {
    // For example, process 4711 gives "kel4711".
    return "kel" + std::to_string(platform::currentProcessId());
}

U_String tempFileName(const U_String& directory) {
    std::optional<std::string> name =
        platform::uniqueFileName(fromInternalEncoding(directory), tempFilePrefix());
    // When the platform finds no unique name, the result is empty, which callers must test.
    return name ? toInternalEncoding(*name) : std::string();
}

U_String newTempFileName() {
    return tempFileName(currentTempDirectory());
}

namespace {

// The absolute form of an existing directory, or nothing when it does not
// exist or has no full path.
std::optional<U_String> absoluteDirectory(const U_String& directory) {
    std::string systemDirectory = fromInternalEncoding(directory);
    // A missing directory gives nothing without asking for a full path.
    if (!U_Path::exists(systemDirectory)) {
        return std::nullopt;
    }
    std::optional<std::string> full = platform::lexicalFullPath(systemDirectory);
    if (!full) {
        return std::nullopt;
    }
    // The lexical full path is lengthened, converted back to the internal encoding and given '/'
    // separators.
    return toSlashes(toInternalEncoding(platform::longPathName(*full)));
}

// The same, remembered for absolute directories once found (by text and
// current encoding): a run names thousands of files in far fewer
// directories. A relative directory depends on the working directory, and a
// missing one may be made later, so neither is remembered.
std::optional<U_String> absoluteDirectoryRemembered(const U_String& directory) {
    // An empty or relative text such as "src" is resolved afresh on every call.
    if (directory.empty() || directory.front() != '/') {
        return absoluteDirectory(directory);
    }
    // The encoding is part of the key because the same internal bytes may convert to different
    // system names under different encodings. Entries are never removed.
    static std::map<std::pair<EncodingCode, U_String>, U_String, std::less<>> found;
    std::pair<EncodingCode, U_String> key(currentEncoding().code(), directory);
    auto known = found.find(key);
    if (known != found.end()) {
        return known->second;
    }
    std::optional<U_String> result = absoluteDirectory(directory);
    // Only found directories are stored, so one created later is found on a later call.
    if (result) {
        found.emplace(std::move(key), *result);
    }
    return result;
}

}  // namespace

U_String longAbsolutePath(const U_String& name) {
    // For example, "a.c", which has no '/' and is not a directory, becomes the working directory
    // joined with "a.c", without checking that it exists.
    if (!U_Path::hasDirectory(name) && !isDirectory(name)) {
        return joinPath(currentDirectory(), name);
    }
    U_String directory = name;
    U_String base;
    // A directory is resolved whole with an empty base. Any other name is split, for example
    // "/x/y/a.c" into "/x/y" and "a.c".
    if (!isDirectory(name)) {
        directory = dirName(name);
        base = baseName(name);
    }
    std::optional<U_String> result = absoluteDirectoryRemembered(directory);
    if (!result) {
        // A directory that cannot be resolved gives the name back unchanged rather than an error.
        return name;
    }
    return base.empty() ? *result : joinPath(*result, base);
}
