// What the books say, made through the book wizard as a new user makes
// them: the data file chosen with "Zmień ...", the probant in the picker,
// "Pokaż księgę". The fixture dawna_rodzina.ged is a family of the 1800s
// whose only death record is Anna's; Zofia (born within a range of dates)
// and Piotr's lines meet again in Adam, whose parents are both descendants
// of Jan; Aleks and Julian have no recorded sex, Aleks no descendants, and
// none of Piotr's descendants a date.
#include <QAction>

#include "BookWizardFixture.h"
#include "ancestors_chart/BookRoad.h"
#include "book/BookTrace.h"
#include "book/GFWachlarzDraw.h"
#include "book/NarrativePages.h"
#include "projects/KRIndeks.h"
#include "sources/GedcomReader.h"
#include "sources/VKRodzina.h"

// Test failures show texts as texts.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

class BookContent : public BookWindows {
protected:
    void TearDown() override {
        WachlarzDraw().Trace = nullptr;
        BookWindows::TearDown();
    }

    // A new book of the person `id` of `file`, made with "Pokaż księgę"
    // while the engine records what the sections draw; `steps` run on the
    // wizard after the probant is chosen.
    void MakeBook(const QString& file, int id, const std::function<void()>& steps = {}) {
        OpenNew();
        ChooseDataFile(file);
        ChooseInPicker(id);
        if (steps)
            steps();
        trace = BookTrace();
        WachlarzDraw().Trace = &trace;
        wizard->ActionPokazKsiege->trigger();
        WachlarzDraw().Trace = nullptr;
    }
    // The picker's list shows all persons, not only the first 200.
    void ChooseInPicker(int id) {
        UiScript script;
        script.Then([this] { return picker->isVisible(); },
                    [this, id] {
                        if (picker->AdvOfficeCheckBoxShowOnyl200->isChecked())
                            picker->AdvOfficeCheckBoxShowOnyl200->click();
                        PickPerson(id);
                    });
        script.Start();
        wizard->AdvGlowButtonWybierzProbant->click();
        EXPECT_TRUE(script.Done());
    }
    static QString Fixture() { return SourcePath("tests/data/gedcom/dawna_rodzina.ged"); }

    // The paragraphs of the narrative, as the last book prepared them,
    // without marks and with plain blanks.
    QStringList NarrativeTexts() {
        GF_WachlarzDraw& engine = WachlarzDraw();
        GF_WachlarzProjekt* const previous = engine.Project;
        engine.Project = &Projekt();
        QStringList texts;
        for (QString text : PrepareNarrativeTexts(engine)) {
            for (const char* mark : {"<b>", "</b>", "<hr>"})
                text.remove(QLatin1String(mark));
            text.remove(QRegularExpression("<sup>[^<]*</sup>"));
            texts << text.replace(QChar(0x00A0), ' ');
        }
        engine.Project = previous;
        return texts;
    }
    // The index's birth texts by given names.
    static QHash<QString, QString> IndexBirthTexts() {
        QHash<QString, QString> births;
        for (const KR_IndeksItem& item : Indeks().Grupy)
            for (const KR_IndeksPozycja& entry : item.Wpisy)
                births[entry.Imiona] = QString(entry.UrTekst).replace(QChar(0x00A0), ' ');
        return births;
    }
    static QString Plain(QString text) { return text.replace(QChar(0x00A0), ' '); }

    BookTrace trace;
};

}  // namespace

