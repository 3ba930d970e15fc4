/*
 * Checks names that come from outside and cuts names made from data to a byte budget. Sizes are
 * measured on the encoded name, because one character may take several bytes, while cuts fall only
 * between whole characters. FitFileName leans on the helpers: it sets the ending aside, lets
 * leadingCharacters shorten the head and puts the two together again.
 */
#include "core/FileNames.h"

#include <QFile>
#include <algorithm>
#include <QTextBoundaryFinder>

namespace {

const QString kIdEnding = QStringLiteral(" ID ");
const QString kForbidden = QStringLiteral("\\/:*?\"<>|");

// The longest start of `text` that ends between two characters and takes
// at most `bytes` bytes.
QString leadingCharacters(const QString& text, int bytes) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    int used = 0;
    // toNextBoundary gives -1 past the last boundary, which ends the loop when the whole text
    // fits.
    for (qsizetype next = finder.toNextBoundary(); next > 0; next = finder.toNextBoundary()) {
        const int step = FileNameBytes(text.mid(end, next - end));
        if (used + step > bytes)
            break;
        used += step;
        end = next;
    }
    return text.left(end);
}

QString withoutTrailingBlanks(QString text) {
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

}  // namespace

int FileNameBytes(const QString& text) { return int(QFile::encodeName(text).size()); }

QString VersionSuffix(int version) { return QStringLiteral(" (%1)").arg(version); }

bool IsForbiddenInFileName(QChar c) { return kForbidden.contains(c) || c.category() == QChar::Other_Control; }

bool IsPlainFileName(const QString& name) {
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    return std::none_of(name.begin(), name.end(), IsForbiddenInFileName);
}

QString SanitizeFileName(const QString& text) {
    QString result = text;
    // Date texts join a year and " r." with a no-break space.
    result.replace(QChar(0x00A0), QLatin1Char(' '));
    for (QChar& c : result)
        if (IsForbiddenInFileName(c))
            c = QLatin1Char('_');
    return result;
}

QString FitFileName(const QString& name, int reservedBytes) {
    // With 10 reserved bytes, 255 - 7 - 10 leaves 238 for the name.
    const int room = MaxFileNameBytes - SaveTemporaryEndingBytes - reservedBytes;
    if (FileNameBytes(name) <= room)
        return name;
    // The last " ID " counts, so an earlier one stays in the head. At position 0 there is no head
    // to shorten, and the name is cut as a whole.
    const qsizetype at = name.lastIndexOf(kIdEnding);
    QString ending = at > 0 ? name.mid(at) : QString();
    // An ending that does not fit by itself is cut with the rest.
    if (FileNameBytes(ending) >= room)
        ending.clear();
    const QString head = ending.isEmpty() ? name : name.left(at);
    return withoutTrailingBlanks(leadingCharacters(head, room - FileNameBytes(ending))) + ending;
}
