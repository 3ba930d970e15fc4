/*
 * Composes the book's prose about a person: life, parents, unions, spouses and children, as text
 * with simple bold, superscript and rule marks. Larger sentences are built from smaller ones: the
 * union texts call ParentsSentence and ChildrenList, and a last clean-up removes the doubled
 * blanks and stops left where the pieces meet. People and families come from the model, while the
 * numbers and labels beside names come from the book's person list, which is indexed on first use.
 * The engine's introduction flag, set by IntroductionScope, turns off the marks around spouses and
 * children.
 */
#include "book/BookSentences.h"


#include "book/DatePhrases.h"
#include "book/GFWachlarzDraw.h"
#include "book/NumberLines.h"
#include "book/PersonPhrases.h"
#include "book/PlacePhrase.h"
#include "book/ProseText.h"
#include "book/UnionPhrases.h"
#include "core/BlankText.h"
#include "core/Globals.h"
#include "core/LangManager.h"
#include "projects/GFWachlarzProjekt.h"
#include "sources/PersonLifeTexts.h"
#include "sources/VK_Baza.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString text(const char* key) { return GetText(QLatin1String(key)); }

// The label sits inside the bold mark: a name with label 12 becomes <b>name<sup>12</sup></b>.
QString bold(const QString& name, const QString& label) {
    if (label.isEmpty())
        return QStringLiteral("<b>") + name + QStringLiteral("</b>");
    return QStringLiteral("<b>") + name + QStringLiteral("<sup>") + label + QStringLiteral("</sup></b>");
}

// An ancestors book entry's number as the book writes it ("" for none).
QString numberLabel(const VK_Osoba& entry) {
    const AncestorNumber number = entry.ExactNumber();
    return number ? WrittenNumber(number.ToString()) : QString();
}

// The clean-up that closes the union sentences.
QString tidyUnionText(QString s) {
    // Blanks are joined first so that a stop, two blanks and a stop become the pattern that the
    // next replacement looks for.
    s.replace(QLatin1String("  "), QLatin1String(" "));
    s.replace(QLatin1String(". ."), QLatin1String("."));
    s.replace(QLatin1String(". ,"), QLatin1String(".,"));
    s.replace(QLatin1String(" :"), QLatin1String(":"));
    return TidyBlanksBeforeStops(s);
}

// A date's display text (its words as `words` says) and a place, trimmed
// ("" when both are missing).
QString datePlaceText(const __VKData& date, const QString& place, LifeDateWords words = LifeDateWords::AsShown) {
    QString t;
    if (!date.IsEmpty())
        t += ' ' + (words == LifeDateWords::Boxed      ? BoxDateText(date)
                    : words == LifeDateWords::Unbroken ? ListDateText(date)
                                                       : date.ToDisplayText(false, true));
    if (!place.isEmpty())
        t += ' ' + StripProseMarks(place);
    return TrimBlanks(t);
}

// "została", "został", and "jest" for a spouse of unknown sex.
QString becameVerb(const VK_Osoba& spouse) { return BySex(spouse, "LABEL_ZOSTALA", "LABEL_ZOSTAL", "LABEL_JEST"); }

// A life-line prefix for the children list: one character as it is, a
// longer prefix with a blank after it.
QString lifeLinePrefix(const QString& prefix) { return prefix.size() == 1 ? prefix : prefix + ' '; }

}  // namespace

// The person list may be null; the entry lookups then find nothing and spouses get no label. The
// engine, the model and the list are not copied here, so the caller's objects have to stay alive
// while sentences are made.
BookSentences::BookSentences(GF_WachlarzDraw& engine, const VK_Baza& model,
                             const std::vector<VK_Osoba>* bookPersons, bool ancestors)
    : engine_(engine), project_(*engine.Project), model_(model), persons_(bookPersons), ancestors_(ancestors) {}

BookSentences::BookSentences(GF_WachlarzDraw& engine)
    : BookSentences(engine, GenealogyModel(), &engine.Project->UkladStron.Osoby, IsEditionUQ()) {}

// --- Book entries -----------------------------------------------------------------