// The marriage book of a man with two wives, the second union chosen: the
// union lines of the probant name each wife, and the child carries the
// number of the union he was born of, as in the ordinary book.
TEST_F(BookContent, MarriageBookMarksEachChildWithTheUnionHeWasBornOf) {
    Start("nestoria");
    for (bool marital : {false, true}) {
        SCOPED_TRACE(marital ? "marriage book" : "ordinary book");
        MakeBook(SourcePath("tests/data/gedcom/dwa_zwiazki.ged"), 1, [&] {
            if (wizard->AdvOfficeCheckBoxKsiegaMalzenska->isChecked() != marital)
                wizard->AdvOfficeCheckBoxKsiegaMalzenska->click();
            if (marital) {
                answers.Push(1);  // the second union, with Maria Lis
            }
        });
        ASSERT_TRUE(LastBookRoad().Written);
        ASSERT_FALSE(trace.DescendantEntries.empty());
        const BookTrace::DescendantEntry& probant = trace.DescendantEntries.front();
        EXPECT_EQ(probant.Label, "1");
        // "#1 (2) ", the marriage line, "Anna Kowalska [...]", her life line, ...
        const QString lines = Plain(probant.UnionLines.join("|"));
        EXPECT_TRUE(lines.contains(QRegularExpression("\\|#1 \\(2\\) \\|∞ [^|]*Kraków\\|Anna Kowalska( \\[1\\.a\\])?\\|")))
            << lines.toStdString();
        EXPECT_TRUE(lines.contains(QRegularExpression("\\|#2 \\(1\\) \\|∞ 1950 r\\. Wieliczka\\|Maria Lis \\[1(\\.[ab])?\\]\\|")))
            << lines.toStdString();
        QHash<QString, QString> marks;
        for (const BookTrace::DescendantEntry& e : trace.DescendantEntries)
            marks[Projekt().UkladStron.FindPersonByLabel(e.Label)->Imie] = e.UnionMark;
        EXPECT_EQ(marks.value("Adam", "none"), "#2");
        if (!marital) {
            EXPECT_EQ(marks.value("Piotr", "none"), "#1");
            EXPECT_EQ(marks.value("Zofia", "none"), "#1");
        }
    }
}

// Henry VIII's marriage books with Anne Boleyn and with Jane Seymour:
// Elizabeth comes of his second union, Edward of his third.
TEST_F(BookContent, TudorMarriageBooksMarkTheChildrenOfTheChosenQueen) {
    if (!SharedDataAvailable())
        GTEST_SKIP() << "shared data not available";
    GlobalGedcomReader().PokazBledy = false;
    Start("nestoria");
    const struct {
        int union_;
        const char* queen;
        const char* child;
        const char* mark;
    } books[] = {{1, "Anne Boleyn", "Elizabeth", "#2"}, {2, "Jane Seymour", "Edward", "#3"}};
    for (const auto& b : books) {
        SCOPED_TRACE(b.queen);
        MakeBook(SharedDataPath("gedcom/EnglishTudorRoyalFamily.ged"), 14, [&] {
            if (!wizard->AdvOfficeCheckBoxKsiegaMalzenska->isChecked())
                wizard->AdvOfficeCheckBoxKsiegaMalzenska->click();
            answers.Push(b.union_);
        });
        ASSERT_TRUE(LastBookRoad().Written) << answers.Texts().join("\n").toStdString();
        ASSERT_GE(trace.DescendantEntries.size(), 2u)
            << answers.Texts().join("\n").toStdString() << Projekt().UkladStron.GetPersonCount();
        const BookTrace::DescendantEntry& henry = trace.DescendantEntries.front();
        // Eight union lines, each naming the wife.
        EXPECT_EQ(henry.UnionLines.filter(QRegularExpression("^#\\d \\(")).size(), 8);
        for (const char* wife : {"Catherine", "Anne Boleyn", "Jane Seymour", "Anne", "Catherine Howard",
                                 "Catherine Parr", "Elizabeth Blount", "Mary Boleyn"})
            EXPECT_FALSE(henry.UnionLines.filter(QString::fromUtf8(wife)).isEmpty()) << wife;
        const BookTrace::DescendantEntry& child = trace.DescendantEntries[1];
        EXPECT_EQ(Projekt().UkladStron.FindPersonByLabel(child.Label)->Imie, b.child);
        EXPECT_EQ(child.UnionMark, b.mark);
    }
    GlobalGedcomReader().PokazBledy = true;
}

