/*
 * Prepares what a book's sections share: the fonts of text roles, each entry's schema name and
 * text, and the sorted index of surnames. PrepareBookTexts runs the four steps on one engine, and
 * their results stay in the engine's font fields, in the persons of the project's page tree and in
 * the index. The edition, ancestors or descendants, decides how names, numbers and life lines are
 * built. Index dates depend on program-wide date settings, which are switched for the time the
 * rows are made and then put back.
 */
#include "book/BookTexts.h"

#include "book/BookMaps.h"
#include "book/BookSentences.h"
#include "book/DatePhrases.h"
#include "book/GFWachlarzDraw.h"
#include "core/DateSettings.h"
#include "core/Globals.h"
#include "core/LangManager.h"
#include "projects/GFWachlarzProjekt.h"
#include "projects/KRIndeks.h"
#include "sources/PersonLifeTexts.h"
#include "sources/VK_Baza.h"

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

// The descendants schema's life line: its entries' boxes hold each date
// whole, a range too (LifeDateWords::Boxed).
QString lifeLine(const VK_Osoba& person) {
    // The birth text is passed on as the text that the death part extends, so both stand on one
    // line.
    const QString birth =
        AppendPersonBirthText(QString(), person, QString(), QStringLiteral("*"), true, false, LifeDateWords::Boxed);
    return AppendCountedDeathText(birth, person, QStringLiteral(", "), QStringLiteral("+"), true, false, LifeDateWords::Boxed);
}

// The program's date display settings for index entries, put back on every
// path: short dates, qualified by the words the narrative says them with
// ("około", "przed", "po", "od ... do ...").
class IndexDateSettings {
public:
    // The old values are copied in the initializer list, before the body overwrites the globals.
    IndexDateSettings() : symbols_(DateSymbolMode), kind_(DateFormatKind), format_(DateFormat) {
        DateSymbolMode = false;
        DateFormatKind = 1;
        DateFormat = QStringLiteral("dd-MM-yyyy");
    }
    ~IndexDateSettings() {
        DateSymbolMode = symbols_;
        DateFormatKind = kind_;
        DateFormat = format_;
    }
    // A copy would write the saved values back a second time, at the end of its own life, over
    // whatever was set since.
    IndexDateSettings(const IndexDateSettings&) = delete;
    IndexDateSettings& operator=(const IndexDateSettings&) = delete;

private:
    bool symbols_;
    int kind_;
    QString format_;
};

// A blank after a prefix of more than one character and before a date
// that begins with a qualifier's word ("* około 1900").
QString prefixed(const QString& prefix, const QString& text) {
    // The emptiness test must come before front(), which needs at least one character. With "*",
    // "01-02-1900" gives "*01-02-1900", as a digit is no letter. A longer prefix gets the blank
    // before digits too. The blank is a no-break space, so prefix and date are not parted at a
    // line end.
    const bool blank = prefix.size() > 1 || (!text.isEmpty() && text.front().isLetter());
    return blank ? prefix + QChar(0x00A0) + text : prefix + text;
}

// The whole date with its qualifier: a range is not a single date. Its
// words stay together on a line of the index's narrow date column, as the
// lists write them ("około 1900 r.", each end of a range whole).
QString indexDateText(const __VKData& date) { return ListDateText(date); }

}  // namespace

void SelectGenerationCaptionFont(GF_WachlarzDraw& engine) {
    const GF_WachlarzProjekt& p = *engine.Project;
    // SelectFontSpec must run before the size is read, since SelectedSpec describes the font
    // selected last.
    engine.GenerationCaptionFont = engine.SelectFontSpec(p.PageWykazOsobPokoleniaFont, p.PageWykazOsobPokoleniaFontColor);
    engine.GenerationCaptionSize = engine.SelectedSpec.Points();
}

