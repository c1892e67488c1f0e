#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "messages/M_Diagnostic.h"
#include "messages/M_KeyTagCont.h"
#include "messages/M_SuppressionIndex.h"
#include "messages/M_SuppressionRecord.h"
#include "util/U_Filename.h"
#include "util/U_Location.h"
#include "util/U_Ref.h"
#include "util/U_String.h"

// The per-error-file bundle that the error-file step builds before it posts
// the diagnostics of one error file and destroys afterwards: the suppression
// index of the file's suppression records, and tag containers that attach
// tag texts to message numbers, locations, location ranges and files. The
// tag containers are constructed empty and nothing in this system fills them,
// so every tag query answers an empty list; the queries keep their behaviour
// fixed should entries be present. Not copyable.
class M_TagStore {
public:
    M_TagStore() = default;
    M_TagStore(const M_TagStore&) = delete;
    M_TagStore& operator=(const M_TagStore&) = delete;

    // Adds each record of [first, last) of kind 1, and of kind 2 when
    // withKind2 is true, to the suppression index, in order; other records
    // are skipped. The iterators yield U_RefPtr<M_SuppressionRecord>.
    template <class Iterator>
    void addSuppressionRecords(Iterator first, Iterator last, bool withKind2) {
        for (; first != last; ++first) {
            const U_RefPtr<M_SuppressionRecord>& record = *first;
            if (record->kind() == 1 || (record->kind() == 2 && withKind2)) {
                addSuppressionRecordToIndex(m_suppressionIndex, record);
            }
        }
    }

    // False for a diagnostic reported always; otherwise whether a record of
    // the index covers it (isSuppressedByAnyKind).
    bool isSuppressedByRecord(const U_RefPtr<M_Diagnostic>& diagnostic) const;
    // The same for kind-1, respectively kind-2, records alone.
    bool isSuppressedByKind1Record(const U_RefPtr<M_Diagnostic>& diagnostic) const;
    bool isSuppressedByKind2Record(const U_RefPtr<M_Diagnostic>& diagnostic) const;
    // Every record that covers the diagnostic, kind-2 records only when
    // withKind2 is true, reported always or not (isSuppressedByIndex).
    M_SuppressionRecordSet isSuppressed(const U_RefPtr<M_Diagnostic>& diagnostic,
                                        bool withKind2) const;

    // The tag queries. Each expands the tags it finds through the expansion
    // container of its kind: a tag that is a key there gives that key's texts
    // in order, any other tag gives nothing; the result keeps duplicates.

    // The expanded tags of number (message expansion).
    std::vector<std::string> messageTags(std::int32_t number) const;
    // The expanded tags of the location's own entry (place expansion);
    // empty for an unset location.
    std::vector<std::string> locationTags(const U_Location& location) const;
    // The expanded tags of the location ranges whose first location lies in
    // the location's file from line 0, column 0 up to the next line (a first
    // location at exactly (file, 0, 0) counts only when its second location
    // is not before the location; one at exactly (file, line + 1, 0) only
    // when its second location is not after that), in byte-wise text order.
    // Empty for an unset location.
    std::vector<std::string> locationRangeTags(const U_Location& location) const;
    // The expanded tags of file (place expansion).
    std::vector<std::string> fileTags(const U_Filename& file) const;
    // The tags the diagnostic carries: none when it is reported always or has
    // no location; else its message tags met with its location tags, then
    // with its location-range tags, then with its file tags, each meeting one
    // merge pass over the two lists as they are.
    std::vector<std::string> diagnosticTags(const U_RefPtr<M_Diagnostic>& diagnostic) const;

private:
    friend class M_TagStoreTestAccess;

    M_KeyTagCont<U_String> m_messageTagExpansion;
    M_KeyTagCont<U_String> m_placeTagExpansion;
    M_MessageTagCont m_messageTags;
    M_LocationTagCont m_locationTags;
    M_LocationRangeTagCont m_locationRangeTags;
    M_FilenameTagCont m_fileTags;
    M_SuppressionIndex m_suppressionIndex;
};
