/*
 * Splits a text into items in one pass from left to right, where each round skips separators, then
 * reads either a quoted or a bare item and keeps it if not empty.
 */
#include "sources/GedcomPictureList.h"

QStringList SplitPictureReferences(const QString& text) {
    QStringList items;
    const qsizetype n = text.size();
    // Everything up to the blank counts as one, so tabs and line ends separate items too.
    const auto separator = [&](qsizetype k) { return text[k] == QLatin1Char(',') || text[k] <= QLatin1Char(' '); };
    qsizetype i = 0;
    while (i < n) {
        while (i < n && separator(i))
            ++i;
        if (i >= n)
            break;
        QString item;
        if (text[i] == QLatin1Char('"')) {
            // Separators lose their meaning in here: "a, ""b""" gives the one item a, "b". Without
            // a closing quote the item runs to the end of the text.
            for (++i; i < n; ++i) {
                if (text[i] != QLatin1Char('"')) {
                    item += text[i];
                } else if (i + 1 < n && text[i + 1] == QLatin1Char('"')) {
                    item += QLatin1Char('"');
                    ++i;
                } else {
                    ++i;
                    break;
                }
            }
        } else {
            const qsizetype start = i;
            while (i < n && !separator(i))
                ++i;
            item = text.mid(start, i - start);
        }
        if (!item.isEmpty())
            items << item;
    }
    return items;
}
