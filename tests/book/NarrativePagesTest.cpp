#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

#include "BookPartsTestSupport.h"
#include "BookPdfTools.h"
#include "book/NarrativePages.h"
#include "projects/FontSpecText.h"

namespace {

QStringList Captions(const NarrativeDrawing& drawn) {
    QStringList out;
    for (const NarrativeDrawing::Caption& c : drawn.Captions)
        out << c.Text;
    return out;
}

NarrativeDrawing Draw(BookParts& book) {
    book.run.engine.SetSection(7);
    book.NewPage();
    const NarrativeDrawing drawn = DrawNarrative(book.run.engine);
    book.run.engine.SetSection(-1);
    return drawn;
}

TEST(Narrative, GenerationsOfPawel) {
    BookParts book;
    ASSERT_EQ(book.Build(17), 1);
    const int kind = DateFormatKind;
    const NarrativeDrawing drawn = Draw(book);
    EXPECT_EQ(DateFormatKind, kind);  // the narrative's date style is put back
    EXPECT_EQ(Captions(drawn), QStringList({"POKOLENIE I", "POKOLENIE II", "POKOLENIE III", "POKOLENIE IV", "POKOLENIE V"}));
    QStringList labels;
    for (const NarrativeDrawing::Entry& entry : drawn.Entries)
        labels << entry.Label;
    EXPECT_EQ(labels, QString("1 2 3 4 5 8 9 16 17 18 19").split(' '));
    // Arabic numbers when asked.
    BookParts arabic;
    ASSERT_EQ(arabic.Build(17), 1);
    arabic.project().PageSchematNarracyjnyPokoleniaInfoType = 0;
    EXPECT_EQ(Captions(Draw(arabic)).last(), "POKOLENIE 5");
}

TEST(Narrative, ContinuedGenerationOnAShortPage) {
    BookParts book;
    ASSERT_EQ(book.Build(17), 1);
    book.project().Wysokosc = 12;
    book.run.engine.SetupPageSize(1.0);
    const NarrativeDrawing drawn = Draw(book);
    const QStringList captions = Captions(drawn);
    ASSERT_FALSE(captions.filter(QRegularExpression(" cd\\.$")).isEmpty()) << captions.join(" | ").toStdString();
    // A continued caption stands at the top of a later page than its generation's caption.
    for (size_t i = 0; i < drawn.Captions.size(); ++i) {
        const NarrativeDrawing::Caption& c = drawn.Captions[i];
        if (!c.Text.endsWith(" cd."))
            continue;
        const QString plain = c.Text.chopped(4);
        const int first = int(captions.indexOf(plain));
        ASSERT_GE(first, 0);
        EXPECT_LT(drawn.Captions[size_t(first)].Page, c.Page);
        EXPECT_NEAR(c.Y, book.run.engine.CmToPoints(book.project().PageMarginTop +
                                                     book.project().PageSchematNarracyjnyPokoleniaSpaceY),
                    1e-6);
    }
}

// A generation's continued caption over its last entry carries another
// entry of it too: the last entry goes back to the page before when it
// stands whole there, else the entry before it comes along. Pawel's ancestors with their empty
// places and Stanisław's descendants, at the page the rule takes for A6 at
// 1.25 cm side margins and for landscape A5, and at heights up to 6 cm
// more.
TEST(Narrative, AContinuedCaptionNeverStandsOverOneEntryAlone) {
    struct Case {
        const char* edition;
        int probant;
        double width, height;
    };
    const Case cases[] = {{"UQ", 17, 10.5, 14.8}, {"UQ", 17, 21.0, 14.8}, {"QJ", 1, 10.5, 14.8}, {"QJ", 1, 21.0, 14.8}};
    int continued = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1 %2 × %3").arg(c.edition).arg(c.width).arg(c.height).toStdString());
        BookParts book(c.edition);
        GF_WachlarzProjekt& p = book.project();
        p.DanePrzodkowAddOneGeneration = 1;
        ASSERT_EQ(book.Build(c.probant), 1);
        p.PageMarginLeft = p.PageMarginRight = 1.25;
        UsePageTheRuleTakes(p, c.width, c.height);
        const double least = p.Wysokosc;
        for (double height = least; height <= least + 6; height += 0.25) {
            BookParts run(c.edition);
            GF_WachlarzProjekt& q = run.project();
            q.DanePrzodkowAddOneGeneration = 1;
            ASSERT_EQ(run.Build(c.probant), 1);
            q.PageMarginLeft = q.PageMarginRight = 1.25;
            q.Szerokosc = p.Szerokosc;
            q.Wysokosc = height;
            run.run.engine.SetupPageSize(1.0);
            const NarrativeDrawing drawn = Draw(run);
            for (const NarrativeDrawing::Caption& caption : drawn.Captions) {
                if (!caption.Text.endsWith(" cd."))
                    continue;
                // The entries of the caption's generation (its first entry's) that start on its page.
                const auto under = std::find_if(drawn.Entries.begin(), drawn.Entries.end(), [&](const auto& entry) {
                    return entry.Page == caption.Page && entry.Y > caption.Y;
                });
                ASSERT_NE(under, drawn.Entries.end()) << caption.Text.toStdString();
                const int generation = run.tree().GetPerson(under->Person).Pokolenie;
                const auto ofGeneration = [&](const NarrativeDrawing::Entry& entry) {
                    return run.tree().GetPerson(entry.Person).Pokolenie == generation;
                };
                const auto last = std::find_if(drawn.Entries.rbegin(), drawn.Entries.rend(), ofGeneration);
                if (last->Page != caption.Page)
                    continue;  // an entry taller than the rest of a page goes on alone
                ++continued;
                const auto starting = std::count_if(drawn.Entries.begin(), drawn.Entries.end(), [&](const auto& entry) {
                    return entry.Page == caption.Page && ofGeneration(entry);
                });
                EXPECT_GE(starting, 2) << height << " cm: " << caption.Text.toStdString() << " on page "
                                       << caption.Page;
            }
        }
    }
    EXPECT_GT(continued, 0);
}

