/*
 * Builds a relation from its six values, then checks both names and both symbols.
 */
#include "anlsrslt/P_Relation.h"

#include "util/U_Assert.h"

namespace {
const char* const kUnit = "RelationRecord";
}  // namespace

P_Relation::P_Relation(const char* object, const char* subject, std::uint32_t line,
                       P_Symbol* objectSym, P_Symbol* subjectSym, std::uint32_t flags)
    : object(object),
      subject(subject),
      objectSym(objectSym),
      subjectSym(subjectSym),
      line(line),
      flags(flags) {
    // A null ends the process through the assertion, so no relation with a missing name or symbol
    // comes back.
    U_CHECK(kUnit, 44, 0 != object && "Null string for object.");
    U_CHECK(kUnit, 45, 0 != subject && "Null string for subject.");
    U_CHECK(kUnit, 46, 0 != objectSym && "No define record for object.");
    U_CHECK(kUnit, 47, 0 != subjectSym && "No define record for subject.");
}
