#include "book/Introductions.h"

#include <algorithm>

#include "book/BookSentences.h"
#include "book/GFWachlarzDraw.h"
#include "book/NumberLines.h"
#include "book/PersonPhrases.h"
#include "book/ProseText.h"
#include "core/GenerationCountText.h"
#include "core/Globals.h"
#include "core/LangManager.h"
#include "projects/GFWachlarzProjekt.h"
#include "projects/IntToRoman.h"
#include "sources/VK_Baza.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kParagraph = QStringLiteral("\r\n\r\n");
constexpr QChar kNoBreakSpace(0x00A0);

QString text(const char* key) { return GetText(QLatin1String(key)); }

// The marks of the shared sentences have no place in plain text.
QString cleanUp(QString s) {
    for (const char* mark : {"<sup>", "</sup>", "<b>", "</b>", "<hr>"})
        s.remove(QLatin1String(mark));
    s.replace(QLatin1String(". ."), QLatin1String("."));
    return s;
}

// "Jego rodzicami byli F i M", "Jego ojcem był F, a matką jest M" or
// "Jego rodzicami są F i M", without the full stop.
// Without a pronoun (a person of unknown sex) the sentence opens with
// "Rodzicami".
QString parentsSentence(const QString& pronoun, const VK_Osoba& father, const VK_Osoba& mother, BookSentences& s,
                        const QString& nbsp) {
    const auto lead = [&](const char* key) {
        return pronoun.isEmpty() ? SentenceOpening(text(key)) : pronoun + ' ' + text(key);
    };
    const int deceased = int(father.CountsAsDeceased()) + int(mother.CountsAsDeceased());
    if (deceased == 1)
        return lead("LABEL_OPIS_OJCEM") + ' ' + WasOrIsVerb(father, false) + ' ' + s.Name(father) +
               QStringLiteral(", ") + text("LABEL_OPIS_A_MATKA") + ' ' + WasOrIsVerb(mother, false, true) + ' ' +
               s.Name(mother);
    return lead(deceased == 2 ? "LABEL_OPIS_RODZICAMI_BYLI" : "LABEL_OPIS_RODZICAMI_SA") + ' ' + s.Name(father) + ' ' +
           text("LABEL_SPOJNIK_I") + nbsp + s.Name(mother);
}

// The person's name and what the book knows of his life, after `lead`,
// with one full stop at the end, also after a name that ends with one.
QString nameAndLife(BookSentences& s, GF_WachlarzProjekt& p, const VK_Osoba& person,
                    const QString& lead = QStringLiteral(" ")) {
    return AfterName(s.Name(person), LifeSummary(p, person, lead, QStringLiteral(".")));
}

// The share of part in total in whole percent, rounded; a part that is
// neither none nor all never reads as 0 or 100.
int roundedPercent(int part, int total) {
    const int percent = int((qint64(part) * 200 + total) / (qint64(total) * 2));
    return part > 0 && part < total ? std::clamp(percent, 1, 99) : percent;
}

// What the introduction says of the sexes of `total` descendants, `women`
// women and `men` men among them (persons of unknown sex are neither):
// ", wyłącznie płci męskiej", ", w tym 2 są płci żeńskiej, co stanowi 29
// procent ogólnej ich liczby", " płci żeńskiej" for a single descendant;
// nothing when no sex is known.
QString sexesClause(int total, int women, int men, const QString& nbsp) {
    if (total == 1)
        return women == 1 ? ' ' + text("LABEL_POTOMKA_PLCI_ZENSKIEJ")
               : men == 1 ? ' ' + text("LABEL_POTOMKA_PLCI_MESKIEJ")
                          : QString();
    if (women == total)
        return QStringLiteral(", ") + text("LABEL_POTOMKOW_PLCI_ZENSKIEJ_ALL");
    if (men == total)
        return QStringLiteral(", ") + text("LABEL_POTOMKOW_PLCI_MESKIEJ_ALL");
    // Only what is known: the women when there are any, else the men.
    const int n = women > 0 ? women : men;
    if (n == 0)
        return QString();
    const QString sex = QLatin1String(women > 0 ? "ZENSKIEJ" : "MESKIEJ");
    const QString among = QStringLiteral(", ") + text("LABEL_SPOJNIK_W_TYM") + nbsp;
    const int percent = roundedPercent(n, total);
    if (n == 1)
        return among + LangManager().FormatText(QStringLiteral("LABEL_POTOMKOW_PLCI_") + sex + QStringLiteral("_1"),
                                                percent);
    const QString form = IsPolishFewForm(n) ? QStringLiteral("_N_2_4") : QStringLiteral("_N");
    return among + LangManager().FormatText(QStringLiteral("LABEL_POTOMKOW_PLCI_") + sex + form, n, percent);
}

