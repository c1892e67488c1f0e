#include "driver/TokenizedNameText.h"

QString tokenizedNameToQString(std::string_view name) {
    static constexpr char16_t kPlain[] = {u'<', u'>', u'(', u')', u','};
    QString text = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    for (QChar& character : text) {
        char16_t value = character.unicode();
        if (static_cast<char16_t>(value - 0x8C) < 5u) {
            character = QChar(kPlain[value - 0x8C]);
        }
    }
    return text;
}
