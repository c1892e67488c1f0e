/*
 * Implements the queries of M_TagStore. Suppression questions go to the store's suppression index,
 * and a diagnostic reported always is answered not suppressed. Tag questions look up tags by
 * message number, location, location range or file and expand each through the message or place
 * expansion. diagnosticTags ties these together: it expands the message tags once and meets them
 * with each place list in turn by a single merge pass, appending every match.
 */
#include "messages/M_TagStore.h"

#include <algorithm>

namespace {

using TagSet = M_KeyTagCont<U_String>::TagSet;

// Appends the expansion of each tag of tags, in order.
void expandTags(const TagSet& tags, const M_KeyTagCont<U_String>& expansion,
                std::vector<std::string>& result) {
    // A tag that is no key of the expansion adds nothing; duplicates are kept.
    for (const U_String& tag : tags) {
        if (const TagSet* texts = expansion.find(tag)) {
            result.insert(result.end(), texts->begin(), texts->end());
        }
    }
}

std::vector<std::string> expandedTags(const TagSet* tags, const M_KeyTagCont<U_String>& expansion) {
    std::vector<std::string> result;
    // A null tags pointer gives an empty list.
    if (tags != nullptr) {
        expandTags(*tags, expansion, result);
    }
    return result;
}

// One merge pass over the two lists as they are: where the current texts are
// equal, the text of messages is appended and both advance; else the smaller
// advances.
void appendIntersection(const std::vector<std::string>& messages,
                        const std::vector<std::string>& places, std::vector<std::string>& result) {
    // Matches are found only where both lists run in the same ascending order; messages {a, c} and
    // places {c, a} give {c}, since a is passed over while c is compared.
    auto message = messages.begin();
    auto place = places.begin();
    while (message != messages.end() && place != places.end()) {
        if (*message < *place) {
            ++message;
        } else if (*place < *message) {
            ++place;
        } else {
            result.push_back(*message);
            ++message;
            ++place;
        }
    }
}

// -1, 0 or 1 as location comes before, at or after (file, line, column) in
// the order of U_compareLocations; line and column are wide, so a position
// one line past the last representable line can be named.
int compareWithPosition(const U_Location& location, const U_Filename& file, std::int64_t line,
                        std::int64_t column) {
    if (!location.isSet()) {
        // An unset location sorts before every position.
        return -1;
    }
    if (!(location.file() == file)) {
        // A location in another file is ordered by file alone.
        return location.file() < file ? -1 : 1;
    }
    const std::int64_t ownLine = location.line();
    const std::int64_t ownColumn = location.column();
    if (ownLine != line) {
        return ownLine < line ? -1 : 1;
    }
    return ownColumn < column ? -1 : (ownColumn > column ? 1 : 0);
}

}  // namespace

bool M_TagStore::isSuppressedByRecord(const U_RefPtr<M_Diagnostic>& diagnostic) const {
    return !diagnostic->isAlwaysReported() && isSuppressedByAnyKind(m_suppressionIndex, diagnostic);
}

bool M_TagStore::isSuppressedByKind1Record(const U_RefPtr<M_Diagnostic>& diagnostic) const {
    return !diagnostic->isAlwaysReported() && isSuppressedByKind1(m_suppressionIndex, diagnostic);
}

bool M_TagStore::isSuppressedByKind2Record(const U_RefPtr<M_Diagnostic>& diagnostic) const {
    return !diagnostic->isAlwaysReported() && isSuppressedByKind2(m_suppressionIndex, diagnostic);
}

M_SuppressionRecordSet M_TagStore::isSuppressed(const U_RefPtr<M_Diagnostic>& diagnostic,
                                                bool withKind2) const {
    return isSuppressedByIndex(m_suppressionIndex, diagnostic, withKind2);
}

std::vector<std::string> M_TagStore::messageTags(std::int32_t number) const {
    return expandedTags(m_messageTags.find(number), m_messageTagExpansion);
}

std::vector<std::string> M_TagStore::locationTags(const U_Location& location) const {
    if (!location.isSet()) {
        return {};
    }
    return expandedTags(m_locationTags.find(location), m_placeTagExpansion);
}

std::vector<std::string> M_TagStore::locationRangeTags(const U_Location& location) const {
    std::vector<std::string> result;
    if (!location.isSet()) {
        return result;
    }
    const U_Filename& file = location.file();
    // Widened so that line + 1 cannot overflow at the largest 32-bit line.
    const std::int64_t nextLine = static_cast<std::int64_t>(location.line()) + 1;
    const auto& entries = m_locationRangeTags.entries();
    // The lower key starts at (file, 0, 0); the loop walks the ordered entries until one passes
    // the upper key.
    for (auto entry = entries.lower_bound({U_Location::create(file, 0, 0), location});
         entry != entries.end(); ++entry) {
        // Past the upper key ((file, line + 1, 0), (file, line + 1, 0))?
        int order = compareWithPosition(entry->first.first, file, nextLine, 0);
        // Keys compare by first location, then second, so the second is looked at only when the
        // first is exactly (file, line + 1, 0).
        if (order == 0) {
            order = compareWithPosition(entry->first.second, file, nextLine, 0);
        }
        if (order > 0) {
            break;
        }
        expandTags(entry->second, m_placeTagExpansion, result);
    }
    // Sorted with std::string's less-than before returning; the other tag queries keep expansion
    // order.
    std::sort(result.begin(), result.end());
    return result;
}

std::vector<std::string> M_TagStore::fileTags(const U_Filename& file) const {
    return expandedTags(m_fileTags.find(file), m_placeTagExpansion);
}

std::vector<std::string> M_TagStore::diagnosticTags(
    const U_RefPtr<M_Diagnostic>& diagnostic) const {
    std::vector<std::string> result;
    const U_Location& location = diagnostic->location();
    // A diagnostic reported always carries no tags, matching its exemption from record
    // suppression.
    if (diagnostic->isAlwaysReported() || !location.isSet()) {
        return result;
    }
    // The message tags are computed once and met with each place list; a tag present in two place
    // lists is appended twice.
    const std::vector<std::string> messages =
        messageTags(static_cast<std::int32_t>(diagnostic->messageNumber()));
    appendIntersection(messages, locationTags(location), result);
    appendIntersection(messages, locationRangeTags(location), result);
    appendIntersection(messages, fileTags(location.file()), result);
    return result;
}