const VK_Osoba* entryAt(const OV_Tree& tree, int position) {
    return position >= 0 && position < tree.GetPersonCount() ? &tree.GetPerson(position) : nullptr;
}

}  // namespace

QString IntroductionText(GF_WachlarzDraw& e, const VK_Osoba* probant, bool severalProbants, bool withUnions) {
    if (!probant || probant->ID == -1)
        return QString();
    if (IsEditionQJ())
        return DescendantsIntroductionText(e, probant);
    GF_WachlarzProjekt& p = *e.Project;
    const OV_Tree& tree = p.UkladStron;
    const GenerationStatistics& stats = tree.Statystyki;
    const VK_Baza& model = GenealogyModel();
    BookSentences s(e, model, &tree.Osoby, true);
    IntroductionScope introduction(e);
    const QString& nbsp = p.TwardaSpacja;

    const std::vector<int>& ids = p.RodzenstwoProbanta;
    const bool several = severalProbants && ids.size() > 1;
    QString t;
    if (!several) {
        t = AfterName(text("LABEL_OPIS_PROBANTEM_JEST") + ' ' + s.Name(*probant), QStringLiteral("."));
        t += kParagraph + nameAndLife(s, p, *probant);
        if (withUnions)
            t += s.UnionsText(*probant, true, true);
        t += kCrLf;
    } else {
        const int n = int(ids.size());
        t = LangManager().FormatText(
                QLatin1String(IsPolishFewForm(n) ? "LABEL_OPIS_PROBANTAMI_SA" : "LABEL_OPIS_PROBANTAMI_SA_WIECEJ_NIZ_4"),
                n) +
            kCrLf;
        for (int i = 0; i < n; ++i) {
            // Numbers stay those of the list, also past a person not found.
            const VK_Osoba* person = model.FindPerson(ids[size_t(i)]);
            if (!person)
                continue;
            t += kCrLf + QString::number(i + 1) + QStringLiteral(") ") + s.Name(*person);
            t += kCrLf + nameAndLife(s, p, *person);
            if (withUnions)
                t += s.UnionsText(*person, true, false);
            t += kCrLf;
        }
    }

    const QString pronoun = several ? text("LABEL_ICH") : PossessivePronoun(*probant);
    const AncestorNumber number = probant->ExactNumber() ? probant->ExactNumber() : AncestorNumber(1);
    const VK_Osoba* father = tree.FindPersonByNumber(number.Father());
    const VK_Osoba* mother = tree.FindPersonByNumber(number.Mother());
    if (father && mother) {
        t += kCrLf + AfterName(parentsSentence(pronoun, *father, *mother, s, nbsp), QStringLiteral("."));
        if (father->ID != -1)
            t += kCrLf + text("LABEL_OPIS_OJCIEC") + QStringLiteral(": ") + nameAndLife(s, p, *father);
        if (mother->ID != -1)
            t += kCrLf + text("LABEL_OPIS_MATKA") + QStringLiteral(": ") + nameAndLife(s, p, *mother);
    }

    // The possible ancestors are told exactly, however deep the book: a
    // count of five digits or more in groups of three, so that a narrow
    // page wraps it between its groups, never between two digits.
    const int G = std::max(stats.Generations, 1);
    QString possible = PossibleAncestorsText(G);
    if (possible.size() > 4)
        possible = GroupedDigits(possible, QLatin1Char(' '));
    t += kParagraph + text("LABEL_OPIS_KSIEGA_OBEJMUJE") + ' ' + GenerationCountText(G) + ' ' +
         text("LABEL_SPOJNIK_I") + nbsp + text("LABEL_OPIS_ZAWIERA_INFO") + ' ' + QString::number(stats.FoundPersons) +
         ' ' + text(stats.FoundPersons == 1 ? "LABEL_OPIS_PRZODKU" : "LABEL_OPIS_PRZODKACH") + ' ' +
         text("LABEL_SPOJNIK_Z") + ' ' + possible + ' ' + text("LABEL_OPIS_MOZLIWYCH_DO_ODNALEZIENIA");

    if (const VK_Osoba* oldest = entryAt(tree, stats.OldestPerson))
        t += kParagraph + text("LABEL_OPIS_NAJSTARSZYM_PRZODKIEM_JEST") + ' ' +
             nameAndLife(s, p, *oldest, RelativeClauseLead(*oldest));
    t += kParagraph + text("LABEL_OPIS_ZAPROSZENIE_DO_CZYTANIA");
    return cleanUp(t);
}

