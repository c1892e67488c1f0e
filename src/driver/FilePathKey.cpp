/*
 * Turns path bytes into Latin-1 keys with every backslash made a slash, and turns keys back into
 * bytes with toLatin1.
 */
#include "driver/FilePathKey.h"

QString filePathKey(const char* path) {
    if (path == nullptr) {
        return QString();
    }
    QString key = QString::fromLatin1(path);
    key.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return key;
}

QByteArray filePathBytes(const QString& key) {
    return key.toLatin1();
}