// A family of eight married children, each with a paragraph that lists two
// to nine children of its own, the fourth also in six more unions: spouse
// entries after paragraphs of many lengths, and seven in a row.
QString MarriedChildrenFile(const QString& folder) {
    QString g = "0 HEAD\n1 CHAR UTF-8\n";
    int person = 1, family = 1;
    const auto indi = [&](const QString& name, const char* sex, int year, int child, std::vector<int> own) {
        g += QString("0 @I%1@ INDI\n1 NAME %2\n1 SEX %3\n1 BIRT\n2 DATE %4\n2 PLAC Kraków, małopolskie\n")
                 .arg(person).arg(name).arg(sex).arg(year);
        if (child > 0)
            g += QString("1 FAMC @F%1@\n").arg(child);
        for (int f : own)
            g += QString("1 FAMS @F%1@\n").arg(f);
        return person++;
    };
    QString families;
    const auto fam = [&](int husband, int wife, const std::vector<int>& children) {
        families += QString("0 @F%1@ FAM\n1 HUSB @I%2@\n1 WIFE @I%3@\n1 MARR\n2 DATE 1850\n2 PLAC Tarnów\n")
                        .arg(family).arg(husband).arg(wife);
        for (int c : children)
            families += QString("1 CHIL @I%1@\n").arg(c);
        return family++;
    };
    const int probant = indi("Jan /Nowak/", "M", 1800, 0, {1});
    const int wife = indi("Anna /Lis/", "F", 1802, 0, {1});
    const int moreUnions = 6, first = 10;  // the fourth child's further unions: families 10 to 15
    std::vector<int> children;
    for (int i = 0; i < 8; ++i) {
        std::vector<int> own = {2 + i};
        for (int u = 0; u < moreUnions && i == 3; ++u)
            own.push_back(first + u);
        children.push_back(indi("Bartłomiej Konstanty /Nowak/", "M", 1825 + i, 1, own));
    }
    fam(probant, wife, children);
    for (int i = 0; i < 8; ++i) {
        const int spouse = indi("Katarzyna Aleksandra /Wiśniewska/", "F", 1826 + i, 0, {2 + i});
        std::vector<int> grandchildren;
        for (int k = 0; k < 2 + i; ++k)
            grandchildren.push_back(indi("Stanisław Feliks /Nowak/", "M", 1850 + k, 2 + i, {}));
        fam(children[size_t(i)], spouse, grandchildren);
    }
    for (int u = 0; u < moreUnions; ++u) {
        const int spouse = indi("Elżbieta /Zielińska/", "F", 1830 + u, 0, {first + u});
        fam(children[3], spouse, {indi("Józef /Nowak/", "M", 1860 + u, first + u, {})});
    }
    const QString path = folder + "/married.ged";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write((g + families + "0 TRLR\n").toUtf8());
    return path;
}

