/*
 * Writes a progress line for each file being read, only when the "log" debug flag is set and a
 * "log-file=" debug word names a file that opens. openLog must run before logSourceLine; each call
 * closes the stream, reads the flags again and truncates the file, so every read run starts a
 * fresh log.
 */
#include "anlsrslt/ProgressLog.h"

#include <fstream>
#include <locale>
#include <optional>
#include <string>

#include "app/C_CurrentArgs.h"
#include "app/C_OptionAccessors.h"
#include "app/C_OptionStringList.h"

namespace {

const std::string kLogFilePrefix = "log-file=";

std::ofstream& logStream() {
    static std::ofstream stream;
    return stream;
}

bool& logOn() {
    static bool on = false;
    return on;
}

// The path of the first debug word that begins with "log-file="; none when
// no word does.
std::optional<std::string> logFilePath() {
    for (const std::string& word : option_debug()) {
        if (word.compare(0, kLogFilePrefix.size(), kLogFilePrefix) == 0) {
            return word.substr(kLogFilePrefix.size());
        }
    }
    return std::nullopt;
}

}  // namespace

void openLog() {
    std::ofstream& stream = logStream();
    if (stream.is_open()) {
        stream.close();
    }
    stream.clear();
    logOn() = isDebugFlag("log");
    if (!logOn()) {
        return;
    }
    const std::optional<std::string> path = logFilePath();
    if (path) {
        // The classic locale writes index and total without locale-dependent digit grouping.
        stream.imbue(std::locale::classic());
        stream.open(*path, std::ios::out | std::ios::trunc);
    }
    // With no log-file word, or when the open fails, the log stays off.
    logOn() = stream.is_open();
}

void closeLog() {
    if (logOn()) {
        logStream().close();
    }
}

bool isLogOn() {
    return logOn();
}

void logSourceLine(unsigned index, unsigned total, const char* name) {
    if (!logOn()) {
        return;
    }
    logStream() << "File: " << index << "/" << total << " "
                << "Name: " << name << '\n';
}
