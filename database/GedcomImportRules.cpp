/*
 * Text helpers that work only on their arguments. The two splitters write through reference
 * parameters and leave an output as it was when the text has no part for it, so a caller should
 * pass in empty or default texts.
 */
#include "database/GedcomImportRules.h"

#include "core/AsciiCase.h"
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
    // The extension keeps its dot: "a.jpg" gives ".JPG". A name without a dot gives an empty text,
    // which is not in the list, so Format decides.
    const QString extension = AsciiUpper(dot < 0 ? QString() : name.mid(dot));
    return extensions.contains(extension) || link.Format == QLatin1String("image/jpeg") ||
           link.Format == QLatin1String("image/png");
}

void SplitGivenNames(const QString& givenNames, QString& first, QString& second) {
    const QString g = givenNames.trimmed();
    const qsizetype blank = g.indexOf(QLatin1Char(' '));
    if (blank < 0) {
        first = g;
        return;
    }
    first = g.left(blank).trimmed();
    // Counted from the blank itself, so that blank uses up one of the 200 characters. "Anna Maria
    // Ewa" gives "Anna" and "Maria Ewa".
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
    // Only the first comma splits: "Jan,Anna,Ewa" leaves "Anna,Ewa" here.
    godmother = godparents.mid(comma + 1);
}

int GedcomSexCode(const QString& sex) {
    if (sex == QLatin1String("F"))
        return 0;
    if (sex == QLatin1String("M"))
        return 1;
    return 2;
}

