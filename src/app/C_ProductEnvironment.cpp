/*
 * Derives the product's directories and file paths from its product-table row, environment
 * variables, options and the file system. Each public function takes a C_CmdArgs and reaches its
 * row through productOf and its options through optionsOf; both assert that these exist. Each
 * current* twin passes the installed current arguments instead. Only implicitHeaderLocation keeps
 * state, in function-local static arrays shared by all callers.
 */
#include "app/C_ProductEnvironment.h"

#include <optional>

#include "app/C_CmdArgs.h"
#include "app/C_ConfigurationException.h"
#include "app/C_CurrentArgs.h"
#include "app/C_FilePaths.h"
#include "app/C_Options.h"
#include "app/C_ProductTable.h"
#include "app/QL_Language.h"
#include "app/QL_TextConversion.h"
#include "platform/Environment.h"
#include "util/U_Assert.h"
#include "util/U_Exception.h"
#include "util/U_Filename.h"
#include "util/U_Path.h"

namespace {

// The last candidate for temporary files, in the place of the drive root.
const char* const kLastTempDirectory = "/tmp";

// productRow gives null for an index below 0 or at or beyond productCount, for example -1 when no
// product name matched. The check stops that before the dereference.
const C_ProductEntry& productOf(const C_CmdArgs& args) {
    const C_ProductEntry* row = productRow(args.productIndex());
    U_CHECK("C_ProductEnvironment", 26,
            0 != row && "The product environment is asked for arguments that name no product.");
    return *row;
}

C_Options& optionsOf(const C_CmdArgs& args) {
    // The raw pointer stays valid only while args keeps holding its options, since the U_RefPtr
    // returned by options() is a temporary.
    C_Options* options = args.options().pointer();
    U_CHECK("C_ProductEnvironment", 33,
            0 != options && "The product environment is asked for arguments without options.");
    return *options;
}

const C_CmdArgs& installedArgs() {
    C_CmdArgs* args = currentArgs().pointer();
    U_CHECK(
        "C_ProductEnvironment", 40,
        0 != args && "The product environment is asked before current arguments are installed.");
    return *args;
}

std::optional<std::string> variable(const std::string& name) {
    // Callers treat an empty optional as "variable not set", which is distinct from a set but
    // empty value.
    return platform::environmentVariable(name);
}

EncodingCode currentCode() {
    return currentEncoding().code();
}

}  // namespace

std::string binDirectory(const C_CmdArgs& args) {
    const char* name = productOf(args).binVariable;
    std::optional<std::string> value = variable(name);
    // Only an unset variable is an error; a set but empty value passes through the slash
    // conversion as an empty string.
    if (!value) {
        throw C_ConfigurationException(std::string("\nERROR: ") + name +
                                       " environment variable not found\n");
    }
    return U_Path::toSlashes(*value);
}

std::string binDirectoryOf(const C_CmdArgs& args) {
    return binDirectory(args);
}

std::string currentBinDirectory() {
    return binDirectory(installedArgs());
}

U_String outputDirectory(const C_CmdArgs& args) {
    // The option's value is returned as given, with no encoding or slash conversion, unlike the
    // OUTPATH value below.
    const std::string& option = optionsOf(args).outputpath().value();
    if (!option.empty()) {
        return option;
    }
    std::optional<std::string> value = variable(productOf(args).outputPathVariable);
    if (value) {
        return toSlashes(toInternalEncoding(*value));
    }
    return U_String(".");
}

U_String currentOutputDirectory() {
    return outputDirectory(installedArgs());
}