void BookSentences::indexEntries() const {
    if (indexed_)
        return;
    // Set before the null test, so the work is done once at most; entries added to the list
    // afterwards are not picked up.
    indexed_ = true;
    if (!persons_)
        return;
    for (int i = 0; i < int(persons_->size()); ++i)
        if (const AncestorNumber number = (*persons_)[size_t(i)].ExactNumber())
            byNumber_.emplace(number, i);  // the first entry of a number stays
    for (int i = 0; i < int(persons_->size()); ++i) {
        const VK_Osoba& entry = (*persons_)[size_t(i)];
        // Negative IDs mark slots without a person. They stay reachable by number, from the loop
        // above, but not by person.
        if (entry.ID < 0)
            continue;
        if (!firstOfPerson_.contains(entry.ID))
            firstOfPerson_.insert(entry.ID, i);
        const QPair<int, int> personAndUnion(entry.ID, EntryFamilyId(entry));
        if (!byPersonAndUnion_.contains(personAndUnion))
            byPersonAndUnion_.insert(personAndUnion, i);
        // Spouse copies are left out here, so a person's own entry wins: with a spouse copy at
        // position 3 and an own entry at 8, EntryOfPerson gives 8, while firstOfPerson_ holds 3 as
        // the fallback.
        if (!entry.KopiaMalzonka && !byPerson_.contains(entry.ID))
            byPerson_.insert(entry.ID, i);
    }
}

// The pointer leads into the person list and holds as long as that list is not changed.
const VK_Osoba* BookSentences::EntryByNumber(const AncestorNumber& number) const {
    indexEntries();
    const auto found = byNumber_.find(number);
    return found == byNumber_.end() ? nullptr : &(*persons_)[size_t(found->second)];
}

const VK_Osoba* BookSentences::EntryOfPerson(int personId) const {
    indexEntries();
    // A person who is in the book just as someone's spouse has no position in byPerson_, so the
    // first entry of any kind is taken.
    int i = byPerson_.value(personId, -1);
    if (i < 0)
        i = firstOfPerson_.value(personId, -1);
    return i < 0 ? nullptr : &(*persons_)[size_t(i)];
}

const VK_Osoba* BookSentences::EntryOfSpouse(int personId, int familyId) const {
    indexEntries();
    // One person can have several entries, one for each union; the pair picks the entry of this
    // union, and the first entry serves when there is none.
    int i = byPersonAndUnion_.value(QPair<int, int>(personId, familyId), -1);
    if (i < 0)
        i = firstOfPerson_.value(personId, -1);
    return i < 0 ? nullptr : &(*persons_)[size_t(i)];
}

// The union that ties an entry to the book is kept in one of two fields, depending on whether the
// entry is a spouse copy. The index and the union marks both go through this method so that they
// agree on it.
int BookSentences::EntryFamilyId(const VK_Osoba& entry) {
    return entry.KopiaMalzonka ? entry.IdRodzinyMalzonka : entry.IdRodzinyPotomka;
}

// An ancestors book labels people by number, a descendants book by the text stored with the
// person. An empty result means no superscript.
QString BookSentences::BookLabel(const VK_Osoba& entry) const {
    if (ancestors_)
        return numberLabel(entry);
    return StripProseMarks(entry.Etykieta);
}

// The name form follows the engine's current mode; ChildrenList uses a fixed form instead.
QString BookSentences::Name(const VK_Osoba& person) const {
    return StripProseMarks(person.FormatName(engine_.NameMode));
}

// --- Life and parents ------------------------------------------------------------------

QString BookSentences::PersonLifeDescription(const VK_Osoba& person, bool withParents, bool ancestorsEdition) {
    QString s = AfterName(QStringLiteral("<b>") + Name(person) + QStringLiteral("</b>"),
                          LifeSummary(project_, person, QStringLiteral(" "), QStringLiteral(".")));
    if (withParents)
        s += ParentsSentence(person, ancestorsEdition);
    // The summary and the parents' sentence each bring their own stop, so a doubled one is reduced
    // after they are joined.
    s.replace(QLatin1String(". ."), QLatin1String("."));
    return TidyBlanksBeforeStops(s);
}

