#include <gtest/gtest.h>

#include "BookPartsTestSupport.h"
#include "BookPdfTools.h"
#include "book/NarrativePages.h"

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
