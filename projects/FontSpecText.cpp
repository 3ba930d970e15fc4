#include "projects/FontSpecText.h"

#include <QStringList>

#include "core/BlankText.h"
#include "core/LangManager.h"
#include "platform/Fonts.h"
#include "projects/FieldLimits.h"

namespace {

// The integer at the start of a text as the C library reads it: blanks,
// an optional sign, digits; 0 when there are none.
int leadingInteger(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    long long value = 0;
    while (i < text.size() && text[i] >= u'0' && text[i] <= u'9' && value < 1000000000)
        value = value * 10 + (text[i++].unicode() - u'0');
    return int(negative ? -value : value);
}

// The size a publication draws a spec without one in.
constexpr int kDrawnDefaultSize = 10;

// The digits at the start of a size part as a publication reads them: 0
// for none, more than the font chooser offers (any int too) its largest.
int drawnSize(const QString& size) {
    qsizetype digits = 0;
    while (digits < size.size() && size.at(digits) >= u'0' && size.at(digits) <= u'9')
        ++digits;
    if (digits == 0)
        return 0;
    bool ok = false;
    const int points = size.left(digits).toInt(&ok);
    return !ok || points > FieldLimits::MostFontSize ? FieldLimits::MostFontSize : points;
}

// Each style on exactly when the whole spec holds its word.
void readStyles(const QString& spec, FontSpecParts& parts) {
    // A language without the word never matches (an empty word would).
    const auto has = [&spec](const QString& word) { return !word.isEmpty() && spec.contains(word); };
    parts.Pogrubienie = has(GetText(QStringLiteral("BOLD")));
    parts.Pochylenie = has(GetText(QStringLiteral("ITALIC")));
    parts.Podkreslenie = has(GetText(QStringLiteral("UNDERLINE")));
}

QString styleWords(const FontSpecParts& parts) {
    QString text;
    if (parts.Pogrubienie)
        text += ", " + GetText(QStringLiteral("BOLD"));
    if (parts.Pochylenie)
        text += ", " + GetText(QStringLiteral("ITALIC"));
    if (parts.Podkreslenie)
        text += ", " + GetText(QStringLiteral("UNDERLINE"));
    return text;
}

}  // namespace

void ReadFontSpec(const QString& spec, FontSpecParts& parts) {
    const QStringList pieces = spec.split(',');
    parts.Nazwa = spec.isEmpty() ? QString() : pieces.at(0).trimmed();
    if (pieces.size() < 2)
        return;
    const QString size = pieces.at(1).trimmed();
    if (size.contains(QLatin1String("pt")))
        parts.Rozmiar = QString::number(leadingInteger(size));
    readStyles(spec, parts);
}

FontSpecParts DrawnFontSpec(const QString& spec) {
    FontSpecParts parts;
    parts.Nazwa = Fonts::TextFace();
    parts.Rozmiar = QString::number(kDrawnDefaultSize);
    if (spec.isEmpty())
        return parts;
    const QStringList pieces = spec.split(',');
    parts.Nazwa = TrimBlanks(pieces.at(0));
    if (pieces.size() < 2)
        return parts;
    const QString size = TrimBlanks(pieces.at(1));
    if (size.contains(QLatin1String("pt")))
        if (const int points = drawnSize(size); points > 0)
            parts.Rozmiar = QString::number(points);
    readStyles(spec, parts);
    return parts;
}

QString WriteFontSpec(const FontSpecParts& parts, bool withSize) {
    QString text = parts.Nazwa;
    if (withSize)
        text += ", " + parts.Rozmiar + "pt";
    return text + styleWords(parts);
}

QString BoundedFontSpec(const QString& spec) {
    const qsizetype comma = spec.indexOf(QLatin1Char(','));
    if (comma < 0)
        return spec;
    const qsizetype end = spec.indexOf(QLatin1Char(','), comma + 1);
    const QString sizePart = spec.mid(comma + 1, end < 0 ? -1 : end - comma - 1);
    if (!sizePart.contains(QLatin1String("pt")))
        return spec;
    qsizetype first = comma + 1;
    while (first < spec.size() && spec[first].isSpace())
        ++first;
    qsizetype last = first;
    while (last < spec.size() && spec[last] >= u'0' && spec[last] <= u'9')
        ++last;
    // Sizes of 0 or none at all stand for the default size; only what lies
    // above the range is brought down (digits beyond any size included).
    const QStringView digits = QStringView(spec).mid(first, last - first);
    if (digits.isEmpty() || (digits.size() <= 9 && digits.toInt() <= FieldLimits::MostFontSize))
        return spec;
    return spec.left(first) + QString::number(FieldLimits::MostFontSize) + spec.mid(last);
}