void PrepareBookPersonTexts(GF_WachlarzDraw& engine) {
    GF_WachlarzProjekt& p = *engine.Project;
    engine.Maps.reset();  // a new book: its lookups are made again
    std::vector<VK_Osoba>& persons = p.UkladStron.Osoby;
    const bool ancestors = IsEditionUQ();
    const bool marital = !ancestors && p.ProbanKsiegaMalzenska;
    // Holds a pointer to the same vector the loop changes. The loop only fills fields and adds or
    // removes no entry, so this pointer and the spouse pointer below stay valid.
    BookSentences sentences(engine, GenealogyModel(), &persons, ancestors);
    for (size_t i = 0; i < persons.size(); ++i) {
        VK_Osoba& person = persons[i];
        QString name, text;
        if (ancestors) {
            name = person.FormatName(VK_Osoba::NameNumberedBirth);
            // The schema's boxes hold each date whole, a range and a union's date too.
            text = AppendPersonBirthText(QString(), person, QString(), QStringLiteral("*"), true, true, LifeDateWords::Boxed);
            text = AppendCountedDeathText(text, person, kLineBreak, QStringLiteral("+"), true, false,
                                          LifeDateWords::Boxed);
            text = JoinNonEmpty(text, kLineBreak, sentences.PersonUnionMark(&person, LifeDateWords::Boxed));
            text = JoinNonEmpty(text, kLineBreak, sentences.PersonUnionEndMark(&person, LifeDateWords::Boxed));
        } else {
            name = person.FormatName(VK_Osoba::NameForBooks);
            // In a marital book the first two entries are the couple, and the first one carries
            // both. The second still gets its own name and life line on its own turn.
            const bool couple = marital && i == 0;
            const VK_Osoba* spouse = couple && persons.size() > 1 ? &persons[1] : nullptr;
            if (spouse)
                name += QStringLiteral(" & ") + spouse->FormatName(VK_Osoba::NameForBooks);
            // Added after the spouse's name and taken from the first person's count: "A & B (3)".
            // With no children there are no brackets.
            if (person.LiczbaDzieci >= 1)
                name += QStringLiteral(" (") + QString::number(person.LiczbaDzieci) + QLatin1Char(')');
            if (couple) {
                // The couple's text has one line for each partner, each led by the name, because
                // the box stands for two people.
                text = JoinNonEmpty(person.FormatName(VK_Osoba::NameForBooks), QStringLiteral(": "), lifeLine(person));
                if (spouse)
                    text += kLineBreak + JoinNonEmpty(spouse->FormatName(VK_Osoba::NameForBooks),
                                                      QStringLiteral(": "), lifeLine(*spouse));
            } else {
                text = lifeLine(person);
            }
        }
        person.SchemaName = name;
        // An entry with ID -1 keeps its name but gets no life text.
        person.SchemaText = person.ID == -1 ? QString() : text;
    }
}

void SelectBookRoleFonts(GF_WachlarzDraw& engine) {
    const GF_WachlarzProjekt& p = *engine.Project;
    // Font and size are stored together, directly after the selection, because the next call
    // replaces SelectedSpec.
    auto select = [&](const QString& spec, int colour, int& font, int& size) {
        font = engine.SelectFontSpec(spec, colour);
        size = engine.SelectedSpec.Points();
    };
    if (IsEditionUQ())
        select(p.PageSchematGraficznyFrameDescriptionFont, p.PageSchematGraficznyFrameDescriptionFontColor,
               engine.FrameDescriptionFont, engine.FrameDescriptionSize);
    if (IsEditionQJ()) {
        select(p.PageSchematListaPotomkowNazImieFont, p.PageSchematListaPotomkowImieFontColor,
               engine.DescendantNameFont, engine.DescendantNameSize);
        select(p.PageSchematListaPotomkowOpisFont, p.PageSchematListaPotomkowOpisFontColor,
               engine.DescendantDescriptionFont, engine.DescendantDescriptionSize);
        select(p.PageSchematListaPotomkowIndeksyFont, p.PageSchematListaPotomkowIndeksyFontColor,
               engine.IndexReferenceFont, engine.IndexReferenceSize);
    }
    select(p.PageSchematGraficznyFrameHeaderFont, p.PageSchematGraficznyFrameHeaderFontColor, engine.FrameHeaderFont,
           engine.FrameHeaderSize);
    select(p.PageWykazOsobTextyFont, p.PageWykazOsobTextyFontColor, engine.PersonListFont, engine.PersonListSize);
}