// A spouse entry belongs to its person's entry: it stands on the page where
// that entry ends, or runs on over the next page as the entry's paragraph
// does, and never starts a page alone under a continued caption (only the
// generation's last entry, nearly a page tall, takes one along there).
// Stanisław's descendants and a family of eight married children, on pages
// 9 cm and 10.5 cm wide (sides 1.25 cm) of heights from 12 to 20 cm.
TEST(Narrative, ASpouseEntryStandsWithItsPersonsEntry) {
    QTemporaryDir folder;
    const QString married = MarriedChildrenFile(folder.path());
    ASSERT_FALSE(married.isEmpty());
    struct Case {
        QString file;
        int probant;
    };
    int spouses = 0;
    for (const Case& c : {Case{BookParts::Sample(), 1}, Case{married, 1}})
        for (const double width : {9.0, 10.5})
            for (double height = 12; height <= 20; height += 0.1) {
                SCOPED_TRACE(QString("%1 × %2").arg(width).arg(height).toStdString());
                BookParts run(QStringLiteral("QJ"));
                ASSERT_EQ(run.Build(c.probant, c.file), 1);
                GF_WachlarzProjekt& q = run.project();
                q.PageMarginLeft = q.PageMarginRight = 1.25;
                q.PageMarginTop = q.PageMarginBottom = 1.5;
                q.Szerokosc = width;
                q.Wysokosc = height;
                run.run.engine.SetupPageSize(1.0);
                const NarrativeDrawing drawn = Draw(run);
                for (size_t i = 1; i < drawn.Entries.size(); ++i) {
                    const NarrativeDrawing::Entry& entry = drawn.Entries[i];
                    if (!run.tree().GetPerson(entry.Person).KopiaMalzonka)
                        continue;
                    ++spouses;
                    const bool continued = std::any_of(drawn.Captions.begin(), drawn.Captions.end(), [&](const auto& caption) {
                        return caption.Page == entry.Page && caption.Text.endsWith(" cd.");
                    });
                    if (entry.Page == drawn.Entries[i - 1].LastPage || !continued)
                        continue;
                    // Under a continued caption only with the next entry after it.
                    const bool followed = std::any_of(drawn.Entries.begin() + long(i), drawn.Entries.end(),
                                                      [&](const NarrativeDrawing::Entry& other) {
                                                          return other.Page == entry.Page &&
                                                                 !run.tree().GetPerson(other.Person).KopiaMalzonka;
                                                      });
                    EXPECT_TRUE(followed) << drawn.Texts[size_t(entry.Person)].toStdString() << " alone on page "
                                          << entry.Page;
                }
            }
    EXPECT_GT(spouses, 0);
}

TEST(Narrative, PlaceholderAncestorShowsItsNumberAndALine) {
    if (!PopplerAvailable())
        GTEST_SKIP() << "pdftotext not installed";
    BookParts book;
    book.project().DanePrzodkowAddOneGeneration = 1;
    ASSERT_EQ(book.Build(17), 1);
    const NarrativeDrawing drawn = Draw(book);
    // The parents of Katarzyna (3) and of Barbara (5) are empty places.
    QStringList placeholders;
    for (const NarrativeDrawing::Entry& entry : drawn.Entries)
        if (drawn.Texts[size_t(entry.Person)] == "#")
            placeholders << entry.Label;
    for (const char* number : {"6", "7", "10", "11"})
        EXPECT_TRUE(placeholders.contains(number)) << number;
    book.run.pdf().FinishDocument();
    const QString path = book.Save();
    for (int page = 1; page <= book.run.pdf().PageCount(); ++page)
        EXPECT_EQ(FindWord(PageWords(path, page), "#"), nullptr);
}

