/*
 * Turns a comma text into items and the items into integers. ParseIdList splits first, then sorts
 * and drops repeats if asked, and converts last, so ordering and repeats are judged on the text
 * and not on the number. An empty text has no items and counts as a valid, empty list.
 */
#include "database/IdList.h"

#include <QStringList>
#include <algorithm>

#include "core/TextConversion.h"

namespace {

bool isSpaceOrControl(QChar c) { return c.unicode() >= 1 && c.unicode() <= 32; }

}  // namespace

QStringList SplitCommaText(const QString& text) {
    QStringList items;
    const int n = text.size();
    int p = 0;
    while (p < n && isSpaceOrControl(text[p]))
        ++p;
    while (p < n) {
        QString item;
        if (text[p] == '"') {
            ++p;
            // A quoted item whose closing quote is missing runs to the end of the text.
            while (p < n) {
                if (text[p] == '"') {
                    if (p + 1 < n && text[p + 1] == '"') {
                        item += '"';
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                item += text[p++];
            }
        } else {
            const int start = p;
            while (p < n && text[p].unicode() > 32 && text[p] != ',')
                ++p;
            item = text.mid(start, p - start);
        }
        items << item;
        while (p < n && isSpaceOrControl(text[p]))
            ++p;
        // The comma is taken together with the blanks after it, so "1, 2" gives two items and
        // "1,,2" gives an empty one in between. The extra empty item needs the comma to be the
        // very last character: "1," gives two items, "1, " only one.
        if (p < n && text[p] == ',') {
            if (p + 1 == n)
                items << QString();
            do
                ++p;
            while (p < n && isSpaceOrControl(text[p]));
        }
    }
    return items;
}

namespace {

// A sorted list keeps one copy of items that compare equal.
QStringList sortedUnique(const QStringList& items) {
    QStringList out;
    for (const QString& item : items) {
        const QString key = item.toLower();
        // Only the list side is lower-cased here, because the key already is.
        auto less = [](const QString& a, const QString& b) { return a.toLower().localeAwareCompare(b) < 0; };
        // The list stays sorted after each insertion, so an equal item can only be at this
        // position. The spelling met first is the one kept.
        auto pos = std::lower_bound(out.begin(), out.end(), key, less);
        if (pos != out.end() && pos->toLower().localeAwareCompare(key) == 0)
            continue;
        out.insert(pos, item);
    }
    return out;
}

}  // namespace

bool ParseIdList(const QString& text, std::vector<int>& ids, bool sorted) {
    ids.clear();
    QStringList items = SplitCommaText(text);
    if (sorted)
        items = sortedUnique(items);
    for (const QString& item : items) {
        int value = 0;
        if (!TryStrToInt(item, value))
            return false;
        ids.push_back(value);
    }
    return true;
}

QString IntToStrOrText(int value, int bound, const QString& fallback) {
    return value > bound ? QString::number(value) : fallback;
}
