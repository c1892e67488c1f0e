/*
 * Supplies the display name that createObjectDisplayName returns: a private U_EntityDisplayName
 * subclass that stores one text and returns it for renderings 1 to 5, the last four by delegating
 * to displayText1.
 */
#include "messages/ObjectDisplayName.h"

namespace {

// One text for every rendering: the later renderings ask the first.
class ObjectDisplayName : public U_EntityDisplayName {
public:
    explicit ObjectDisplayName(const std::string& text) : m_text(text) {}

    std::string displayText1() const override { return m_text; }
    std::string displayText2() const override { return displayText1(); }
    std::string displayText3() const override { return displayText1(); }
    std::string displayText4() const override { return displayText1(); }
    std::string displayText5() const override { return displayText1(); }

private:
    std::string m_text;
};

}  // namespace

U_RefPtr<U_EntityDisplayName> createObjectDisplayName(const std::string& text) {
    return new ObjectDisplayName(text);
}