// The result begins with a blank so that it can be appended to a finished sentence. It is empty
// unless both parents are found. An ancestors book finds them through the person's number in the
// book list, a descendants book through the parents' family in the model.
QString BookSentences::ParentsSentence(const VK_Osoba& person, bool ancestorsEdition) {
    const VK_Osoba* father = nullptr;
    const VK_Osoba* mother = nullptr;
    QString fatherLabel, motherLabel;
    if (ancestorsEdition) {
        // A repeat entry stands for the first entry of that ancestor; an
        // empty slot (no person, no repeat) is no parent.
        auto parent = [this](const AncestorNumber& number) -> const VK_Osoba* {
            const VK_Osoba* entry = EntryByNumber(number);
            if (entry && entry->PowtorzonyPrzodek != 0) {
                // The exact number goes first, and the 64-bit field is used when the exact one is
                // zero. If the entry numbered 20 repeats the one numbered 16, the entry of 16 is
                // returned, so the label printed later is 16 as well.
                const AncestorNumber first = entry->NumerPierwszegoWystapieniaDokladny
                                                 ? entry->NumerPierwszegoWystapieniaDokladny
                                                 : AncestorNumber::FromInt64(entry->NumerPierwszegoWystapienia);
                entry = first ? EntryByNumber(first) : nullptr;
            }
            return entry && entry->ID >= 0 ? entry : nullptr;
        };
        const AncestorNumber n = person.ExactNumber();
        // Someone without a number, such as a spouse outside the numbering, has no parents to look
        // up here.
        if (!n)
            return QString();
        father = parent(n.Father());
        mother = parent(n.Mother());
        if (father && mother) {
            fatherLabel = numberLabel(*father);
            motherLabel = numberLabel(*mother);
        }
    } else {
        if (const VK_Rodzina* family = model_.FindParentsFamily(person.ID)) {
            father = model_.FindPerson(family->Maz);
            mother = model_.FindPerson(family->Zona);
        }
        if (father && mother) {
            fatherLabel = StripProseMarks(father->Etykieta);
            motherLabel = StripProseMarks(mother->Etykieta);
        }
    }
    if (!father || !mother)
        return QString();
    const QString f = bold(Name(*father), fatherLabel);
    const QString m = bold(Name(*mother), motherLabel);
    const bool fatherDeceased = father->CountsAsDeceased(), motherDeceased = mother->CountsAsDeceased();
    // When both parents are deceased or both living, one verb serves the pair. Otherwise each
    // parent gets a clause of their own, because the tense differs.
    if (fatherDeceased == motherDeceased) {
        const char* were = fatherDeceased ? "LABEL_OPIS_RODZICAMI_BYLI" : "LABEL_OPIS_RODZICAMI_SA";
        return AfterName(' ' + WithPossessive(person, text(were)) + ' ' + f + ' ' + text("LABEL_SPOJNIK_I") +
                               project_.TwardaSpacja + m, QStringLiteral("."));
    }
    return AfterName(' ' + WithPossessive(person, text("LABEL_OPIS_OJCEM")) + ' ' + WasOrIsVerb(*father, false) +
                           ' ' + f + QStringLiteral(", ") + text("LABEL_OPIS_A_MATKA") + ' ' +
                           WasOrIsVerb(*mother, false, true) + ' ' + m, QStringLiteral("."));
}

// --- Unions -------------------------------------------------------------------------

void BookSentences::spouseMarks(const VK_Osoba& spouse, int familyId, QString& open, QString& close) const {
    // Names in the introduction stay plain, so both marks are emptied; the caller can still put
    // them around the name without a test.
    if (engine_.BuildingIntroduction) {
        open.clear();
        close.clear();
        return;
    }
    open = QStringLiteral("<b>");
    close = QStringLiteral("</b>");
    if (const VK_Osoba* entry = EntryOfSpouse(spouse.ID, familyId)) {
        const QString label = BookLabel(*entry);
        // The label travels in the closing mark because callers write open, name, close; it then
        // lands right after the name and still within the bold.
        if (!label.isEmpty())
            close = QStringLiteral("<sup>") + label + QStringLiteral("</sup></b>");
    }
}

// Chooses the wording by the number of unions: none gives an empty text, one gives OneUnionText,
// more give ManyUnionsText. The leading blank and the line break are added just to a text that has
// content, so a person without unions leaves no gap.
QString BookSentences::UnionsText(const VK_Osoba& person, bool leadingBlank, bool trailingBreak) {
    const int count = person.GetUnionCount();
    QString s;
    if (count == 1)
        s = OneUnionText(person);
    else if (count > 1)
        s = ManyUnionsText(person);
    if (!s.isEmpty()) {
        if (leadingBlank)
            s.prepend(' ');
        if (trailingBreak)
            s += kCrLf;
    }
    return s.replace(QLatin1String("  "), QLatin1String(" "));
}

