// Books of deep ancestries: a generated line of 160 generations whose
// couples are now and then siblings (pedigree collapse), and the deepest
// ancestries of a real GEDCOM file.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

#include "BookPartsTestSupport.h"
#include "BookPdfTools.h"
#include "book/BookBuilder.h"
#include "book/Introductions.h"
#include "book/NumberLines.h"
#include "book/NarrativePages.h"
#include "book/PageRoom.h"
#include "book/StatisticsSection.h"
#include "tools/RoyalPedigree.h"

namespace {

constexpr int kGenerations = 160;

// Generation g (2 .. 160) is one couple; the husband is a son of the couple
// above, and every third generation the wife is his sister.
void MakeDeepLine(VK_Baza& model, int generations = kGenerations) {
    int nextId = 1;
    auto person = [&](int sex, int year) {
        VK_Osoba p;
        p.ID = nextId++;
        p.Imie = sex ? QStringLiteral("Jan") : QStringLiteral("Anna");
        p.Nazwisko = sex ? QStringLiteral("Lipski") : QStringLiteral("Lipska");
        p.Plec = sex;
        p.DataUr.First.Set(0, 0, year);
        p.Zmarla = 1;
        p.DataZg.First.Set(0, 0, year + 60);
        model.AddPerson(p);
        return p.ID;
    };
    int child = person(1, 2000);
    int childSister = -1;
    for (int g = 2; g <= generations; ++g) {
        const int year = 2000 - 12 * (g - 1);
        const int husband = person(1, year);
        const int wife = person(0, year + 1);
        VK_Rodzina f;
        f.ID = 100000 + g;
        f.Maz = husband;
        f.Zona = wife;
        f.Typ = 1;
        f.Dzieci = {child};
        if (childSister != -1)
            f.Dzieci.push_back(childSister);
        model.PersonAt(husband - 1).AddFamilyId(f.ID);
        model.PersonAt(wife - 1).AddFamilyId(f.ID);
        model.AddFamily(f);
        child = husband;
        childSister = g % 3 == 0 ? wife : -1;
    }
    model.InvalidateIndexes();
}

TEST(DeepBooks, GeneratedLineOf160Generations) {
    BookParts book;
    MakeDeepLine(GenealogyModel());
    book.builder.OpenDataFile = [](const QString&) { return true; };
    ASSERT_EQ(book.Build(1, QStringLiteral("dane.ged")), 1);
    OV_Tree& tree = book.tree();
    ASSERT_EQ(tree.MaxPokolenie, kGenerations);
    const GenerationStatistics& s = tree.Statystyki;
    int repeats = 0;
    for (const VK_Osoba& entry : tree.Osoby)
        repeats += entry.PowtorzonyPrzodek != 0;
    EXPECT_GT(repeats, 40);

    const auto rows = StatisticsTableRows(s, true, BookParts::ThisYear());
    ASSERT_EQ(int(rows.size()), kGenerations + 1);
    EXPECT_EQ(rows[1][1], "2");
    EXPECT_EQ(rows[100][1], ">10^9");
    EXPECT_EQ(rows[159][3], "<1");
    EXPECT_EQ(rows.back()[1], ">10^9");
    EXPECT_EQ(rows.back()[3], "<1");
    EXPECT_EQ(s.PossibleAncestors, GenerationStatistics::kSaturated);

    const QString intro = IntroductionText(book.run.engine, &tree.GetPerson(0), false, false);
    EXPECT_TRUE(intro.contains("Księga obejmuje 160 pokoleń i" + NB + "zawiera informację o " +
                               QString::number(s.FoundPersons) + " przodkach z " +
                               GroupedDigits(PossibleAncestorsText(160), ' ') +
                               " możliwych do odnalezienia."))
        << intro.toStdString();

    book.NewPage();
    const StatisticsDrawing drawn = DrawStatistics(book.run.engine);
    EXPECT_GE(drawn.TableHeaderPages.size(), 8u);
    EXPECT_LT(drawn.BarWidth, book.run.engine.MmToPoints(2));
    EXPECT_EQ(drawn.BarsDrawn, kGenerations);
    EXPECT_EQ(drawn.BarLabelSize, 8);
    if (PopplerAvailable()) {
        // Nine digits are made smaller to fit their cell, never broken.
        book.run.pdf().FinishDocument();
        const QString path = book.Save();
        bool found = false;
        for (int page = 1; page <= book.run.pdf().PageCount() && !found; ++page)
            found = FindWord(PageWords(path, page), rows[29][1]) != nullptr;
        EXPECT_TRUE(found) << rows[29][1].toStdString();
    }

    book.run.engine.SetSection(7);
    book.NewPage();
    const NarrativeDrawing narrative = DrawNarrative(book.run.engine);
    int plain = 0;
    for (const NarrativeDrawing::Caption& caption : narrative.Captions)
        plain += !caption.Text.endsWith(QLatin1String(" cd."));
    EXPECT_EQ(plain, kGenerations);
    EXPECT_EQ(int(narrative.Entries.size()), tree.GetPersonCount() - repeats);
    // Numbers of 160 bits are printed whole.
    EXPECT_EQ(narrative.Entries.back().Label, tree.Osoby[size_t(narrative.Entries.back().Person)].ExactNumber().ToString());
    EXPECT_GT(narrative.Entries.back().Label.size(), 40);
    // Each entry's number field is as wide as its own number, never more
    // than a third of the text width: a short number's paragraph starts
    // near the margin whatever the deepest number of the book.
    GF_WachlarzDraw& e = book.run.engine;
    const double left = e.LeftMargin(), W = e.PageWidth - left - e.RightMargin();
    for (const NarrativeDrawing::Entry& entry : narrative.Entries) {
        EXPECT_LE(entry.Field, W / 3 + 1e-6) << entry.Label.toStdString();
        if (entry.Label.size() <= 3) {
            EXPECT_LE(entry.TextX - left, e.CmToPoints(3)) << entry.Label.toStdString();
        }
    }
    if (PopplerAvailable()) {
        // No word of the narrative, wrapped numbers and superscripts too, passes the margins.
        book.run.pdf().FinishDocument();
        const QString path = book.Save(QStringLiteral("narrative.pdf"));
        const std::vector<PdfPageWords> pages = DocumentWords(path);
        ASSERT_GE(int(pages.size()), narrative.LastPage);
        int words = 0;
        for (int page = narrative.FirstPage; page <= narrative.LastPage; ++page)
            for (const PdfWord& w : pages[size_t(page - 1)].words) {
                ++words;
                EXPECT_GE(w.xMin, left - 0.5) << page << " " << w.text.toStdString();
                EXPECT_LE(w.xMax, left + W + 0.5) << page << " " << w.text.toStdString();
            }
        EXPECT_GT(words, 1000);
    }
}

// Numbers of up to 31 digits (100 generations) in the person list's
// fields, the narrative's number column and the index, on A4 and on A6 at
// 1.25 cm side margins (refused there: made on the page the refusal
// names). Each number stands whole on its line or in groups of three
// digits, never broken between two digits, and no word stands over
// another; no text is under 5 pt.
TEST(DeepBooks, NumbersNeverBreakBetweenDigitsNorStandOverText) {
    if (!PopplerAvailable())
        GTEST_SKIP() << "poppler-utils are not installed";
    struct Case {
        double width, height, sides;
        bool refused;  // by the rule
    };
    for (const Case& c : {Case{21.0, 29.7, 2.0, false}, Case{10.5, 14.8, 1.25, true}}) {
        SCOPED_TRACE(QString("%1 × %2").arg(c.width).arg(c.height).toStdString());
        BookParts book;
        MakeDeepLine(GenealogyModel(), 100);
        book.builder.OpenDataFile = [](const QString&) { return true; };
        ASSERT_EQ(book.Build(1, QStringLiteral("dane.ged")), 1);
        GF_WachlarzProjekt& p = book.project();
        p.ShowPageStronaGlowna = p.ShowPageWprowadzenie = p.ShowPageSchematGraficzny = p.ShowPageStatystyka = false;
        p.ShowPageDodatkoweStrony = false;
        p.Szerokosc = c.width;
        p.Wysokosc = c.height;
        p.PageMarginLeft = p.PageMarginRight = c.sides;
        const BookPageRoom room = MeasureBookPageRoom(p);
        if (c.refused) {
            EXPECT_FALSE(room.Fits);
        }
        p.Szerokosc = room.Width;
        p.Wysokosc = room.Height;
        BookBuildReport report;
        const QString path = book.run.home.Path() + "/ksiega.pdf";
        ASSERT_TRUE(BuildBook(book.run.engine, p, path, &report)) << report.Error.toStdString();

        QSet<QString> numbers;
        for (const VK_Osoba& entry : book.tree().Osoby)
            numbers << entry.ExactNumber().ToString();
        const std::vector<PdfPageWords> pages = DocumentWords(path);
        const double cm = 72 / 2.54;
        for (const BookBuildReport::Section& s : report.Sections) {
            if (s.Name != "list" && s.Name != "narrative" && s.Name != "index")
                continue;
            int digits = 0;
            for (int page = s.FirstPage; page < s.FirstPage + s.PageCount; ++page) {
                const std::vector<PdfWord>& words = pages[size_t(page - 1)].words;
                // A number written in groups on more lines than one shows
                // whole groups on each.
                const auto piece = [&](const QString& run) {
                    return std::any_of(numbers.begin(), numbers.end(), [&](const QString& n) {
                        for (qsizetype at = n.indexOf(run); at >= 0; at = n.indexOf(run, at + 1))
                            if ((n.size() - at - run.size()) % 3 == 0 && (at == 0 || (n.size() - at) % 3 == 0))
                                return true;
                        return false;
                    });
                };
                for (const PdfWord& w : NumberRuns(words))
                    if (w.text.size() >= 5) {
                        ++digits;
                        EXPECT_TRUE(numbers.contains(w.text) || piece(w.text))
                            << s.Name.toStdString() << " page " << page << ": " << w.text.toStdString();
                    }
                EXPECT_EQ(OverlappingWords(words, c.sides * cm, (room.Width - c.sides) * cm), QStringList())
                    << s.Name.toStdString() << " page " << page;
            }
            EXPECT_GT(digits, 0) << s.Name.toStdString();
            double smallest = 100;
            for (const PdfSizedText& t : TextSizes(path, s.FirstPage, s.FirstPage + s.PageCount - 1))
                smallest = std::min(smallest, t.size);
            EXPECT_GE(smallest, GF_WachlarzDraw::kSmallestFittedSize - 0.1) << s.Name.toStdString();
        }
    }
}

// The ancestors book of a pedigree shaped like a royal house's, its
// generations deep (RoyalPedigree), laid out in `book`.
void BuildRoyalPedigree(BookParts& book, int generations) {
    const QString file = book.run.home.Path() + "/royal.ged";
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(RoyalPedigree::Generate(0, 16, generations));
    out.close();
    ASSERT_TRUE(GenealogyModel().Open(file, false, QString()));
    const VK_Osoba* probant = GenealogyModel().FindPerson(-1, QStringLiteral("@I1@"));
    ASSERT_TRUE(probant);
    ASSERT_EQ(book.Build(probant->ID, file), 1);
}

// Pedigrees shaped like a royal house's, 70 and 100 generations deep
// (numbers of 22 and 31 digits), with names of one to four given names and
// a house's name: their ancestors books are made on A5, and on the page the
// rule names for A6, with no word of the person list over another. The
// numbers of a compact couple keep above the name that stands in their
// column, as many lines as it takes there.
TEST(DeepBooks, RoyalPedigreesAreMadeOnA5AndOnThePageNamedForA6) {
    if (!PopplerAvailable())
        GTEST_SKIP() << "poppler-utils are not installed";
    struct Case {
        int generations;
        double width, height;
        bool made;  // on that page, without a refusal
    };
    for (const Case& c : {Case{70, 14.8, 21.0, true}, Case{100, 14.8, 21.0, true}, Case{70, 10.5, 14.8, false}}) {
        SCOPED_TRACE(QString("%1 generations, %2 × %3").arg(c.generations).arg(c.width).arg(c.height).toStdString());
        BookParts book;
        ASSERT_NO_FATAL_FAILURE(BuildRoyalPedigree(book, c.generations));
        GF_WachlarzProjekt& p = book.project();
        p.ShowPageSchematNarracyjny = p.ShowPageStatystyka = p.ShowPageIndeks = false;
        p.Szerokosc = c.width;
        p.Wysokosc = c.height;
        const BookPageRoom room = MeasureBookPageRoom(p);
        EXPECT_EQ(room.Fits, c.made) << room.Width << " × " << room.Height;
        p.Szerokosc = room.Width;
        p.Wysokosc = room.Height;
        BookBuildReport report;
        const QString path = book.run.home.Path() + "/ksiega.pdf";
        ASSERT_TRUE(BuildBook(book.run.engine, p, path, &report)) << report.Error.toStdString();
        const std::vector<PdfPageWords> pages = DocumentWords(path);
        const double cm = 72 / 2.54;
        const double left = p.PageMarginLeft * cm, right = (room.Width - p.PageMarginRight) * cm;
        int checked = 0;
        for (const BookBuildReport::Section& s : report.Sections) {
            if (s.Name != "list")
                continue;
            for (int page = s.FirstPage; page < s.FirstPage + s.PageCount; ++page, ++checked)
                EXPECT_EQ(OverlappingWords(pages[size_t(page - 1)].words, left, right), QStringList())
                    << "page " << page;
        }
        EXPECT_GT(checked, 100);
    }
}

// Every ancestor number of an A4 book of 70 generations is written in groups
// of three digits wherever it stands: a 20-digit number as the narrative's
// entry, as its pointer to a repeated ancestor's first entry (the parents
// of a child in the line that collapses), in the index's number column, in
// the person list and in the schema's box of the repeat; no section shows
// a run of five digits or more, as a viewer reads the text.
TEST(DeepBooks, AncestorNumbersAreWrittenInGroupsInEverySection) {
    if (!PopplerAvailable())
        GTEST_SKIP() << "poppler-utils are not installed";
    BookParts book;
    ASSERT_NO_FATAL_FAILURE(BuildRoyalPedigree(book, 70));
    const OV_Tree& tree = book.tree();
    const auto twentyDigits = [](const AncestorNumber& n) { return n.ToString().size() == 20; };
    // A drawn entry of 20 digits, and a repeat of 20 digits whose first
    // entry has 20 too and whose child is drawn (the line collapses by
    // couples: both parents are repeats).
    AncestorNumber entry, first;
    for (const VK_Osoba& e : tree.Osoby) {
        const AncestorNumber n = e.ExactNumber();
        if (!entry && e.ID >= 0 && !e.PowtorzonyPrzodek && twentyDigits(n))
            entry = n;
        const VK_Osoba* child = tree.FindPersonByNumber(n.ShiftedRight(1));
        if (!first && e.PowtorzonyPrzodek && twentyDigits(n) && twentyDigits(e.NumerPierwszegoWystapieniaDokladny) &&
            child && child->ID >= 0 && !child->PowtorzonyPrzodek)
            first = e.NumerPierwszegoWystapieniaDokladny;
    }
    ASSERT_TRUE(entry);
    ASSERT_TRUE(first);
    BookBuildReport report;
    const QString path = book.run.home.Path() + "/ksiega.pdf";
    ASSERT_TRUE(BuildBook(book.run.engine, book.project(), path, &report)) << report.Error.toStdString();

    // Each section's text as a viewer reads it, its blanks and line breaks
    // as one blank each.
    QHash<QString, QString> texts;
    for (const BookBuildReport::Section& s : report.Sections)
        texts[s.Name] = RunPoppler("pdftotext", {"-f", QString::number(s.FirstPage), "-l",
                                                 QString::number(s.FirstPage + s.PageCount - 1), path, "-"})
                            .replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    struct Case {
        const char* section;
        const char* where;
        AncestorNumber number;
        const char* before;  // what stands before the number
        const char* after;   // and after it
    };
    const Case cases[] = {
        {"narrative", "the entry's number", entry, "(?:^|\\s)", "\\s\\p{L}"},
        {"narrative", "a parent's pointer to a repeated ancestor's first entry", first, "\\p{L}", "(?!\\d)"},
        {"index", "the number column", entry, "\\.", "(?!\\d)"},
        {"list", "the entry's number", entry, "(?:^|\\s)", "(?!\\d)"},
        {"schema", "the repeat's pointer", first, "(?:^|\\s)", "\\sstr\\."},
    };
    for (const Case& c : cases) {
        const QString grouped = GroupedDigits(c.number.ToString(), QLatin1Char(' '));
        const QString& text = texts.value(QLatin1String(c.section));
        EXPECT_TRUE(text.contains(QRegularExpression(QLatin1String(c.before) + grouped + QLatin1String(c.after))))
            << c.section << ", " << c.where << ": " << grouped.toStdString();
    }
    static const QRegularExpression run(QStringLiteral("\\d{5,}"));
    for (const char* section : {"schema", "list", "narrative", "index"}) {
        const QRegularExpressionMatch m = run.match(texts.value(QLatin1String(section)));
        EXPECT_FALSE(m.hasMatch()) << section << ": " << m.captured().toStdString();
    }
}

// The generation bars show their totals, readable where they were drawn,
// however narrow the bars: royal pedigrees of 75 and 93 generations (up to
// 16 persons in one, counts of two digits over bars a few points wide). On
// A4 every generation's bar shows its total; on A6, whose slots are too
// narrow for that, the first and the last generation's and every second
// one's, over its own bar. No word of the page stands over another or past
// the margins.
TEST(DeepBooks, GenerationBarsOfARoyalPedigreeShowTheirTotals) {
    if (!PopplerAvailable())
        GTEST_SKIP() << "poppler-utils are not installed";
    struct Case {
        int generations;
        double width, height;
        int step;  // the totals drawn: every one (1) or every step-th
    };
    for (const Case& c : {Case{75, 21.0, 29.7, 1}, Case{75, 10.5, 14.8, 2}, Case{93, 21.0, 29.7, 1},
                          Case{93, 10.5, 14.8, 2}}) {
        SCOPED_TRACE(QString("%1 generations, %2 × %3").arg(c.generations).arg(c.width).arg(c.height).toStdString());
        BookParts book;
        ASSERT_NO_FATAL_FAILURE(BuildRoyalPedigree(book, c.generations));
        GF_WachlarzProjekt& p = book.project();
        p.ShowStat3 = p.ShowStat4 = p.ShowStat5 = false;
        p.Szerokosc = c.width;
        p.Wysokosc = c.height;
        book.run.engine.SetupPageSize(1.0);
        book.NewPage();
        const StatisticsDrawing drawn = DrawStatistics(book.run.engine);
        const GenerationStatistics& s = book.tree().Statystyki;
        ASSERT_EQ(int(drawn.Totals.size()), c.generations);
        if (c.step == 1) {
            EXPECT_EQ(drawn.TotalsDrawn, c.generations);
        }
        EXPECT_GE(drawn.TotalsDrawn, c.generations / c.step - 2);
        book.run.pdf().FinishDocument();
        const std::vector<PdfWord> words = PageWords(book.Save(), drawn.ChartsPage - 1);
        int twoDigits = 0;
        for (int g = 1; g <= c.generations; ++g) {
            const StatisticsDrawing::Count& total = drawn.Totals[size_t(g - 1)];
            ASSERT_EQ(total.Text, QString::number(s.PersonsPerGeneration[size_t(g)]));
            twoDigits += total.Text.size() == 2;
            const bool end = g == 1 || g == c.generations;
            EXPECT_TRUE(total.Right > total.Left || !end) << "generation " << g;
            if (total.Right <= total.Left)
                continue;
            EXPECT_TRUE(g % c.step == 0 || end) << "generation " << g;
            const StatisticsDrawing::Bar& bar = drawn.Bars[size_t(g - 1)];
            EXPECT_GE((total.Left + total.Right) / 2, bar.Left) << "generation " << g;
            EXPECT_LE((total.Left + total.Right) / 2, bar.Right) << "generation " << g;
            const bool read = std::any_of(words.begin(), words.end(), [&](const PdfWord& w) {
                const double x = (w.xMin + w.xMax) / 2, y = (w.yMin + w.yMax) / 2;
                return w.text == total.Text && x > total.Left - 1 && x < total.Right + 1 && y > total.Top - 1 &&
                       y < total.Bottom + 1;
            });
            EXPECT_TRUE(read) << "generation " << g << ": " << total.Text.toStdString();
        }
        EXPECT_GT(twoDigits, 20);
        GF_WachlarzDraw& e = book.run.engine;
        EXPECT_EQ(WordsOverEachOther(words), QStringList());
        EXPECT_EQ(OverlappingWords(words, e.LeftMargin(), e.PageWidth - e.RightMargin()), QStringList());
    }
}

// ---- Real data -------------------------------------------------------------------------------------

class TudorBooks : public ::testing::Test {
protected:
    void SetUp() override {
        file = SharedDataPath("gedcom/EnglishTudorRoyalFamily.ged");
        if (!SharedDataAvailable() || !QFileInfo::exists(file))
            GTEST_SKIP() << "shared GEDCOM data not available";
    }
    QString file;
};

// The probants with the deepest ancestries of the file (ten generations,
// cousins among the ancestors).
TEST_F(TudorBooks, StatisticsIntroductionAndNarrativeOfTheDeepestAncestries) {
    for (const QString& xref : {QStringLiteral("@I257@"), QStringLiteral("@I227@"), QStringLiteral("@I192@")}) {
        BookParts book;
        ASSERT_TRUE(GenealogyModel().Open(file, false, QString()));
        const VK_Osoba* person = GenealogyModel().FindPerson(-1, xref);
        ASSERT_TRUE(person) << xref.toStdString();
        ASSERT_EQ(book.Build(person->ID, file), 1);
        OV_Tree& tree = book.tree();
        const GenerationStatistics& s = tree.Statystyki;
        const int G = tree.MaxPokolenie;
        ASSERT_GE(G, 8);

        // The table adds up: places never fewer than persons, totals are the sums.
        const auto rows = StatisticsTableRows(s, true, BookParts::ThisYear());
        qint64 places = 0, persons = 0;
        for (int g = 1; g <= G; ++g) {
            EXPECT_GE(rows[size_t(g - 1)][1].toLongLong(), rows[size_t(g - 1)][2].toLongLong()) << g;
            places += rows[size_t(g - 1)][1].toLongLong();
            persons += rows[size_t(g - 1)][2].toLongLong();
        }
        EXPECT_EQ(rows.back()[1].toLongLong(), places);
        EXPECT_EQ(rows.back()[2].toLongLong(), persons);
        EXPECT_EQ(persons, s.FoundPersons + s.PersonsPerGeneration[1]);

        const QString intro = IntroductionText(book.run.engine, &tree.GetPerson(0), false, true);
        EXPECT_TRUE(intro.contains(" z " + PossibleAncestorsText(G) + " możliwych do odnalezienia.")) << intro.toStdString();
        for (const char* mark : {"<b>", "<sup>", "<hr>"})
            EXPECT_FALSE(intro.contains(QLatin1String(mark)));

        book.NewPage();
        const StatisticsDrawing drawn = DrawStatistics(book.run.engine);
        EXPECT_EQ(drawn.Charts.size(), 3u);
        book.run.engine.SetSection(7);
        book.NewPage();
        const NarrativeDrawing narrative = DrawNarrative(book.run.engine);
        int laidOut = 0;
        for (const VK_Osoba& entry : tree.Osoby)
            laidOut += entry.PowtorzonyPrzodek == 0;
        EXPECT_EQ(int(narrative.Entries.size()), laidOut) << xref.toStdString();
        EXPECT_EQ(int(narrative.Captions.size()) >= G, true);
    }
}

}  // namespace
