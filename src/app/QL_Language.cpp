/*
 * Finds the language name from the product's ini file or from LANG and maps it to the encoding
 * code 4, 8 or 2. Both results are cached in function-local statics. A NO_LANG_CACHE variable
 * present at a computation makes the next call compute again. helpFileName picks the help-file
 * stem for an encoding and converts it to the internal encoding.
 */
#include "app/QL_Language.h"

#include <optional>

#include "app/C_ProductEnvironment.h"
#include "app/C_ProductTable.h"
#include "app/QL_TextConversion.h"
#include "platform/Environment.h"
#include "platform/IniFile.h"
#include "util/U_Path.h"

namespace {

// Entries of 20 bytes at most, as the language-name lists always held them.
const char* const eucLanguageNames[] = {
    "ja", "ja_JP", "ja_JP.EUC", "ja_JP.sdeckanji", "japanese.euc", "ja_JP.eucJP", nullptr};
// Both lists end with nullptr, which is where isOneOf stops.
const char* const sjisLanguageNames[] = {"Ja_JP", "ja_JP.SJIS", "japanese", nullptr};

// The profile reader's buffer: at most 99 bytes of a value.
constexpr std::size_t kProfileBufferSize = 100;

// The comparison is by whole std::string, case-sensitive.
bool isOneOf(const std::string& name, const char* const* names) {
    for (; *names != nullptr; ++names) {
        if (name == *names) {
            return true;
        }
    }
    return false;
}

bool noLanguageCache() {
    // Only presence is tested, so even an empty value disables caching.
    return platform::environmentVariable("NO_LANG_CACHE").has_value();
}

std::string computeLanguageName(const C_CmdArgs& args) {
    const std::string iniName = U_Path::addExtension(productName(args), "ini");
    std::string value =
        platform::privateProfileString("Japanese", "KEL_LANG", "", kProfileBufferSize,
                                       U_Path::join(binDirectoryOf(args), iniName));
    // The default is the empty text, so a missing file or key and an empty value all fall through
    // to the second lookup.
    if (value.empty()) {
        // The bare name stands for the profile reader's default location.
        value =
            platform::privateProfileString("Japanese", "KEL_LANG", "", kProfileBufferSize, iniName);
    }
    if (!value.empty()) {
        return value;
    }
    std::optional<std::string> lang = platform::environmentVariable("LANG");
    // If LANG is set but empty, the empty name is returned, not "default".
    return lang ? *lang : std::string("default");
}

}  // namespace

std::string languageName(const C_CmdArgs& args) {
    static std::string cache;
    static bool recompute = true;
    if (recompute) {
        // The caches change only once the name is known, so a failed lookup
        // (no BIN variable) is tried again at the next call.
        bool keepRecomputing = noLanguageCache();
        cache = computeLanguageName(args);
        // recompute is updated only after computeLanguageName returns, so an exception leaves it
        // true.
        recompute = keepRecomputing;
    }
    return cache;
}

EncodingCode languageCode(const C_CmdArgs& args) {
    static EncodingCode cache = kEncodingDefault;
    static bool recompute = true;
    if (recompute) {
        // languageName keeps its own cache. If NO_LANG_CACHE is absent at the first call, both
        // caches are kept for good.
        bool keepRecomputing = noLanguageCache();
        std::string name = languageName(args);
        EncodingCode code = kEncodingDefault;
        // An empty name keeps code 2.
        if (!name.empty()) {
            if (isOneOf(name, eucLanguageNames)) {
                code = kEncodingEuc;
            } else if (isOneOf(name, sjisLanguageNames)) {
                code = kEncodingSjis;
            }
        }
        cache = code;
        recompute = keepRecomputing;
    }
    return cache;
}

U_String helpFileName(EncodingCode code) {
    const char* name = nullptr;
    switch (code) {
        case kEncodingEuc:
            name = "help_jp_euc";
            break;
        case kEncodingSjis:
            name = "help_jp_sj";
            break;
        case kEncodingOldJis:
            name = "help_jp_oldj";
            break;
        case kEncodingNewJis:
            name = "help_jp_newj";
            break;
        case kEncodingNecJis:
            name = "help_jp_necj";
            break;
        // Codes 128 and 256 have no help file either, so they get the empty text.
        default:
            return U_String();
    }
    return toInternalEncoding(name);
}