// Nobody of the family was born less than 110 years ago: all count as
// deceased, in the statistics, in the prose's tense and in the
// introduction, though only Anna's death is recorded.
TEST_F(BookContent, PersonsBornLongAgoAreDeceasedInTheBook) {
    Start("nestoria");
    MakeBook(Fixture(), 1);
    ASSERT_TRUE(LastBookRoad().Written);
    ASSERT_GE(trace.StatisticsRows.size(), 2u);
    // The two generations whose every person has a birth date: Jan, then
    // Zofia, Piotr and Aleks. (Without a birth date or a death record a
    // person tells nothing, and counts as living.)
    for (int g : {0, 1}) {
        const QStringList row = trace.StatisticsRows[size_t(g)];
        EXPECT_EQ(row[5], "-") << row.join(" | ").toStdString();  // latest death
        EXPECT_EQ(row[6], "-") << row.join(" | ").toStdString();  // the generation's span
    }
    const QStringList texts = NarrativeTexts();
    const QString jan = texts.filter(QRegularExpression("^Jan Nowak ")).value(0);
    EXPECT_TRUE(jan.startsWith("Jan Nowak urodził się w 1800 r. w miejscowości Kraków, zmarł w nieznanym czasie i "
                               "miejscu."))
        << jan.toStdString();
    const QString piotr = texts.filter(QRegularExpression("^Piotr Nowak ")).value(0);
    EXPECT_TRUE(piotr.contains("Jego rodzicami byli Jan Nowak i Anna Lis.")) << piotr.toStdString();
}

// Persons without dates are deceased by the dates of their lines: in the
// book of Ferdynand, the parents of Katarzyna, born in 1485, "were" her
// parents; in the book of Adam, the parents of Ewa, born in 1990, "are"
// hers (bez_dat.ged).
TEST_F(BookContent, ParentsWithoutDatesTakeTheTenseOfTheirLines) {
    Start("nestoria");
    const struct {
        int probant;
        const char* sentence;
    } books[] = {
        {2, "Jej rodzicami byli Ferdynand Aragoński i Izabela Kastylijska."},
        {9, "Jej rodzicami są Adam Nowak i Zofia Kos."},
    };
    for (const auto& b : books) {
        SCOPED_TRACE(b.sentence);
        MakeBook(SourcePath("tests/data/gedcom/bez_dat.ged"), b.probant);
        ASSERT_TRUE(LastBookRoad().Written) << answers.Texts().join("\n").toStdString();
        const QStringList texts = NarrativeTexts();
        EXPECT_FALSE(texts.filter(QString::fromUtf8(b.sentence)).isEmpty()) << texts.join("\n").toStdString();
    }
}

// Adam is reached through both of his parents: he is one descendant, and
// the statistics table, the introduction and the charts count seven.
TEST_F(BookContent, EachDescendantCountsOnceEverywhere) {
    Start("nestoria");
    MakeBook(Fixture(), 1);
    ASSERT_TRUE(LastBookRoad().Written);
    int adamEntries = 0;
    for (const VK_Osoba& entry : Projekt().UkladStron.Osoby)
        adamEntries += entry.Imie == "Adam";
    EXPECT_EQ(adamEntries, 2);
    // Generation, persons, women, men; the total row last.
    ASSERT_EQ(trace.StatisticsRows.size(), 5u);
    EXPECT_EQ(trace.StatisticsRows[3].mid(0, 4), (QStringList{"IV", "1", "0", "1"}));
    EXPECT_EQ(trace.StatisticsRows[4].mid(1, 3), (QStringList{"8", "2", "4"}));
    const QString intro = Plain(trace.Introduction);
    EXPECT_TRUE(intro.contains("zawiera informację o 7 potomkach, w tym 2 są płci żeńskiej, co stanowi 29 procent "
                               "ogólnej ich liczby."))
        << intro.toStdString();
    EXPECT_TRUE(intro.contains("Najliczniejszym pokoleniem jest pokolenie II, które obejmuje 3 osoby."));
    // The sex circle, the probant with them: 2 women of all 8 persons (4
    // men; Aleks and Julian, whose sex is not known, take their own sector).
    EXPECT_EQ(trace.SexAngle, 2 * 360 / 8);
}