TEST(Narrative, SpouseEntriesOfTheDescendantsBook) {
    BookParts book(QStringLiteral("QJ"));
    ASSERT_EQ(book.Build(1), 1);
    const NarrativeDrawing drawn = Draw(book);
    int spouses = 0;
    for (const NarrativeDrawing::Entry& entry : drawn.Entries) {
        const VK_Osoba& person = book.tree().GetPerson(entry.Person);
        if (!person.KopiaMalzonka) {
            EXPECT_EQ(entry.Label, person.Etykieta);
            continue;
        }
        ++spouses;
        EXPECT_EQ(entry.Label, "");
        EXPECT_TRUE(drawn.Texts[size_t(entry.Person)].startsWith(person.Etykieta + "\r\n<b>"))
            << drawn.Texts[size_t(entry.Person)].toStdString();
    }
    EXPECT_GT(spouses, 0);
}

// The printed words that are pieces of `word` (a part of it, not all).
QStringList PiecesOf(const std::vector<PdfPageWords>& pages, const QString& word) {
    QStringList pieces;
    for (const PdfPageWords& page : pages)
        for (const PdfWord& w : page.words)
            if (w.text != word && w.text.size() > 1 && word.contains(w.text))
                pieces << w.text;
    return pieces;
}

bool Printed(const std::vector<PdfPageWords>& pages, const QString& word) {
    return std::any_of(pages.begin(), pages.end(),
                       [&](const PdfPageWords& page) { return FindWord(page.words, word) != nullptr; });
}

const NarrativeDrawing::Entry* EntryOf(const NarrativeDrawing& drawn, int person) {
    for (const NarrativeDrawing::Entry& entry : drawn.Entries)
        if (entry.Person == person)
            return &entry;
    return nullptr;
}

// A spouse entry beside its partner's photo leaves room for a photo box of
// its own before its text. On a page where that room would leave the text
// column narrower than a word of it, the spouse's box stands in the photo
// column under the partner's, its text where the partner's starts, and no
// word breaks.
TEST(Narrative, SpouseBesideThePartnersPhotoKeepsItsWordsWhole) {
    if (!PopplerAvailable())
        GTEST_SKIP() << "pdftotext not installed";
    struct Case {
        double width, height;
        bool room;  // the spouse's text after a room for its own box
    };
    for (const Case& c : {Case{21.0, 29.7, true}, Case{14.8, 21.0, true}, Case{10.5, 14.8, false}}) {
        SCOPED_TRACE(c.width);
        BookParts book(QStringLiteral("QJ"));
        GF_WachlarzProjekt& p = book.project();
        p.Szerokosc = c.width;
        p.Wysokosc = c.height;
        book.run.engine.SetupPageSize(1.0);
        p.PageSchematNarracyjnyPokazZdjeciaInt = 2;
        p.PageSchematNarracyjnyPokazZdjeciaAlways = true;  // an empty frame for every entry
        VK_Osoba& husband = book.Add(1, 1, 1, "Joseph Patrick", "KENNEDY");
        husband.Etykieta = "1";
        VK_Osoba& wife = book.Add(1, 2, 0, "Rose Elizabeth", "FITZGERALD");
        wife.Etykieta = "1.a";
        wife.EtykietaRodzica = "1";
        wife.KopiaMalzonka = true;
        const NarrativeDrawing drawn = Draw(book);
        const NarrativeDrawing::Entry* partner = EntryOf(drawn, 0);
        const NarrativeDrawing::Entry* spouse = EntryOf(drawn, 1);
        ASSERT_TRUE(partner && spouse);
        const GF_WachlarzDraw& e = book.run.engine;
        const double room = c.room ? e.CmToPoints(p.PageSchematNarracyjnyPokazZdjeciaW) + e.MmToPoints(2) : 0;
        EXPECT_NEAR(spouse->TextX, partner->TextX + room, 1e-6);
        book.run.pdf().FinishDocument();
        const std::vector<PdfPageWords> pages = DocumentWords(book.Save());
        for (const QString word : {"Rose", "Elizabeth", "FITZGERALD", "Joseph", "Patrick", "KENNEDY"}) {
            EXPECT_TRUE(Printed(pages, word)) << word.toStdString();
            EXPECT_EQ(PiecesOf(pages, word).join(" | ").toStdString(), "") << word.toStdString();
        }
    }
}