U_String tempDirectory(const C_CmdArgs& args) {
    std::string message = "Error finding temporary directory:\n";
    const char* tempFilesName = productOf(args).tempFilesVariable;
    // A set TEMPFILES variable is final: if its directory is unusable, the error lists only this
    // one attempt, and TMP and /tmp are never tried.
    if (std::optional<std::string> value = variable(tempFilesName)) {
        U_String directory = toInternalEncoding(*value);
        if (isUsableTempDirectory(directory)) {
            return directory;
        }
        message += std::string("\tTried directory from environment variable ") + tempFilesName +
                   ": " + *value + "\n";
        throw U_UserException(message);
    }
    // An unusable TMP only adds a line to the message and falls through to /tmp. For example, if
    // both TMP and /tmp are unusable, the message ends with two Tried lines.
    if (std::optional<std::string> value = variable("TMP")) {
        U_String directory = toInternalEncoding(*value);
        if (isUsableTempDirectory(directory)) {
            return directory;
        }
        message += "\tTried directory from environment variable TMP: " + *value + "\n";
    }
    U_String directory = toInternalEncoding(kLastTempDirectory);
    if (isUsableTempDirectory(directory)) {
        return directory;
    }
    message += std::string("\tTried directory: ") + kLastTempDirectory + "\n";
    throw U_UserException(message);
}

U_String currentTempDirectory() {
    return tempDirectory(installedArgs());
}

bool isUsableTempDirectory(const U_String& directory) {
    // Short-circuiting means tempFileName is asked for a name only once the path is known to be an
    // existing directory.
    return fileExists(directory) && isDirectory(directory) && !tempFileName(directory).empty();
}

U_String localisedHelpDirectory(const U_String& base, EncodingCode encoding) {
    U_String directory = toSlashes(base);
    U_String helpName = helpFileName(encoding);
    // An encoding with no help subdirectory name keeps the base directory. Otherwise the
    // subdirectory is used only if it exists on disk.
    if (helpName.empty()) {
        return directory;
    }
    U_String localised = joinPath(directory, helpName);
    return isDirectory(localised) ? localised : directory;
}

U_String helpFilesDirectory(const C_CmdArgs& args) {
    std::optional<std::string> value = variable(productOf(args).helpFilesVariable);
    if (!value) {
        return U_String();
    }
    return localisedHelpDirectory(toInternalEncoding(*value), currentCode());
}

U_String currentHelpFilesDirectory() {
    return helpFilesDirectory(installedArgs());
}

U_String userHelpDirectory(const C_CmdArgs& args) {
    const C_OptionFilename& usrpath = optionsOf(args).usrpath();
    if (!usrpath.isSet()) {
        return U_String();
    }
    return localisedHelpDirectory(usrpath.value(), currentCode());
}

U_String currentUserHelpDirectory() {
    return userHelpDirectory(installedArgs());
}

std::string findRcFile(const C_CmdArgs& args) {
    const C_ProductEntry& product = productOf(args);
    const std::string name = std::string(".") + product.rcStem + "rc";
    // The variable's name is the product name plus RCPATH, so ZECRCPATH for ZEC. A set list that
    // yields no file still falls back to the working directory and HOME.
    if (std::optional<std::string> list = variable(std::string(product.name) + "RCPATH")) {
        std::string found = U_Path::findInDirectoryList(U_Path::toSlashes(*list), name);
        if (!found.empty()) {
            return found;
        }
    }
    // The RCPATH search relies on findInDirectoryList's own test; this lambda applies only to the
    // two fallback candidates.
    auto usable = [](const std::string& path) {
        return U_Path::isReadable(path) && U_Path::isRegularFile(path);
    };
    std::string candidate = U_Path::join(U_Path::currentDirectory(), name);
    if (usable(candidate)) {
        return candidate;
    }
    if (std::optional<std::string> home = variable("HOME")) {
        candidate = U_Path::join(U_Path::toSlashes(*home), name);
        if (usable(candidate)) {
            return candidate;
        }
    }
    return std::string();
}

U_String encodingSuffix(EncodingCode encoding) {
    switch (encoding) {
        case kEncodingEuc:
            return U_String(".jp.euc");
        case kEncodingSjis:
            return U_String(".jp.sj");
        case kEncodingOldJis:
            return U_String(".jp.oldj");
        case kEncodingNewJis:
            return U_String(".jp.newj");
        case kEncodingNecJis:
            return U_String(".jp.necj");
        default:
            return U_String();
    }
}