QString BookSentences::OneUnionText(const VK_Osoba& person) {
    if (person.GetUnionCount() < 1)
        return QString();
    const VK_Rodzina* family = model_.FindFamily(person.GetUnionId(0));
    if (!family)
        return QString();
    const VK_Osoba* spouse = model_.FindPerson(family->GetPartnerId(person.ID));
    // Type 1 takes the marriage wording; other types take the general wording for a union.
    const bool marriage = family->Typ == 1;

    QString s;
    const QString datePlace = UnionDatePlace(project_, *family);
    // With a date or place the text opens with a heading for it; with neither, a plain sentence
    // says that the person entered one union.
    if (!datePlace.isEmpty())
        s = UnionHeading(project_, false, 1, person, marriage) + datePlace + '.';
    else
        s = BySex(person, "LABEL_ZAWARL_K_JEDEN_ZWIAZEK", "LABEL_ZAWARL_M_JEDEN_ZWIAZEK", "LABEL_ZAWARTO_JEDEN_ZWIAZEK") +
            '.';

    if (spouse) {
        QString open, close;
        // The family goes along so that the label belongs to the spouse's entry for this very
        // union.
        spouseMarks(*spouse, family->ID, open, close);
        // "Jego małżonką w tym związku została"; a spouse of unknown sex
        // is "Drugą stroną w tym związku jest".
        const QString role = SpouseWord(*spouse, marriage) + ' ' + text("LABEL_W_TYM_ZWIAZKU");
        s += ' ' + (SexKnown(*spouse) ? WithPossessive(person, role) : SentenceOpening(role)) + ' ' +
             AfterName(becameVerb(*spouse) + ' ' + open + Name(*spouse) + close,
                       LifeSummary(project_, *spouse, RelativeClauseLead(*spouse), QStringLiteral("."))) +
             ParentsSentence(*spouse, ancestors_);
    }
    const int children = ShownChildCount(*family);
    // The list begins with its own colon, so the blank put before it here leaves a blank and a
    // colon, which tidyUnionText joins to the word before.
    if (children > 0)
        s += ' ' + text("LABEL_Z_TEGO_ZWIAZKU_URODZILO_SIE") + ChildrenCountWord(children, QStringLiteral(" ")) + ' ' +
             ChildrenList(*family, true);
    if (family->Koniec != 0 && project_.PageDanePokazInfoORozwodach) {
        // Children set as a list end with a line break, so the end of the union starts on a fresh
        // line and needs no blank. In the other cases it follows a sentence and does.
        if (children == 0 || !project_.PageSchematNarracyjnyPokazDzieciJakoLista)
            s += ' ';
        s += UnionEndText(project_, *family, false, 1);
    }
    return tidyUnionText(s);
}

