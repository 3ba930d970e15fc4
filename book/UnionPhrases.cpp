/*
 * Builds the Polish phrases about unions, their spouses, children and ends, from which sentences
 * are put together. Wording comes from language labels whose keys are assembled here from a prefix
 * and a number, a sex or a kind of end, so a renamed label must be changed in these keys too.
 * Phrases that open a sentence keep their capital, and those joined behind another are lowercased.
 * The functions keep no state between calls.
 */
#include "book/UnionPhrases.h"

#include "book/DatePhrases.h"
#include "book/PersonPhrases.h"
#include "book/PlacePhrase.h"
#include "core/BlankText.h"
#include "core/GenerationCountText.h"
#include "core/LangManager.h"
#include "projects/GFWachlarzProjekt.h"
#include "sources/VKOsoba.h"
#include "sources/VKRodzina.h"

namespace {

// The largest counts written in words.
constexpr int kUnionsInWords = 4;
constexpr int kChildrenInWords = 10;

// Ordinals in words up to the tenth, beyond it in digits with the ordinal
// full stop ("11.").
QString ordinal(const char* prefix, int number) {
    if (number >= 1 && number <= 10)
        return GetText(QLatin1String(prefix) + QString::number(number));
    return LangManager().FormatText(QLatin1String(prefix) + QLatin1Char('N'), number);
}

QString unionWord(bool marriage) {
    return GetText(marriage ? QStringLiteral("LABEL_ZWIAZEK_MAL") : QStringLiteral("LABEL_ZWIAZEK"));
}

// The result is only the tail of a key; UnionEndText puts a different prefix before it for
// numbered and unnumbered unions.
QString endKindKey(int kind) {
    switch (kind) {
    case 1:
        return QStringLiteral("UNIEWAZNIENIE");
    case 2:
        return QStringLiteral("ROZWOD");
    default:
        return QStringLiteral("INNE");
    }
}

// A date without a year counts as absent here, even if its day or month is filled in.
bool hasDatePhrase(const __VKData& date) { return !date.NNMark && date.First.Year != 0; }

}  // namespace

QString UnionOrdinal(int number) { return ordinal("LABEL_NUMER_", number); }
QString UnionOrdinalLocative(int number) { return ordinal("LABEL_NUMER_W_", number); }
QString UnionOrdinalGenitive(int number) { return ordinal("LABEL_NUMER_Z_", number); }

// Two unions with 11 children give false, so the union count goes into digits as well. The negated
// result fits the inDigits parameter of UnionCountText and ChildrenCountWord.
bool UnionAndChildCountsInWords(int unions, int children) {
    return unions <= kUnionsInWords && children <= kChildrenInWords;
}

QString UnionCountText(int count, bool inDigits) {
    if (count <= kUnionsInWords && !inDigits)
        return GetText(QStringLiteral("LABEL_ZWIAZKI_") + QString::number(count));
    return LangManager().FormatText(IsPolishFewForm(count) ? QStringLiteral("LABEL_ZWIAZKI_N_2_4")
                                                           : QStringLiteral("LABEL_ZWIAZKI_N"),
                                    count);
}

QString UnionHeading(const GF_WachlarzProjekt& project, bool numbered, int number, const VK_Osoba& person,
                     bool marriage) {
    const QString verb = ConcludedVerb(person).toLower();
    if (!numbered)
        return unionWord(marriage) + ' ' + verb;
    return UnionOrdinal(number) + ' ' + unionWord(marriage).toLower() + ' ' + verb;
}

QString UnionDatePlace(GF_WachlarzProjekt& project, const VK_Rodzina& family) {
    const QString date = DatePhrase(project, family.DataSlubu);
    // Without this early return the blank added before the place would make the result non-empty.
    if (date.isEmpty() && IsBlankText(family.MiejsceSlubu))
        return QString();
    QString text;
    if (!date.isEmpty())
        text += ' ' + date;
    text += ' ' + PlacePhrase(project, family.MiejsceSlubu);
    return text.replace(QLatin1String("  "), QLatin1String(" "));
}

QString ConcludedVerb(const VK_Osoba& person) {
    return BySex(person, "LABEL_ZAWARL_K", "LABEL_ZAWARL_M", "LABEL_ZAWARTO");
}

QString SpouseWord(const VK_Osoba& spouse, bool marriage) {
    // Unknown sex is settled first, because the later test treats whoever is not female as male.
    if (!SexKnown(spouse))
        return GetText(QStringLiteral("LABEL_DRUGA_STRONA"));
    if (spouse.IsFemale())
        return GetText(marriage ? QStringLiteral("LABEL_MALZONKA") : QStringLiteral("LABEL_PARTNERKA"));
    return GetText(marriage ? QStringLiteral("LABEL_MALZONEK") : QStringLiteral("LABEL_PARTNER"));
}

QString ChildrenCountWord(int count, const QString& prefix, bool inDigits) {
    if (count >= 1 && count <= kChildrenInWords && !inDigits)
        return prefix + GetText(QStringLiteral("LABEL_") + QString::number(count) + QStringLiteral("_DZIECKO"));
    if (count == 1)
        return prefix + QStringLiteral("1 ") + GetText(QStringLiteral("LABEL_DZIECKO"));
    const QString children = GetText(QStringLiteral("LABEL_DZIECI"));
    if (count > 1)
        return prefix + QString::number(count) + ' ' + children;
    // Zero and negative counts end here, so a missing count reads as unknown, not as childless.
    return prefix + QStringLiteral("? ") + children;
}

QString UnionEndText(GF_WachlarzProjekt& project, const VK_Rodzina& family, bool numbered, int number) {
    const bool marriage = family.Typ == 1;
    QString text;
    if (numbered)
        text = UnionOrdinal(number) + ' ' + unionWord(marriage).toLower() + ' ' +
               GetText(QStringLiteral("LABEL_ZWIAZEK_MULTI_KONIEC_") + endKindKey(family.Koniec));
    else
        text = GetText(QStringLiteral("LABEL_ZWIAZEK_KONIEC_") + endKindKey(family.Koniec));
    // The kind of end is stated in either case; its date and place follow only when the family has
    // an end.
    if (FamilyHasEnd(family)) {
        if (hasDatePhrase(family.DataKonca))
            text += ' ' + DatePhrase(project, family.DataKonca);
        text += ' ' + PlacePhrase(project, family.MiejsceKonca);
    }
    return text + '.';
}
