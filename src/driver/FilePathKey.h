#pragma once

#include <QByteArray>
#include <QString>

// The key under which the Trellan writer files a path (its file ids, its
// occurrences, its include lines): one key function for every path, the
// primary input file's included.
//
// Every byte of the path becomes the Latin-1 character of its value (so the
// bytes come back unchanged through filePathBytes, whatever the path's
// encoding) and every '\' becomes '/'. Keys order as UTF-16 text, code unit by
// code unit, which for these keys is the byte order of the paths. A null path
// gives the empty key.
QString filePathKey(const char* path);

// The path bytes of a key, as the Trellan data writes them: the inverse of
// filePathKey (apart from the '\' it turned into '/').
QByteArray filePathBytes(const QString& key);
