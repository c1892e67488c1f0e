#pragma once

#include <string>

#include "util/U_Ref.h"

// The display name of an entity that an instantiated-from location refers to
// (see U_Location::withInstFromLoc), held by counted pointers
// (U_RefPtr<U_EntityDisplayName>). Five renderings of one entity: an entity
// parameter of a diagnostic shows the first and third, or, when the
// parameter's flag is set, the second and fourth; nothing shows the fifth.
// Each subclass decides what its renderings are; the error-file reader's own
// display name answers all five with its one text.
class U_EntityDisplayName : public U_Ref {
public:
    U_EntityDisplayName(const U_EntityDisplayName&) = delete;
    U_EntityDisplayName& operator=(const U_EntityDisplayName&) = delete;
    ~U_EntityDisplayName() override = 0;

    virtual std::string displayText1() const = 0;
    virtual std::string displayText2() const = 0;
    virtual std::string displayText3() const = 0;
    virtual std::string displayText4() const = 0;
    virtual std::string displayText5() const = 0;

protected:
    U_EntityDisplayName() = default;
};