// The details of the unions are built first and the opening sentence last, because that sentence
// gives the total of children, known just after the loop.
QString BookSentences::ManyUnionsText(const VK_Osoba& person) {
    QString b;
    int found = 0;
    int allChildren = 0;
    for (int u = 0; u < person.GetUnionCount(); ++u) {
        const VK_Rodzina* family = model_.FindFamily(person.GetUnionId(u));
        if (!family)
            continue;
        // Numbers count the unions found in the model, so they have no gaps: if the first is not
        // found, the second is told as number 1.
        const int number = found + 1;
        if (found > 0)
            b += ' ';
        const int children = ShownChildCount(*family);
        allChildren += children;
        const VK_Osoba* spouse = model_.FindPerson(family->GetPartnerId(person.ID));
        const bool marriage = family->Typ == 1;
        // Records whether this union has been introduced yet. The first statement about it names
        // it by its ordinal, and later ones say "this union". Without a date or place, the spouse
        // sentence for union 2 carries the ordinal, and the children sentence after it does not.
        bool told = false;

        const QString datePlace = UnionDatePlace(project_, *family);
        if (!datePlace.isEmpty()) {
            b += UnionHeading(project_, true, number, person, marriage) + datePlace + '.';
            told = true;
        }
        if (spouse) {
            QString open, close;
            spouseMarks(*spouse, family->ID, open, close);
            const QString lead =
                told ? text("LABEL_W_TYM_ZWIAZKU_UPPER")
                     : LangManager().FormatText(marriage ? QStringLiteral("LABEL_ZWIAZEK_ODMIANA_MAL")
                                                         : QStringLiteral("LABEL_ZWIAZEK_ODMIANA"),
                                                UnionOrdinalLocative(number));
            // For a spouse of unknown sex the pronoun is left out, along with the blank before it.
            const QString pronoun = SexKnown(*spouse) ? PossessivePronoun(person).toLower() : QString();
            b += ' ' + lead + (pronoun.isEmpty() ? QString() : ' ' + pronoun) + ' ' + SpouseWord(*spouse, marriage) +
                 ' ' +
                 AfterName(becameVerb(*spouse) + ' ' + open + Name(*spouse) + close,
                           LifeSummary(project_, *spouse, RelativeClauseLead(*spouse), QStringLiteral("."))) +
                 ParentsSentence(*spouse, ancestors_);
            told = true;
        }
        if (children > 0) {
            const QString lead =
                told ? text("LABEL_Z_TEGO_ZWIAZKU_URODZILO_SIE")
                     : LangManager().FormatText(marriage ? QStringLiteral("LABEL_ZWIAZEK_ODMIANA_MAL_GO")
                                                         : QStringLiteral("LABEL_ZWIAZEK_ODMIANA_GO"),
                                                UnionOrdinalGenitive(number));
            b += ' ' + lead + ChildrenCountWord(children, QStringLiteral(" ")) + ' ' + ChildrenList(*family, true);
            told = true;
        }
        // If no date, spouse or child was told, this is the first statement about the union, so it
        // is asked to introduce it with the number.
        if (family->Koniec != 0 && project_.PageDanePokazInfoORozwodach)
            b += ' ' + UnionEndText(project_, *family, !told, number);
        ++found;
    }
    if (found == 0)
        return QString();

    const int count = person.GetUnionCount();
    // One decision covers both counts, so the opening sentence does not mix a number in words with
    // one in digits.
    const bool inDigits = !UnionAndChildCountsInWords(count, allChildren);
    QString lead = ConcludedVerb(person) + ' ' + UnionCountText(count, inDigits);
    if (allChildren > 0)
        lead += QStringLiteral(", ") + text("LABEL_Z_KTORYCH") + ' ' + text("LABEL_ZWIAZKI_URODZILO_SIE") + ' ' +
                ChildrenCountWord(allChildren, QString(), inDigits) + '.';
    else
        lead += '.';
    // Unions that tell nothing leave only blanks behind.
    b = TrimBlanks(tidyUnionText(b));
    return b.isEmpty() ? lead : lead + ' ' + b;
}

// --- Children -----------------------------------------------------------------------

int BookSentences::ShownChildCount(const VK_Rodzina& family) const {
    int count = 0;
    for (int id : family.Dzieci)
        if (model_.FindPerson(id))
            ++count;
    return count;
}

// Lists the children in one of three layouts: in running text with commas, as plain numbered lines
// with an indent, or as numbered lines between rule marks for the narrative. The introduction and
// callers outside the narrative get the plain lines. Numbers run over the children found, not over
// the IDs.
QString BookSentences::ChildrenList(const VK_Rodzina& family, bool narrative) {
    const bool asList = project_.PageSchematNarracyjnyPokazDzieciJakoLista;
    const bool intro = engine_.BuildingIntroduction;
    const bool plain = intro || !narrative;
    const QString indent = project_.TwardaSpacja2;

    QString s;
    int shown = 0;
    for (int id : family.Dzieci) {
        const VK_Osoba* child = model_.FindPerson(id);
        if (!child)
            continue;
        ++shown;
        const QString number = QString::number(shown) + QStringLiteral(") ");
        // The first child brings the colon that opens the list, so when no child is found there is
        // no stray colon.
        if (shown == 1)
            s += !asList ? QStringLiteral(": ")
                         : plain ? QStringLiteral(":") + kCrLf + indent + number
                                 : QStringLiteral(":<hr>") + kCrLf + number;
        else
            s += !asList ? QStringLiteral(", ") : plain ? kCrLf + indent + number : kCrLf + number;

        const QString name = StripProseMarks(child->FormatName(VK_Osoba::NameGivenSurname));
        QString label;
        bool marked = false;
        // Outside the introduction, a descendants book prints every child in bold with the stored
        // label. An ancestors book does so just for children who have an entry of their own, and
        // the other names stay plain.
        if (!intro) {
            if (!ancestors_) {
                marked = true;
                label = StripProseMarks(child->Etykieta);
            } else if (const VK_Osoba* entry = EntryOfPerson(child->ID)) {
                marked = true;
                label = BookLabel(*entry);
            }
        }
        s += marked ? bold(name, label) : name;
        // The introduction gives names alone; birth and death are added in the other sections,
        // each with a blank before it if there is any text.
        if (!intro) {
            const QString birth = AppendPersonBirthText(QString(), *child, QString(),
                                                        lifeLinePrefix(FormatPrefiksDataUrGlobal), true, false,
                                                        LifeDateWords::Unbroken);
            if (!birth.isEmpty())
                s += ' ' + StripProseMarks(birth);
            const QString death = AppendCountedDeathText(QString(), *child, QString(),
                                                         lifeLinePrefix(FormatPrefiksDataZgGlobal), true, true,
                                                         LifeDateWords::Unbroken);
            if (!death.isEmpty())
                s += ' ' + StripProseMarks(death);
        }
    }
    // An empty result tells CoupleSentence to close with a stop of its own.
    if (shown == 0)
        return QString();
    if (!asList) {
        // A child's text ending in a year suffix already closes the list.
        if (!s.endsWith(QLatin1Char('.')))
            s += '.';
    } else {
        // The lines take no final stop; the closing break puts whatever follows on a new line,
        // which OneUnionText counts on.
        s += plain ? kCrLf : QStringLiteral("<hr>") + kCrLf;
    }
    return s;
}