QString DescendantsIntroductionText(GF_WachlarzDraw& e, const VK_Osoba* probant) {
    if (!probant || probant->ID == -1)
        return QString();
    GF_WachlarzProjekt& p = *e.Project;
    const OV_Tree& tree = p.UkladStron;
    const GenerationStatistics& stats = tree.Statystyki;
    const VK_Baza& model = GenealogyModel();
    BookSentences s(e, model, &tree.Osoby, false);
    const QString& nbsp = p.TwardaSpacja;

    const VK_Rodzina* family = nullptr;
    const VK_Osoba* spouse = nullptr;
    if (p.ProbanKsiegaMalzenska && probant->GetUnionCount() > 0) {
        family = model.FindFamily(p.WybranyZwiazekID);
        if (family)
            spouse = model.FindPerson(family->GetPartnerId(probant->ID));
    }
    QString t;
    {
        IntroductionScope introduction(e);
        if (spouse) {
            t = AfterName(text("LABEL_OPIS_PROBANTEM_QJ_JEST_MULTI") + ' ' + s.Name(*probant) + ' ' +
                                text("LABEL_SPOJNIK_I") + ' ' + s.Name(*spouse), QStringLiteral("."));
            t += kParagraph + nameAndLife(s, p, *probant);
            t += kCrLf + nameAndLife(s, p, *spouse);
            t += kCrLf + s.CoupleSentence(*probant, *spouse, family);
        } else {
            t = AfterName(text("LABEL_OPIS_PROBANTEM_QJ_JEST") + ' ' + s.Name(*probant), QStringLiteral("."));
            t += kParagraph + nameAndLife(s, p, *probant);
            const QString unions = s.UnionsText(*probant, false, false);
            if (!unions.isEmpty())
                t += kParagraph + unions;
        }
    }

    const int total = stats.CountedPersons;
    if (total > 0) {
        t += kParagraph + text("LABEL_OPIS_KSIEGA_OBEJMUJE") + ' ' + GenerationCountText(std::max(stats.Generations, 1)) +
             ' ' + text("LABEL_SPOJNIK_I") + nbsp + text("LABEL_OPIS_ZAWIERA_INFO") + ' ' + QString::number(total) +
             ' ' + text(total > 1 ? "LABEL_OPIS_POTOMKACH" : "LABEL_OPIS_POTOMKACH_JEDEN") +
             sexesClause(total, stats.CountedWomen, stats.CountedMen, nbsp) + '.';
    }

    const int g = stats.LargestGeneration;
    if (g >= 1 && size_t(g) < stats.PersonsPerGeneration.size() && stats.PersonsPerGeneration[size_t(g)] > 1) {
        const int n = stats.PersonsPerGeneration[size_t(g)];
        t += kParagraph + LangManager().FormatText(QLatin1String(IsPolishFewForm(n) ? "LABEL_POTOMKOW_POKOLENIE_MAX_OSOBY"
                                                                                   : "LABEL_POTOMKOW_POKOLENIE_MAX_OSOB"),
                                                   IntToRoman(g, true), n);
    }

    if (const VK_Osoba* youngest = entryAt(tree, stats.YoungestPerson)) {
        t += kParagraph + text("LABEL_OPIS_NAJMLODSZYM_POTOMKIEM_JEST") + ' ' +
             nameAndLife(s, p, *youngest, RelativeClauseLead(*youngest));
        const VK_Osoba* father = youngest->Ojciec != -1 ? model.FindPerson(youngest->Ojciec) : nullptr;
        const VK_Osoba* mother = youngest->Matka != -1 ? model.FindPerson(youngest->Matka) : nullptr;
        if (father && mother)
            t += ' ' + AfterName(parentsSentence(PossessivePronoun(*youngest), *father, *mother, s, nbsp),
                                 QStringLiteral("."));
    }
    t += kParagraph + text("LABEL_OPIS_ZAPROSZENIE_DO_CZYTANIA");
    return cleanUp(t);
}

QString IntroductionNoBreakSpaces(const QString& text) {
    QString out = text;
    const qsizetype n = out.size();
    for (qsizetype i = 0; i + 1 < n; ++i) {
        const QChar c = out[i].toLower();
        if ((c != 'i' && c != 'w' && c != 'z') || out[i + 1] != QLatin1Char(' '))
            continue;
        // Only a word of its own: "i" after a blank or at the start, not the
        // end of "Kowalski".
        if (i > 0 && out[i - 1].isLetterOrNumber())
            continue;
        out[i + 1] = kNoBreakSpace;
    }
    return out;
}