void FillBookIndex(GF_WachlarzDraw& engine, KR_Indeks& index) {
    const GF_WachlarzProjekt& p = *engine.Project;
    const VK_Baza& model = GenealogyModel();
    const bool ancestors = IsEditionUQ();
    const QString fromHome = GetText(QStringLiteral("LABEL_Z_DOMU_PURE"));
    index.Clear();
    {
        // Lives until the inner block closes, so every date text below is made under the index
        // settings and the program's own are back before sorting.
        const IndexDateSettings dates;
        for (const VK_Osoba& person : p.UkladStron.Osoby) {
            if (person.ID == -1)
                continue;
            QString parents;
            if (p.PageIndeksShowParentsName)
                if (const VK_Rodzina* family = model.FindParentsFamily(person.ID)) {
                    const VK_Osoba* father = model.FindPerson(family->Maz);
                    const VK_Osoba* mother = model.FindPerson(family->Zona);
                    // Given names only, as in " [Jan, Anna]"; a parent the model lacks counts as
                    // an empty name.
                    const QString names = JoinNonEmpty(father ? father->Imie : QString(), QStringLiteral(", "),
                                                       mother ? mother->Imie : QString());
                    if (!names.isEmpty())
                        parents = QStringLiteral(" [") + names + QLatin1Char(']');
                }
            const QString number = BookNumberText(person, ancestors);
            const QString birth = BookIndexBirthText(person, FormatPrefiksDataUrGlobal);
            const QString death = BookIndexDeathText(person, FormatPrefiksDataZgGlobal);
            // The order is passed as a number beside the text, because day-first texts do not sort
            // by time: "02-01-1950" would come before "31-12-1900".
            const double sortValue = person.DataUr.ListOrder();
            auto add = [&](const QString& surname, const QString& label) {
                index.AddEntry(surname, label, person.ID, number, person.Pokolenie, birth, death, sortValue);
            };
            // The row reads "surname, given names suffix": the suffix
            // follows the names, as in the person's full name.
            const QString names = JoinNonEmpty(person.Imie, QStringLiteral(" "), person.Sufiks);
            QString surnameSuffix;
            // Anna with Nazwisko Nowak and Rodowe Kowalska gets two rows: "Anna (Nowak)" under
            // Kowalska, and under Nowak "Anna", the fromHome phrase and "Kowalska". Surnames
            // differing only in case give one row.
            if (!person.Rodowe.isEmpty() && person.Rodowe.compare(person.Nazwisko, Qt::CaseInsensitive) != 0) {
                const QString maidenSuffix = QStringLiteral(" (") + person.Nazwisko + QLatin1Char(')') + parents;
                add(person.Rodowe, names + maidenSuffix);
                surnameSuffix = QLatin1Char(' ') + fromHome + QLatin1Char(' ') + person.Rodowe;
            }
            add(person.Nazwisko, names + surnameSuffix + parents);
        }
    }
    index.Sort();
}

void PrepareBookTexts(GF_WachlarzDraw& engine) {
    SelectGenerationCaptionFont(engine);
    PrepareBookPersonTexts(engine);
    SelectBookRoleFonts(engine);
    // The index is cleared before it is filled, so preparing another book replaces the earlier
    // rows.
    FillBookIndex(engine, Indeks());
}

QString BookNumberText(const VK_Osoba& person, bool ancestors) {
    if (ancestors) {
        const AncestorNumber number = person.ExactNumber();
        // A number that tests false gives an empty text instead of a written zero.
        return number ? number.ToString() : QString();
    }
    // Label 5 with parent label 2 gives "5 [2]".
    return person.EtykietaRodzica.isEmpty() ? person.Etykieta
                                            : person.Etykieta + QStringLiteral(" [") + person.EtykietaRodzica +
                                                  QLatin1Char(']');
}

QString BookIndexBirthText(const VK_Osoba& person, const QString& prefix) {
    const QString date = indexDateText(person.DataUr);
    // Without a date there is no text at all, not a lone prefix.
    return date.isEmpty() ? QString() : prefixed(prefix, date);
}

QString BookIndexDeathText(const VK_Osoba& person, const QString& prefix) {
    if (!person.CountsAsDeceased())
        return QString();
    const QString date = indexDateText(person.DataZg);
    // A deceased person without a date still gets a mark: prefix "+" gives "+?", which tells them
    // from someone not counted as deceased, whose text is empty.
    return prefixed(prefix, date.isEmpty() ? QStringLiteral("?") : date);
}