U_String messageFileName(const C_CmdArgs& args) {
    // binDirectory throws when the BIN variable is missing, so no path is ever built without it.
    U_String base = toInternalEncoding(U_Path::join(binDirectory(args), productOf(args).fileStem));
    U_String suffix = encodingSuffix(currentCode());
    if (!suffix.empty()) {
        // The localised candidate carries the encoding suffix before msg. The plain fallback below
        // is returned without checking that it is readable.
        U_String localised = addExtension(addExtension(base, suffix), "msg");
        if (isReadableFile(localised)) {
            return localised;
        }
    }
    return addExtension(base, "msg");
}

U_String currentSystemMessageFile() {
    return messageFileName(installedArgs());
}

U_String userMessageFileInDirectory(const C_CmdArgs& args, const U_String& directory,
                                    const U_String& lastPart) {
    U_String base = addExtension(joinPath(directory, productOf(args).fileStem), "usr");
    U_String suffix = encodingSuffix(currentCode());
    if (!suffix.empty()) {
        U_String localised = addExtension(addExtension(base, suffix), lastPart);
        if (isReadableFile(localised)) {
            return localised;
        }
    }
    // This fallback is returned unchecked; findUserMessageFile performs the readability test.
    return addExtension(base, lastPart);
}

U_String findUserMessageFile(const C_CmdArgs& args, const U_String& lastPart,
                             const U_String& directory) {
    U_String inDirectory = userMessageFileInDirectory(args, directory, lastPart);
    // The BIN directory is tried only when the file in directory is unreadable. That second result
    // is returned whether it is readable or not, and binDirectory may throw there.
    if (isReadableFile(inDirectory)) {
        return inDirectory;
    }
    return userMessageFileInDirectory(args, toInternalEncoding(binDirectory(args)), lastPart);
}

U_String currentUserMessageFileIn(const U_String& lastPart, const U_String& directory) {
    return findUserMessageFile(installedArgs(), lastPart, directory);
}

U_String userMessageFile(const C_CmdArgs& args) {
    C_Options& options = optionsOf(args);
    // usrpath's value is used as given, while the BIN fallback is first converted to the internal
    // encoding.
    U_String directory = options.usrpath().isSet()
                             ? U_String(options.usrpath().value())
                             : U_String(toInternalEncoding(binDirectory(args)));
    return findUserMessageFile(args, options.usrfile().value(), directory);
}

U_String currentUserMessageFile() {
    return userMessageFile(installedArgs());
}

U_Location implicitHeaderLocation(const C_CmdArgs& args, int index) {
    // Line numbers of the seven known places in implicit.h, indexed by the index argument.
    static const std::int32_t lines[] = {1, 11, 21, 35, 45, 54, 65};
    constexpr int kCount = static_cast<int>(sizeof lines / sizeof lines[0]);
    static U_Location locations[kCount];
    // cached[index] marks an entry that may be reused. locations always holds the newest location
    // built, even when it is not to be kept.
    static bool cached[kCount] = {};
    U_CHECK("C_ProductEnvironment", 260,
            0 <= index && index < kCount && "The implicit header has locations 0 to 6 only.");
    if (cached[index]) {
        return locations[index];
    }
    C_Options* options = args.options().pointer();
    // Null options keep the location, the same as options without the debug word.
    bool keep = options == nullptr || !isDebugFlag(*options, "always-first");
    U_Location location = U_Location::create(
        U_Filename::fromPath(U_Path::join(binDirectory(args), "implicit.h")), lines[index], 0);
    // Storing happens only after binDirectory has succeeded, so a throw leaves both arrays
    // untouched.
    locations[index] = location;
    cached[index] = keep;
    return location;
}

U_Location currentImplicitHeaderLocation(int index) {
    return implicitHeaderLocation(installedArgs(), index);
}