// A paragraph with a word wider than its column comes down in size before
// the word breaks; a place written with commas and no blanks breaks after
// them at the paragraph's own size.
TEST(Narrative, ParagraphComesDownInSizeBeforeAWordBreaks) {
    if (!PopplerAvailable())
        GTEST_SKIP() << "pdftotext not installed";
    const QString longWord = "Konstantynopolitańczykowianeczkowiańska";
    const QString place = "Westminster,Middlesex,London,England,Europe";
    BookParts book;
    GF_WachlarzProjekt& p = book.project();
    p.Szerokosc = 10.5;
    p.Wysokosc = 14.8;
    book.run.engine.SetupPageSize(1.0);
    p.PageSchematNarracyjnyPokazZdjeciaInt = 0;
    p.VKAtr = {GF_VKAtr{"Notatki:", "Notatki", 0, false}};
    book.Add(1, 1).Atrybuty.push_back({"Notatki", "Mieszkanka " + longWord + " i dalej"});
    book.Add(2, 2).Atrybuty.push_back({"Notatki", "Mieszkał " + place + " przez lata"});
    const NarrativeDrawing drawn = Draw(book);
    ASSERT_EQ(drawn.Entries.size(), 2u);
    GF_WachlarzDraw& e = book.run.engine;
    const double body = DrawnFontSpec(p.PageSchematNarracyjnyOpisFont).Points();
    const double column = e.PageWidth - e.RightMargin() - drawn.Entries[0].TextX;
    ASSERT_GT(e.TextWidth(e.RichText.RegularFont, longWord, body), column);
    ASSERT_LT(e.TextWidth(e.RichText.RegularFont, longWord, GF_WachlarzDraw::kSmallestFittedSize), column);
    ASSERT_GT(e.TextWidth(e.RichText.RegularFont, place, body), column);
    EXPECT_LT(drawn.Entries[0].TextSize, body);
    EXPECT_EQ(drawn.Entries[1].TextSize, body);
    book.run.pdf().FinishDocument();
    const std::vector<PdfPageWords> pages = DocumentWords(book.Save());
    EXPECT_TRUE(Printed(pages, longWord));
    EXPECT_EQ(PiecesOf(pages, longWord).join(" | ").toStdString(), "");
    // The place on more than one line, each line's piece made of whole parts.
    const QStringList parts = place.split(',');
    const QStringList pieces = PiecesOf(pages, place);
    EXPECT_FALSE(Printed(pages, place));
    EXPECT_FALSE(pieces.isEmpty());
    for (const QString& piece : pieces)
        for (const QString& part : piece.split(',', Qt::SkipEmptyParts))
            EXPECT_TRUE(parts.contains(part)) << piece.toStdString();
}

TEST(Narrative, ParagraphLongerThanAPageCarriesOn) {
    BookParts book;
    book.Add(1, 1);
    VK_Osoba& talker = book.Add(2, 2);
    QStringList words;
    for (int i = 0; i < 2500; ++i)
        words << "notatka";
    talker.Atrybuty.push_back({"Notatki", words.join(' ')});
    book.Add(2, 3, 0);
    book.project().VKAtr = {GF_VKAtr{"Notatki:", "Notatki", 0, false}};
    const NarrativeDrawing drawn = Draw(book);
    ASSERT_EQ(drawn.Entries.size(), 3u);
    EXPECT_GE(drawn.Entries[1].LastPage - drawn.Entries[1].Page, 2);
    // The next entry starts below the end of the long one.
    EXPECT_EQ(drawn.Entries[2].Page, drawn.Entries[1].LastPage);
}