// The sex of Aleks and Julian is unknown: they count among the persons but
// neither as men nor as women, and the introduction says only what is
// known: of Piotr's three descendants two are men.
TEST_F(BookContent, UnknownSexCountsAsNeither) {
    Start("nestoria");
    MakeBook(Fixture(), 1);
    ASSERT_TRUE(LastBookRoad().Written);
    ASSERT_GE(trace.StatisticsRows.size(), 3u);
    EXPECT_EQ(trace.StatisticsRows[1].mid(0, 4), (QStringList{"II", "3", "1", "1"}));
    EXPECT_EQ(trace.StatisticsRows[2].mid(0, 4), (QStringList{"III", "3", "1", "1"}));

    MakeBook(Fixture(), 3);
    ASSERT_TRUE(LastBookRoad().Written);
    const QString intro = Plain(trace.Introduction);
    EXPECT_TRUE(intro.contains("zawiera informację o 3 potomkach, w tym 2 są płci męskiej, co stanowi 67 procent "
                               "ogólnej ich liczby."))
        << intro.toStdString();
}

// Piotr's descendants have no dates: nobody is named the youngest, not
// Piotr himself; Aleks has none at all, which the user is told before the
// book is made, and chooses whether it is made.
TEST_F(BookContent, ABookWithoutDatedOrWithoutAnyDescendants) {
    Start("nestoria");
    MakeBook(Fixture(), 3);
    ASSERT_TRUE(LastBookRoad().Written);
    EXPECT_FALSE(trace.Introduction.contains("Najmłodszym")) << trace.Introduction.toStdString();
    EXPECT_EQ(Projekt().UkladStron.Statystyki.YoungestPerson, -1);

    for (int choice : {1, 0}) {
        SCOPED_TRACE(choice == 0 ? "made" : "cancelled");
        opened.clear();
        const size_t asked = answers.Requests().size();
        MakeBook(Fixture(), 5, [&] { answers.Push(choice); });
        ASSERT_GT(answers.Requests().size(), asked);
        const Msg::Request& question = answers.Requests().back();
        EXPECT_EQ(question.kind, Msg::Kind::TaskChoice);
        // The whole message, written over several lines of the language
        // table: no stray quote before it, and its question at the end.
        EXPECT_TRUE(question.text.startsWith("Osoba [Aleks Nowak] nie ma potomków")) << question.text.toStdString();
        EXPECT_TRUE(question.text.endsWith("\r\n\r\nCzy mimo to utworzyć księgę?")) << question.text.toStdString();
        EXPECT_EQ(question.choices, (QStringList{"Utwórz księgę", "Anuluj"}));
        EXPECT_EQ(LastBookRoad().Written, choice == 0);
        EXPECT_EQ(opened.size(), choice == 0 ? 1 : 0);
    }
}

// The index tells the qualifier of every date as the narrative does: a
// range is a range, not a date "about".
TEST_F(BookContent, IndexDatesKeepTheirQualifiers) {
    Start("nestoria");
    MakeBook(Fixture(), 1);
    ASSERT_TRUE(LastBookRoad().Written);
    const QHash<QString, QString> births = IndexBirthTexts();
    EXPECT_EQ(births.value("Zofia"), "* od 12-06-1826 r. do 31-12-1826 r.");
    EXPECT_EQ(births.value("Aleks"), "* przed 1835 r.");
    EXPECT_EQ(births.value("Piotr"), "*1830 r.");
}
