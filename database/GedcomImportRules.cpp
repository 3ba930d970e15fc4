#include "database/GedcomImportRules.h"

#include "platform/Paths.h"
#include "sources/GedcomRecords.h"

QString TrimTrailingBlanks(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] <= QLatin1Char(' '))
        --end;
    return text.left(end);
}

bool IsImportedImageLink(const _Multimedia& link) {
    static const QStringList extensions = {".JPG", ".JPEG", ".JFIF", ".PNG", ".GIF", ".BMP"};
    const QString name = Platform::ExtractFileName(link.Plik);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // ASCII upper-casing only, as the file systems the files come from do.
    QString extension = dot < 0 ? QString() : name.mid(dot);
    for (QChar& c : extension)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return extensions.contains(extension) || link.Format == QLatin1String("image/jpeg") ||
           link.Format == QLatin1String("image/png");
}

QStringList SplitPictureReferences(const QString& text) {
    QStringList items;
    const qsizetype n = text.size();
    const auto separator = [&](qsizetype k) { return text[k] == QLatin1Char(',') || text[k] <= QLatin1Char(' '); };
    qsizetype i = 0;
    while (i < n) {
        while (i < n && separator(i))
            ++i;
        if (i >= n)
            break;
        QString item;
        if (text[i] == QLatin1Char('"')) {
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

void SplitGivenNames(const QString& givenNames, QString& first, QString& second) {
    const QString g = givenNames.trimmed();
    const qsizetype blank = g.indexOf(QLatin1Char(' '));
    if (blank < 0) {
        first = g;
        return;
    }
    first = g.left(blank).trimmed();
    second = g.mid(blank, 200).trimmed();
}

void SplitGodparents(const QString& godparents, QString& godfather, QString& godmother) {
    if (godparents.isEmpty())
        return;
    const qsizetype comma = godparents.indexOf(QLatin1Char(','));
    if (comma < 0) {
        godfather = godparents;
        return;
    }
    godfather = godparents.left(comma);
    godmother = godparents.mid(comma + 1);
}

int GedcomSexCode(const QString& sex) {
    if (sex == QLatin1String("F"))
        return 0;
    if (sex == QLatin1String("M"))
        return 1;
    return 2;
}

bool EqualAsciiUpper(const QString& a, const QString& b) {
    if (a.size() != b.size())
        return false;
    const auto upper = [](QChar c) {
        return c >= QLatin1Char('a') && c <= QLatin1Char('z') ? QChar(c.unicode() - 'a' + 'A') : c;
    };
    for (qsizetype i = 0; i < a.size(); ++i)
        if (upper(a[i]) != upper(b[i]))
            return false;
    return true;
}
