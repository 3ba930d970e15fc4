/*
 * Chooses the persons the picker lists and writes the texts it shows for them. The search text is
 * split into words, each word becomes an upper-case wildcard pattern, and a person is listed when
 * it passes the check boxes and each pattern matches one of its texts. SelectPickerPersons runs
 * this over the model and returns positions, not persons, so its result holds only while the model
 * keeps its order. The row and preview functions then turn a single person into display texts.
 */
#include "sources/PersonPickerFilter.h"

#include <algorithm>

#include "platform/WildcardMatch.h"
#include "sources/PersonLifeTexts.h"
#include "sources/VK_Baza.h"

QStringList PersonSearchWords(const QString& searchText) {
    // The list control's delimited-text reading with a strict blank
    // delimiter: a trailing blank still ends one more (empty) word.
    QStringList words;
    const qsizetype n = searchText.size();
    qsizetype i = 0;
    while (i < n) {
        QString word;
        // A quote opens a quoted word only as the word's first character; further inside an
        // unquoted word it is an ordinary character, and a blank after it still splits.
        if (searchText[i] == u'"') {
            ++i;
            while (i < n) {
                if (searchText[i] == u'"') {
                    // Two quotes in a row inside a quoted word stand for one quote, a single one
                    // ends the word. Without a closing quote the word runs to the end of the text.
                    if (i + 1 < n && searchText[i + 1] == u'"') {
                        word += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                word += searchText[i++];
            }
        } else {
            const qsizetype start = i;
            while (i < n && searchText[i] != u' ')
                ++i;
            word = searchText.mid(start, i - start);
        }
        words << word;
        // One blank is consumed per word, so two blanks between a and b give a, an empty word and
        // b. When no blank follows a closing quote, the next character simply starts a new word.
        if (i < n && searchText[i] == u' ') {
            ++i;
            if (i == n)
                words << QString();
        }
    }
    return words;
}

QStringList PersonSearchPatterns(const QString& searchText) {
    const QStringList words = PersonSearchWords(searchText);
    QStringList patterns;
    patterns.reserve(words.size());
    // An empty word becomes "**", which asks nothing of the person, so a blank typed at the end
    // does not narrow the list.
    for (const QString& word : words)
        patterns << u'*' + word.toUpper() + u'*';
    return patterns;
}

namespace {
QStringList searchedTexts(const VK_Osoba& person) {
    QStringList texts;
    if (!person.Nazwisko.isEmpty())
        texts << person.Nazwisko.toUpper();
    if (!person.Imie.isEmpty())
        texts << person.Imie.toUpper();
    if (!person.Sufiks.isEmpty())
        texts << person.Sufiks.toUpper();
    // Added for every person, so the list is never empty and "**" has a text to match. The
    // reference keeps its "@" signs here; the asterisks of the pattern cover them, so "*I1*"
    // matches "@I1@" but also "@I10@".
    texts << (person.GedcomId.isEmpty() ? QString::number(person.ID) : person.GedcomId.toUpper());
    if (!person.Rodowe.isEmpty())
        texts << person.Rodowe.toUpper();
    if (!person.DataUr.IsEmpty())
        texts << person.DataUr.ToDisplayText(true, false).toUpper();
    if (person.Zmarla && !person.DataZg.IsEmpty())
        texts << person.DataZg.ToDisplayText(true, false).toUpper();
    return texts;
}
}  // namespace

bool PersonMatchesSearch(const VK_Osoba& person, const QStringList& patterns) {
    if (patterns.isEmpty())
        return true;
    const QStringList texts = searchedTexts(person);
    for (const QString& pattern : patterns) {
        bool found = false;
        for (const QString& text : texts)
            if (Platform::WildcardMatch(text, pattern)) {
                found = true;
                break;
            }
        if (!found)
            return false;
    }
    return true;
}

bool PersonPassesFilters(const VK_Osoba& person, const PersonPickerCriteria& criteria) {
    // A box that is off shuts out one value instead of admitting the other, so persons of sex 2
    // stay listed even with both sex boxes off.
    return (criteria.Zmarle || person.Zmarla != 1) && (criteria.Zyjace || person.Zmarla != 0) &&
           (!criteria.ZdjecieDomyslne || person.IdZdjecieDomyslne != -1) &&
           (criteria.Kobiety || person.Plec != 0) && (criteria.Mezczyzni || person.Plec != 1);
}

namespace {

// Positions of the persons whose identifier (as the ID column shows it) is
// one of the search words, in the order of the words. Found through the
// model's indexes, so that a person beyond the row cap is found too.
std::vector<int> exactIdentifiers(const VK_Baza& model, const QString& searchText) {
    std::vector<int> found;
    const auto add = [&](const VK_Osoba* person, const QString& word) {
        // The identifier as shown must equal the typed word, not just lead to the same person:
        // "007" reads as the number 7 and may find person 7, but "7" differs from "007", so it is
        // no exact match.
        if (!person || PersonPickerIdText(*person).compare(word, Qt::CaseInsensitive) != 0)
            return;
        // The position is the distance from the first person, which holds because the persons lie
        // side by side in one vector. The pointer must therefore lead into this model, not to a
        // copy.
        const int position = int(person - &model.PersonAt(0));
        if (std::find(found.begin(), found.end(), position) == found.end())
            found.push_back(position);
    };
    for (const QString& word : PersonSearchWords(searchText)) {
        if (word.isEmpty())
            continue;
        if (model.IsGedcomSource()) {
            // The word is tried as typed and in upper case; when both lookups find the same
            // person, add enters it once.
            add(model.FindPerson(-1, word), word);
            add(model.FindPerson(-1, word.toUpper()), word);
        } else {
            bool number = false;
            const int id = word.toInt(&number);
            if (number)
                add(model.FindPerson(id), word);
        }
    }
    return found;
}

}  // namespace

std::vector<int> SelectPickerPersons(const VK_Baza& model, const PersonPickerCriteria& criteria) {
    const QStringList patterns = PersonSearchPatterns(criteria.Szukaj);
    const auto listed = [&](int i) {
        const VK_Osoba& person = model.PersonAt(i);
        return PersonPassesFilters(person, criteria) && PersonMatchesSearch(person, patterns);
    };
    // The held person keeps a row for itself until it is listed.
    const int held = criteria.PozycjaWybranej;
    bool heldPending = held >= 0 && held < model.PersonCount() && listed(held);
    std::vector<int> chosen;
    const auto full = [&] {
        // A pending held person counts as a row already taken. With the cap at 200 and the held
        // person at position 900, the others stop at 199 and the held one becomes row 200. Once it
        // is taken in its turn, the reserved row is its own and the sum does not change.
        return criteria.Tylko200 && int(chosen.size()) + (heldPending ? 1 : 0) >= PersonPickerRowCap;
    };
    const auto take = [&](int i) {
        chosen.push_back(i);
        if (i == held)
            heldPending = false;
    };
    // A person whose identifier was typed whole comes first: "I1" lists I1
    // before I10, I11, ... in whatever order the others stand.
    for (int i : exactIdentifiers(model, criteria.Szukaj))
        if (listed(i) && (i == held || !full()))
            take(i);
    // Only the exact matches at the front can come up again in the model-order pass, so the
    // duplicate check looks at these first entries and not at the whole growing list.
    const size_t first = chosen.size();
    for (int i = 0; i < model.PersonCount() && !full(); ++i)
        if (std::find(chosen.begin(), chosen.begin() + first, i) == chosen.begin() + first && listed(i))
            take(i);
    if (heldPending)
        chosen.push_back(held);  // beyond the others the cap kept
    return chosen;
}

QString PersonPickerIdText(const VK_Osoba& person) {
    if (person.GedcomId.isEmpty())
        return QString::number(person.ID);
    return QString(person.GedcomId).remove(u'@');
}

QStringList PersonPickerRowTexts(const VK_Osoba& person, int runningNumber, VK_Baza& model) {
    const QString sex = person.Plec == 0 ? QStringLiteral("K") : person.Plec == 1 ? QStringLiteral("M")
                                                                                 : QStringLiteral("?");
    QString death, deathPlace;
    // For a living person both texts stay empty, even if a death date or place is stored.
    if (person.Zmarla) {
        death = person.DataZg.ToDisplayText(false, true);
        if (death.isEmpty())
            death = QStringLiteral("+");
        deathPlace = person.MiejsceZg;
    }
    // The file's own path: a path below the database's multimedia folder
    // ("[#]\zdjecia\jan.jpg") is shown as the file it names.
    const QString photo = person.IdZdjecieDomyslne == -1
                              ? QString()
                              : model.ResolveMediaPath(model.GetPhotoFile(person.IdZdjecieDomyslne, false));
    return {QString(),
            QString::number(runningNumber),
            person.FormatName(VK_Osoba::NameSurnameGivenMaiden),
            person.Rodowe,
            sex,
            PersonPickerIdText(person),
            person.DataUr.ToDisplayText(false, true),
            person.MiejsceUr,
            death,
            deathPlace,
            photo};
}

QString PersonPreviewHtml(const VK_Osoba& person, const QString& maidenLabel, const QString& languageCode) {
    QStringList lines;
    lines << QStringLiteral("<p align=\"center\">") << person.Imie << person.Nazwisko;
    if (!person.Sufiks.isEmpty())
        lines << person.Sufiks;
    if (!person.Rodowe.isEmpty() && person.Rodowe != person.Nazwisko)
        lines << (languageCode == QLatin1String("PL") ? maidenLabel + person.Rodowe
                                                      : u'(' + person.Rodowe + u')');
    lines << AppendPersonBirthText(QString(), person, QStringLiteral("<BR>"), QStringLiteral("*"), false, false);
    // An undated death reads "+?", while an undated birth leaves just an empty line, since it is
    // not forced.
    lines << AppendPersonDeathText(QString(), person, QStringLiteral("<BR>"), QStringLiteral("+"), false, true);
    lines << QStringLiteral("</p>");
    return lines.join(QStringLiteral("\r\n"));
}
