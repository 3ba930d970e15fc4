/*
 * Folds a to z to capitals one UTF-16 unit at a time; the comparison folds as it goes and builds
 * no upper-case copies.
 */
#include "core/AsciiCase.h"

namespace {
QChar upper(QChar c) { return c >= QLatin1Char('a') && c <= QLatin1Char('z') ? QChar(c.unicode() - 'a' + 'A') : c; }
}  // namespace

QString AsciiUpper(QString text) {
    for (QChar& c : text)
        c = upper(c);
    return text;
}

bool EqualAsciiUpper(const QString& a, const QString& b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (upper(a[i]) != upper(b[i]))
            return false;
    return true;
}
