/*
 * Cleans and joins the book's prose as plain strings, without parsing the markup. The functions
 * share no state and can be called in any order; the two clean-ups first test whether there is
 * anything to remove and otherwise return the text as it came.
 */
#include "book/ProseText.h"

#include <array>

QString StripProseMarks(const QString& text) {
    static const std::array<QString, 6> marks = {QStringLiteral("<b>"),   QStringLiteral("</b>"),
                                                 QStringLiteral("<sup>"), QStringLiteral("</sup>"),
                                                 QStringLiteral("<hr>"),  QStringLiteral("$%$")};
    // Each mark contains "<" or "$", so a text with neither cannot hold one.
    if (!text.contains(QLatin1Char('<')) && !text.contains(QLatin1Char('$')))
        return text;
    QString out = text;
    // Removing one mark can join the pieces of another ("<<b>b>"): repeat
    // until none is left.
    for (bool changed = true; changed;) {
        changed = false;
        for (const QString& mark : marks) {
            const qsizetype before = out.size();
            out.remove(mark, Qt::CaseInsensitive);
            changed = changed || out.size() != before;
        }
    }
    return out;
}

QString AfterName(const QString& name, const QString& rest) {
    if (!rest.startsWith(QLatin1Char('.')))
        return name + rest;
    // The view only looks past the closing marks; the result keeps them: "<b>Jr.</b>" and ". X"
    // give "<b>Jr.</b> X".
    QStringView shown(name);
    while (shown.endsWith(QLatin1String("</b>"), Qt::CaseInsensitive))
        shown.chop(4);
    return shown.endsWith(QLatin1Char('.')) ? name + rest.mid(1) : name + rest;
}

QString TidyBlanksBeforeStops(const QString& text) {
    // Most texts are clean already: hand them back without a copy.
    bool clean = true;
    for (qsizetype i = 1; i < text.size() && clean; ++i)
        clean = text.at(i - 1) != QLatin1Char(' ') ||
                (text.at(i) != QLatin1Char(',') && text.at(i) != QLatin1Char('.'));
    if (clean)
        return text;
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char(' ')) {
            out += c;
            continue;
        }
        qsizetype j = i;
        while (j < n && text.at(j) == QLatin1Char(' '))
            ++j;
        const bool beforeStop = j < n && (text.at(j) == QLatin1Char(',') || text.at(j) == QLatin1Char('.'));
        // Blanks that end the text have j == n and are kept, like those between words.
        if (!beforeStop) {
            out += text.mid(i, j - i);
        } else if (text.at(j) == QLatin1Char('.') && out.endsWith(QLatin1Char('.'))) {
            ++j;  // the blank stood between two full stops: keep one
        }
        // The loop's ++i then lands on j, the first character not yet handled, so a comma is
        // copied next.
        i = j - 1;
    }
    return out;
}
