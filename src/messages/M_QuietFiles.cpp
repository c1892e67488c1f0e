/*
 * Answers whether a file's diagnostics are quiet, through two caches kept in function-local
 * statics: a table of 127 slots for isQuietLocation and one entry for the last file asked by
 * isQuietFile. On a miss both use isListedQuiet, which scans the option quiet in order with a
 * case-blind prefix test. Each cache has its own AlwaysFirst, so each looks up the debug word at
 * its own first miss.
 */
#include "messages/M_QuietFiles.h"

#include <array>

#include "app/C_CurrentArgs.h"
#include "app/C_FilePaths.h"
#include "app/C_OptionAccessors.h"
#include "app/C_ProductEnvironment.h"

namespace {

constexpr std::size_t kQuietSlots = 127;

// The debug word "always-first", asked at the first cache miss of a cache and
// kept for it.
struct AlwaysFirst {
    bool isSet() {
        if (!known) {
            // Looked up only once; later changes to the debug words are not seen by this cache.
            value = isDebugFlag("always-first");
            known = true;
        }
        return value;
    }

    bool known = false;
    bool value = false;
};

struct QuietCacheEntry {
    U_Filename key;
    bool answer = false;
};

struct QuietFileCache {
    std::array<QuietCacheEntry, kQuietSlots> slots;
    AlwaysFirst alwaysFirst;
};

QuietFileCache& quietFileCache() {
    static QuietFileCache cache;
    return cache;
}

struct LastQuietFile {
    QuietCacheEntry entry;
    AlwaysFirst alwaysFirst;
};

LastQuietFile& lastQuietFile() {
    static LastQuietFile last;
    return last;
}

const U_Filename& implicitHeaderFile() {
    // Initialised at the first call and kept for the rest of the run.
    static const U_Filename file = currentImplicitHeaderLocation(0).file();
    return file;
}

}  // namespace

bool isMainFileLocation(const U_Location& location) {
    return location.isSet() && !location.hasInclLoc() && !(location.file() == implicitHeaderFile());
}

bool isQuietLocation(const U_Location& location) {
    if (!location.isSet() || isMainFileLocation(location)) {
        return false;
    }
    const U_Filename& file = location.file();
    QuietFileCache& cache = quietFileCache();
    // The handle's ordinal stands for the address the slot was once taken
    // from: consecutive files take consecutive slots, the same in every run.
    QuietCacheEntry& entry = cache.slots[file.fullPathHandle().hashValue() % kQuietSlots];
    if (entry.key.fullPathHandle() == file.fullPathHandle()) {
        return entry.answer;
    }
    // The answer is stored before the key; under always-first the key becomes a default U_Filename
    // instead of this file.
    entry.answer = isListedQuiet(file);
    entry.key = cache.alwaysFirst.isSet() ? U_Filename() : file;
    return entry.answer;
}

bool isQuietFile(const U_Filename& file) {
    LastQuietFile& last = lastQuietFile();
    if (last.entry.key.fullPathHandle() == file.fullPathHandle()) {
        return last.entry.answer;
    }
    // Under always-first the key is never set, and only the answer is overwritten.
    if (!last.alwaysFirst.isSet()) {
        last.entry.key = file;
    }
    last.entry.answer = isListedQuiet(file);
    return last.entry.answer;
}

bool isListedQuiet(const U_Filename& file) {
    return findQuietEntry(file) != option_quiet().end();
}

C_OptionFilenameList::const_iterator findQuietEntry(const U_Filename& file) {
    const C_OptionFilenameList& quiet = option_quiet();
    // The file's text is built once, outside the loop.
    const U_String text = file.toString();
    for (auto entry = quiet.begin(); entry != quiet.end(); ++entry) {
        // The list entry is the prefix and the file's text the whole, so the first entry that
        // matches ends the scan.
        if (isPrefixNoCase(U_String(entry->toString()), text)) {
            return entry;
        }
    }
    return quiet.end();
}
