/*
 * Implements the report filters on option values held in function-local statics: the selected and
 * excluded numbers, the suppressed levels and the hiddenwarnings switch, each built at its first
 * use. isReported runs its tests in a fixed order and the first one that decides gives the answer.
 */
#include "messages/M_ReportFilter.h"

#include <cstdint>
#include <set>
#include <vector>

#include "app/C_OptionAccessors.h"
#include "messages/M_MessageCatalogue.h"
#include "messages/M_QuietFiles.h"

namespace {

struct NumberSelection {
    std::set<std::int32_t> selected;
    std::set<std::int32_t> excluded;
};

const NumberSelection& numberSelection() {
    // The lambda runs once, at the first call; both sets then stay fixed.
    static const NumberSelection selection = [] {
        NumberSelection made;
        made.selected.insert(option_only().begin(), option_only().end());
        made.excluded.insert(option_nomsg().begin(), option_nomsg().end());
        return made;
    }();
    return selection;
}

const std::vector<std::int32_t>& suppressedLevels() {
    static const std::vector<std::int32_t> levels = option_suppresslvl().values();
    return levels;
}

bool hidesPragmaHidden() {
    static const bool hides = !option_hiddenwarnings().value();
    return hides;
}

bool isLevelSuppressed(const M_Diagnostic& diagnostic) {
    const std::vector<std::int32_t>& levels = suppressedLevels();
    // Returning early keeps the message catalogue untouched while no level is suppressed.
    if (levels.empty()) {
        return false;
    }
    const std::int32_t level =
        messageDefinition(static_cast<std::int32_t>(diagnostic.messageNumber())).levelNumber();
    for (std::int32_t suppressed : levels) {
        if (suppressed == level) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool messageNumberFilter(U_RefPtr<M_Diagnostic> diagnostic) {
    const NumberSelection& selection = numberSelection();
    const std::int32_t number = static_cast<std::int32_t>(diagnostic->messageNumber());
    // Exclusion comes first: with only {5, 7} and nomsg {7}, 5 passes, while 7 and 9 do not.
    if (selection.excluded.count(number) != 0) {
        return false;
    }
    return selection.selected.empty() || selection.selected.count(number) != 0;
}

bool isReported(U_RefPtr<M_Diagnostic> diagnostic) {
    const M_Diagnostic& held = *diagnostic;
    if (held.isAlwaysReported()) {
        return true;
    }
    if (!messageNumberFilter(diagnostic)) {
        return false;
    }
    if (isLevelSuppressed(held)) {
        return false;
    }
    if (hidesPragmaHidden() && held.isHiddenByPragma()) {
        return false;
    }
    const U_Location& location = held.location();
    // An unset location is never a main-file one, so it reaches the next test, which reports it;
    // only set locations outside main files go on to hdrsuppress and the quiet test.
    if (isMainFileLocation(location)) {
        return true;
    }
    if (!location.isSet()) {
        return true;
    }
    // Read again at each call, unlike the options cached above.
    if (option_hdrsuppress().value()) {
        return false;
    }
    return !isQuietLocation(location);
}