// No page of the section is empty: an entry that already starts its page
// never moves on to the next one, whatever follows it. A line of fathers
// whose wives are unknown (their entries placeholders to be written on),
// the fathers' paragraphs from a few lines to about a page, at A5 and at
// heights around it.
TEST(Narrative, NoPageOfTheSectionIsEmpty) {
    int pages = 0;
    for (double height = 19; height <= 23; height += 0.5) {
        SCOPED_TRACE(height);
        BookParts book;
        book.project().Szerokosc = 14.8;
        book.project().Wysokosc = height;
        book.run.engine.SetupPageSize(1.0);
        book.project().VKAtr = {GF_VKAtr{"Notatki:", "Notatki", 0, false}};
        book.Add(1, 1);
        for (int g = 2; g <= 40; ++g) {
            VK_Osoba& father = book.Add(g, g);
            father.Atrybuty.push_back({"Notatki", QString("słowo ").repeated(40 + g * 97 % 330).trimmed()});
            book.Add(g, -1, 0);
        }
        const NarrativeDrawing drawn = Draw(book);
        std::vector<int> used(size_t(drawn.LastPage + 1), 0);
        for (const NarrativeDrawing::Caption& caption : drawn.Captions)
            used[size_t(caption.Page)] = 1;
        for (const NarrativeDrawing::Entry& entry : drawn.Entries)
            for (int page = entry.Page; page <= entry.LastPage; ++page)
                used[size_t(page)] = 1;
        for (int page = drawn.FirstPage; page <= drawn.LastPage; ++page, ++pages)
            EXPECT_TRUE(used[size_t(page)]) << "page " << page << " of " << drawn.FirstPage << "-" << drawn.LastPage;
    }
    EXPECT_GT(pages, 100);
}

// ---- Attribute lines ----------------------------------------------------------------------------

TEST(AttributeLines, SeparatorsLabelsAndWhomTheyApplyTo) {
    BookParts book;
    GF_WachlarzProjekt& p = book.project();
    GenealogyModel().Pole1 = "Parafia";
    VK_Osoba living;
    living.Zmarla = 0;
    living.Atrybuty = {{"Zawodwykonywany", " kowal "}, {"Pole1", "Bochnia"}, {"Email", "a@b.pl"}};
    VK_Osoba deceased = living;
    deceased.Zmarla = 1;
    p.VKAtr = {GF_VKAtr{"Zawód:", "Zawodwykonywany", 0, false}, GF_VKAtr{"[#POLE_1#]:", "Pole1", 2, false},
               GF_VKAtr{"E-mail:", "Email", 1, false}, GF_VKAtr{"Brak:", "Nick", 0, false}};
    struct Case {
        QString separator, startEnd;
        bool bold;
        const VK_Osoba* person;
        QString text;
    };
    const Case cases[] = {
        {"NL - nowa linia", "", false, &living, "\r\nZawód: kowal\r\nE-mail: a@b.pl"},
        {"2NL - nowa linia x2", "", false, &deceased, "\r\n\r\nZawód: kowal\r\n\r\nParafia: Bochnia"},
        {", ", "()", false, &deceased, "\r\n(Zawód: kowal, Parafia: Bochnia)"},
        {"; ", "", true, &living, "\r\n<b>Zawód:</b> kowal; <b>E-mail:</b> a@b.pl"},
    };
    for (const Case& c : cases) {
        p.VKAtrSeperator = c.separator;
        p.VKAtrStartEnd = c.startEnd;
        p.VKAtrNameBold = c.bold;
        EXPECT_EQ(AttributeLinesText(p, *c.person, true), c.text) << c.separator.toStdString();
    }
    p.VKAtrSeperator = "NL";
    p.VKAtrNameBold = false;
    p.VKAtrStartEnd.clear();
    EXPECT_EQ(AttributeLinesText(p, living, false), "Zawód: kowal\r\nE-mail: a@b.pl");
    p.VKAtr = {GF_VKAtr{"Zawód:", "-1", 0, false}};
    EXPECT_FALSE(HasAttributeLines(p));
    EXPECT_EQ(AttributeLinesText(p, living, true), "");
    EXPECT_EQ(PersonAttributeValue(living, "zawodwykonywany"), "kowal");
    GenealogyModel().Pole1.clear();
}

}  // namespace
