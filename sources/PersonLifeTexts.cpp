/*
 * Builds the birth and death parts of a person's short description as plain strings. The public
 * Append functions take the text so far and return it, longer by separator, prefix and date where
 * there is something to tell, so calls can be chained and the first may start from an empty
 * string. The date comes from dateWithPlace in the form LifeDateWords picks, then heldPrefix ties
 * the prefix to it. The two death functions share appendDeath and differ only in the test that
 * counts the person as dead.
 */
#include "sources/PersonLifeTexts.h"

#include "core/BlankText.h"
#include "sources/VKOsoba.h"

namespace {
constexpr QChar kNoBreakSpace(0x00A0);

QString unbroken(QString words) { return words.replace(QLatin1Char(' '), kNoBreakSpace); }

QString dateWithPlace(const __VKData& date, const QString& place, bool withPlace, LifeDateWords words) {
    QString text = words == LifeDateWords::Unbroken ? ListDateText(date)
                   : words == LifeDateWords::Boxed  ? BoxDateText(date)
                                                    : date.ToDisplayText(false, true);
    // A place goes only after a written date, so a place without a date gives an empty text. The
    // trim takes off the blank left by an empty place.
    if (withPlace && !text.isEmpty())
        text = TrimBlanks(text + ' ' + place);
    return text;
}

// The prefix of a date held to it in the books ("* " before "od 1900 r.").
QString heldPrefix(QString prefix, const QString& date, LifeDateWords words) {
    if (words != LifeDateWords::AsShown && !date.isEmpty() && prefix.endsWith(QLatin1Char(' ')))
        prefix.back() = kNoBreakSpace;
    return prefix;
}

QString append(QString text, const QString& separator, const QString& part) {
    if (!text.isEmpty())
        text += separator;
    return text + part;
}

QString appendDeath(QString text, const VK_Osoba& person, bool deceased, const QString& separator,
                    const QString& prefix, bool withPlace, bool questionMark, LifeDateWords words) {
    if (!deceased)
        return text;
    const QString date = dateWithPlace(person.DataZg, person.MiejsceZg, withPlace, words);
    const QString shown = date.isEmpty() && questionMark ? QStringLiteral("?") : date;
    // "?" counts as a date here, so the books keep "+ ?" together. With neither date nor question
    // mark the prefix still goes in alone, whereas an undated birth needs force for that.
    return append(std::move(text), separator, heldPrefix(prefix, shown, words) + shown);
}

// The date's display text, the words of each end joined, the ends by `joint`.
QString joinedEnds(const __VKData& date, QChar joint) {
    const QString shown = date.ToDisplayText(false, true);
    const QString separator = date.IsRange() ? date.RangeSeparatorText() : QString();
    const qsizetype at = separator.isEmpty() ? -1 : shown.indexOf(separator);
    if (at < 0)
        return unbroken(shown);
    // Only the first character of the separator gives way to the joint; the rest stays with the
    // second end. With " do " as separator, "od 969 r. do 981 r." is cut into "od 969 r." and "do
    // 981 r.".
    return unbroken(shown.left(at)) + joint + unbroken(shown.mid(at + 1));
}
}  // namespace

QString ListDateText(const __VKData& date) { return joinedEnds(date, QLatin1Char(' ')); }

QString BoxDateText(const __VKData& date) { return joinedEnds(date, kRangeJoint); }

QString AppendPersonBirthText(QString text, const VK_Osoba& person, const QString& separator,
                              const QString& prefix, bool withPlace, bool force, LifeDateWords words) {
    const QString date = dateWithPlace(person.DataUr, person.MiejsceUr, withPlace, words);
    if (date.isEmpty() && !force)
        return text;
    return append(std::move(text), separator, heldPrefix(prefix, date, words) + date);
}

QString AppendPersonDeathText(QString text, const VK_Osoba& person, const QString& separator,
                              const QString& prefix, bool withPlace, bool questionMark, LifeDateWords words) {
    return appendDeath(std::move(text), person, person.IsDeceased(), separator, prefix, withPlace, questionMark,
                       words);
}

QString AppendCountedDeathText(QString text, const VK_Osoba& person, const QString& separator,
                               const QString& prefix, bool withPlace, bool questionMark, LifeDateWords words) {
    return appendDeath(std::move(text), person, person.CountsAsDeceased(), separator, prefix, withPlace,
                       questionMark, words);
}