// --- Couple and marks --------------------------------------------------------------------

QString BookSentences::CoupleSentence(const VK_Osoba& a, const VK_Osoba& b, const VK_Rodzina* family) {
    if (!family)
        return QString();
    const bool marriage = family->Typ == 1;
    QString s = Name(a) + ' ' + text("LABEL_SPOJNIK_I") + project_.TwardaSpacja + Name(b);
    s += ' ' + text(marriage ? "LABEL_ZAWARLI_ZWIAZEK_MAL" : "LABEL_ZAWARLI_ZWIAZEK") + ' ' +
         UnionDatePlace(project_, *family);
    const int children = ShownChildCount(*family);
    if (children > 0)
        s += QStringLiteral(", ") + text("LABEL_Z_KTOREGO") + ' ' + text("LABEL_ZWIAZKI_URODZILO_SIE") + ' ' +
             ChildrenCountWord(children, QString());
    const QString list = ChildrenList(*family, false);
    s += list.isEmpty() ? QStringLiteral(".") : ' ' + list;
    // A missing date or place leaves the blank after the verb standing before a stop, comma or
    // colon. These replacements close that gap, and also the one before the colon that opens the
    // children's list.
    s.replace(QLatin1String(" ."), QLatin1String("."));
    s.replace(QLatin1String("  "), QLatin1String(" "));
    s.replace(QLatin1String(" ,"), QLatin1String(","));
    s.replace(QLatin1String(" :"), QLatin1String(":"));
    return TidyBlanksBeforeStops(s);
}

// Gives the infinity sign with the date and place of the union that ties this entry to the book.
// For a spouse copy that is the union it was added through, so two entries of one person can show
// different marks.
QString BookSentences::PersonUnionMark(const VK_Osoba* entry, LifeDateWords words) const {
    if (!entry)
        return QString();
    const VK_Rodzina* family = model_.FindFamily(EntryFamilyId(*entry));
    if (!family)
        return QString();
    const QString t = datePlaceText(family->DataSlubu, family->MiejsceSlubu, words);
    // With neither a date nor a place there is nothing to show, so the sign is left out too.
    return t.isEmpty() ? QString() : QString(QChar(0x221E)) + ' ' + t;
}

QString BookSentences::PersonUnionEndMark(const VK_Osoba* entry, LifeDateWords words) const {
    if (!entry || !project_.PageDanePokazInfoORozwodach)
        return QString();
    const VK_Rodzina* family = model_.FindFamily(EntryFamilyId(*entry));
    if (!family || family->Koniec == 0)
        return QString();
    // Unlike the mark above, the sign is written even when the date and place are missing, because
    // the end of the union is itself the news.
    return QString(QChar(0x00F8)) + ' ' + datePlaceText(family->DataKonca, family->MiejsceKonca, words);
}

// --- Introduction flag ------------------------------------------------------------------

IntroductionScope::IntroductionScope(GF_WachlarzDraw& engine)
    : engine_(engine), previous_(engine.BuildingIntroduction) {
    // The old value was saved in the initializer list before this line, so a scope opened within
    // another one does not end the outer one's effect. spouseMarks and ChildrenList read the flag
    // while sentences are being built.
    engine.BuildingIntroduction = true;
}

// Restoring in the destructor covers early returns and exceptions as well; the engine has to
// outlive the scope.
IntroductionScope::~IntroductionScope() { engine_.BuildingIntroduction = previous_; }
