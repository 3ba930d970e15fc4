#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <cmath>
#include <limits>

#include "BookPartsTestSupport.h"
#include "BookPdfTools.h"
#include "book/BarCounts.h"
#include "book/StatisticsSection.h"
#include "projects/IntToRoman.h"

namespace {

QStringList Column(const std::vector<QStringList>& rows, int column) {
    QStringList out;
    for (const QStringList& row : rows)
        out << (column < row.size() ? row[column] : QString());
    return out;
}

std::vector<QStringList> Rows(BookParts& book, bool ancestors = true) {
    return StatisticsTableRows(book.tree().Statystyki, ancestors, BookParts::ThisYear());
}

QStringList Shown(const std::vector<ShownBar>& bars) {
    QStringList out;
    for (const ShownBar& b : bars)
        out << b.Name + ' ' + QString::number(b.Count);
    return out;
}

// ---- The generation table -------------------------------------------------------------------

TEST(StatisticsTable, AncestorsOfPawel) {
    BookParts book;
    ASSERT_EQ(book.Build(17), 1);
    const auto rows = Rows(book);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(Column(rows, 0), QStringList({"I", "II", "III", "IV", "V", "Razem:"}));
    EXPECT_EQ(Column(rows, 1), QStringList({"1", "2", "4", "8", "16", "31"}));
    EXPECT_EQ(Column(rows, 2), QStringList({"1", "2", "2", "2", "4", "11"}));
    EXPECT_EQ(Column(rows, 3), QStringList({"100", "100", "50", "25", "25", "35"}));
    // Generation V: Józef 1878-1940, Helena 1882-1944, Stanisław 1880-1950, Maria 1885-1960.
    EXPECT_EQ(rows[4].mid(4), QStringList({"1878", "1960", "82", "62", "75", "67 (4)"}));
    // Paweł lives: the latest death is this year, the span runs to it.
    const QString year = QString::number(BookParts::ThisYear());
    EXPECT_EQ(rows[0][5], ">" + year);
    EXPECT_EQ(rows[0][6], ">" + QString::number(BookParts::ThisYear() - 1990));
    EXPECT_EQ(rows[0][7], "-");
}

TEST(StatisticsTable, DescendantsOfStanislaw) {
    BookParts book(QStringLiteral("QJ"));
    ASSERT_EQ(book.Build(1), 1);
    const auto rows = Rows(book, false);
    // Spouse entries count nowhere: Stanisław, Antoni and Jan, Tadeusz and
    // Krystyna, Marek and Agnieszka, Paweł.
    EXPECT_EQ(Column(rows, 1), QStringList({"1", "2", "2", "2", "1", "8"}));
    EXPECT_EQ(Column(rows, 2), QStringList({"0", "0", "1", "1", "0", "2"}));
    EXPECT_EQ(Column(rows, 3), QStringList({"1", "2", "1", "1", "1", "6"}));
}

struct CellCase {
    const char* what;
    int birth, death;       // years, 0 none
    bool deceased;
    bool unknownBirth;
    const char* earliest, *latest, *span, *shortest, *average;
};

TEST(StatisticsTable, CellsOfOnePerson) {
    const QString year = QString::number(BookParts::ThisYear());
    const int born = BookParts::ThisYear() - 60;
    const QByteArray bornText = QByteArray::number(born);
    const CellCase cases[] = {
        {"living with a death year", born, born + 50, false, false, bornText.constData(), ">", ">", "50", "50 (1)"},
        {"born more than 110 years ago", 1900, 0, false, false, "1900", "-", "-", "-", "-"},
        {"death before birth", 1950, 1900, true, false, "1950", "1900", "-50", "-", "-"},
        {"unknown birth date", 0, 1950, true, true, "-", "1950", "-", "-", "-"},
        {"deceased without a death year", 1900, 0, true, false, "1900", "-", "-", "-", "-"},
        // Years before Christ, and no year 0 between them and the later ones.
        {"born and dead before Christ", -65, -8, true, false, "65\u00A0p.n.e.", "8\u00A0p.n.e.", "57", "57", "57 (1)"},
        {"born before Christ, dead after", -10, 10, true, false, "10\u00A0p.n.e.", "10", "19", "19", "19 (1)"},
    };
    for (const CellCase& c : cases) {
        BookParts book;
        book.Add(1, 1);
        VK_Osoba& p = book.Add(2, 2);
        if (c.birth)
            p.DataUr = YearDate(c.birth);
        if (c.unknownBirth)
            p.DataUr.FromStorageText(QStringLiteral("#NN#"));
        if (c.death)
            p.DataZg = YearDate(c.death);
        p.Zmarla = c.deceased ? 1 : 0;
        book.Compute();
        const QStringList row = Rows(book)[1];
        QString latest = QString::fromUtf8(c.latest), span = QString::fromUtf8(c.span);
        if (latest == ">")
            latest += year;
        if (span == ">")
            span = ">" + QString::number(BookParts::ThisYear() - c.birth);
        EXPECT_EQ(row[4], QString::fromUtf8(c.earliest)) << c.what;
        EXPECT_EQ(row[5], latest) << c.what;
        EXPECT_EQ(row[6], span) << c.what;
        EXPECT_EQ(row[7], QString::fromUtf8(c.shortest)) << c.what;
        EXPECT_EQ(row[9], QString::fromUtf8(c.average)) << c.what;
    }
}

TEST(StatisticsTable, UnknownBirthDatesAreNeitherOldestNorYoungest) {
    BookParts book;
    book.Add(1, 1).DataUr = YearDate(1950);
    book.Add(2, 2).DataUr.FromStorageText(QStringLiteral("#NN#"));
    book.Add(2, 3).DataUr = YearDate(1920);
    book.Add(2, 4).DataUr = YearDate(1920);
    book.Compute();
    const GenerationStatistics& s = book.tree().Statystyki;
    // The first of the two of 1920; the probant is never one of them.
    EXPECT_EQ(s.OldestPerson, 2);
    EXPECT_EQ(s.YoungestPerson, 2);
}

TEST(StatisticsTable, ABirthBeforeChristMakesTheOldest) {
    BookParts book;
    book.Add(1, 1).DataUr = YearDate(1950);
    book.Add(2, 2).DataUr = YearDate(1920);
    book.Add(2, 3).DataUr = YearDate(-990);
    book.Add(2, 4).DataUr.FromStorageText(QStringLiteral("#NN#"));
    book.Compute();
    const GenerationStatistics& s = book.tree().Statystyki;
    EXPECT_EQ(s.OldestPerson, 2);
    EXPECT_EQ(s.YoungestPerson, 1);
}

// A descendant reached through both of his parents has two entries but
// is one person; a person of unknown sex is neither a man nor a woman.
TEST(StatisticsTable, EachPersonOnceAndOnlyKnownSexes) {
    BookParts book(QStringLiteral("QJ"));
    book.Add(1, 1);
    book.Add(2, 2, 0);
    book.Add(2, 3, 2);
    book.Add(3, 4, 1);
    book.Add(3, 4, 1);
    book.Compute();
    const GenerationStatistics& s = book.tree().Statystyki;
    EXPECT_EQ(s.PersonsPerGeneration, (std::vector<int>{0, 1, 2, 1}));
    EXPECT_EQ(s.WomenPerGeneration, (std::vector<int>{0, 0, 1, 0}));
    EXPECT_EQ(s.MenPerGeneration, (std::vector<int>{0, 1, 0, 1}));
    EXPECT_EQ(s.CountedPersons, 3);
    EXPECT_EQ(s.CountedWomen, 1);
    EXPECT_EQ(s.CountedMen, 1);
}

TEST(StatisticsTable, ProbantAlone) {
    BookParts book;
    book.Add(1, 1);
    book.Compute();
    const auto rows = Rows(book);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].mid(0, 4), QStringList({"I", "1", "1", "100"}));
    EXPECT_EQ(rows[1], QStringList({"Razem:", "1", "1", "100"}));
}

TEST(StatisticsTable, RepeatMarkersLowerThePlacesAbove) {
    BookParts book;
    book.Add(1, 1);
    book.Add(2, 2);
    book.Add(2, 3, 0);
    book.Add(3, 4);
    book.AddRepeat(3);  // cousins married: one grandparent stands twice
    book.Add(4, 6);
    book.Compute();
    // P: 1, 2, 4 - 1, 8 - 2; nobody in generation IV would fill 6 places.
    EXPECT_EQ(Column(Rows(book), 1), QStringList({"1", "2", "3", "6", "12"}));
    EXPECT_EQ(Column(Rows(book), 3), QStringList({"100", "100", "33", "16", "41"}));
    // Every place taken by repeats: no percentage.
    EXPECT_EQ(PercentText(0, 0), "-");
}

TEST(StatisticsTable, DeepAncestryIsExactAndSaturates) {
    BookParts book;
    for (int g = 1; g <= 150; ++g)
        book.Add(g, g, g % 2);
    book.AddRepeat(70);
    book.Compute();
    const GenerationStatistics& s = book.tree().Statystyki;
    EXPECT_EQ(s.AncestorPlaces(31), Q_INT64_C(1) << 30);
    EXPECT_EQ(s.AncestorPlaces(63), Q_INT64_C(1) << 62);
    EXPECT_EQ(s.AncestorPlaces(64), GenerationStatistics::kSaturated);
    EXPECT_EQ(s.AncestorPlaces(150), GenerationStatistics::kSaturated);
    EXPECT_EQ(s.PossibleAncestors, GenerationStatistics::kSaturated);
    const auto rows = Rows(book);
    EXPECT_EQ(rows[30][1], ">10^9");
    EXPECT_EQ(rows[29][1], "536870912");
    EXPECT_EQ(rows[30][3], "<1");
    EXPECT_EQ(rows[149][3], "<1");
    EXPECT_EQ(rows[38][0], "XXXIX");
    EXPECT_EQ(rows[39][0], "40");
    EXPECT_EQ(rows.back()[1], ">10^9");
    EXPECT_EQ(PossibleAncestorsText(5), "30");
    EXPECT_EQ(PossibleAncestorsText(64), "18446744073709551614");
    EXPECT_EQ(PossibleAncestorsText(150), "1427247692705959881058285969449495136382746622");
}

// ---- Drawing the section --------------------------------------------------------------------

TEST(StatisticsSection, LongTableRepeatsItsHeaderOnEveryPage) {
    BookParts book;
    for (int g = 1; g <= 63; ++g)
        book.Add(g, g, g % 2);
    book.project().ShowStat1 = book.project().ShowStat2 = false;
    book.project().ShowStat3 = book.project().ShowStat4 = book.project().ShowStat5 = false;
    book.Compute();
    book.NewPage();
    const StatisticsDrawing drawn = DrawStatistics(book.run.engine);
    const int last = book.run.pdf().PageCount();
    ASSERT_GT(last, drawn.FirstPage + 2);
    std::vector<int> every;
    for (int page = drawn.FirstPage; page <= last; ++page)
        every.push_back(page);
    EXPECT_EQ(drawn.TableHeaderPages, every);
    const auto rows = Rows(book);
    EXPECT_EQ(rows[38][0], "XXXIX");
    EXPECT_EQ(rows[39][0], "40");
    EXPECT_EQ(rows[62][0], "63");
}

TEST(StatisticsSection, SexCircleAndBarsOfPawel) {
    BookParts book;
    ASSERT_EQ(book.Build(17), 1);
    const SexCircleFigures f = SexCircle(book.tree().Statystyki);
    EXPECT_EQ(f.Women, 5);
    EXPECT_EQ(f.Men, 6);
    EXPECT_EQ(f.Angle, 163);
    EXPECT_EQ(f.RadiusMenMm, 30);
    EXPECT_EQ(f.RadiusWomenMm, 25);
    book.NewPage();
    const StatisticsDrawing drawn = DrawStatistics(book.run.engine);
    EXPECT_EQ(drawn.BarsDrawn, 5);
    EXPECT_EQ(drawn.BarLabelSize, 10);
    EXPECT_NEAR(drawn.BarWidth, book.run.engine.MmToPoints(14), 1e-9);
}

TEST(StatisticsSection, SexCircleCases) {
    struct Case {
        int women, men, angle;
        double rW, rM;
    };
    for (const Case& c : {Case{3, 3, 180, 25, 25}, Case{1, 0, 360, 30, 25}, Case{0, 0, 0, 25, 25}}) {
        GenerationStatistics s;
        s.WomenPerGeneration = {0, c.women};
        s.MenPerGeneration = {0, c.men};
        const SexCircleFigures f = SexCircle(s);
        EXPECT_EQ(f.Angle, c.angle) << c.women << "/" << c.men;
        EXPECT_EQ(f.RadiusWomenMm, c.rW);
        EXPECT_EQ(f.RadiusMenMm, c.rM);
    }
}

// The circle counts every person of the table: persons of unknown sex take
// a sector and a legend of their own, and the total is the table's.
TEST(StatisticsSection, SexCircleCountsPersonsOfUnknownSex) {
    GenerationStatistics s;
    s.WomenPerGeneration = {0, 0};
    s.MenPerGeneration = {0, 1};
    s.PersonsPerGeneration = {0, 1};
    s.CountedWomen = 165;
    s.CountedMen = 165;
    s.CountedPersons = 331;
    const SexCircleFigures f = SexCircle(s);
    EXPECT_EQ(f.Total(), 332);
    EXPECT_EQ(f.Unknown, 1);
    EXPECT_EQ(f.Angle, 178);
    EXPECT_EQ(f.UnknownFrom, 359);

    if (!PopplerAvailable())
        GTEST_SKIP() << "poppler-utils are not installed";
    BookParts book;
    book.project().ShowStat3 = book.project().ShowStat4 = book.project().ShowStat5 = false;
    book.Add(1, 1, 1);
    book.Add(2, 2, 1);
    book.Add(2, 3, 0);
    book.Add(3, 4, 2);
    book.Add(3, 5, 0);
    book.Add(3, 6, 2);
    book.Add(3, 7, 1);
    book.Compute();
    EXPECT_EQ(Rows(book).back()[2], "7");
    book.NewPage();
    const StatisticsDrawing drawn = DrawStatistics(book.run.engine);
    const SexCircleFigures drawnFigures = SexCircle(book.tree().Statystyki);
    EXPECT_EQ(drawnFigures.Total(), 7);
    EXPECT_EQ(drawnFigures.Unknown, 2);
    book.run.pdf().FinishDocument();
    const std::vector<PdfWord> words = PageWords(book.Save(), drawn.ChartsPage - 1);
    EXPECT_TRUE(FindWord(words, QStringLiteral("nieznana")));
    EXPECT_TRUE(FindWord(words, QStringLiteral("7")));
    EXPECT_EQ(WordsOverEachOther(words), QStringList());
}

TEST(StatisticsSection, ManyGenerationsAndNobodyCounted) {
    {
        BookParts book;
        for (int g = 1; g <= 150; ++g)
            book.Add(g, g, g % 2);
        book.Compute();
        book.NewPage();
        const StatisticsDrawing drawn = DrawStatistics(book.run.engine);
        EXPECT_EQ(drawn.BarLabelSize, 8);
        EXPECT_LT(drawn.BarWidth, book.run.engine.MmToPoints(2));
        EXPECT_GT(drawn.BarWidth, 0);
        EXPECT_EQ(drawn.BarsDrawn, 150);
        EXPECT_GT(drawn.TableHeaderPages.size(), 5u);
    }
    {
        // Only placeholders: no sectors, no bars, and no division by zero.
        BookParts book;
        book.Add(1, -1);
        book.Add(2, -1);
        book.Compute();
        book.NewPage();
        const StatisticsDrawing drawn = DrawStatistics(book.run.engine);
        EXPECT_EQ(drawn.BarsDrawn, 0);
        EXPECT_NE(drawn.ChartsPage, 0);
        EXPECT_EQ(Rows(book).back(), QStringList({"Razem:", "3", "0", "0"}));
    }
}

// However many generations, the labels under the bars and the counts in
// and above them never print over each other nor past the margins: every
// generation keeps its bar, the labels drawn are the first generation's and
// every k-th one's, and a count is drawn where its bar is wide enough.
TEST(StatisticsSection, GenerationBarsOfDeepAncestriesKeepTheirTextsApart) {
    if (!PopplerAvailable())
        GTEST_SKIP() << "poppler-utils are not installed";
    struct Case {
        int generations;
        int step;            // every label drawn: 1
        bool everyTotal;     // the totals of every generation above its bar (four digits need a wide bar)
    };
    for (const Case& c : {Case{8, 1, true}, Case{25, 1, false}, Case{40, 1, false}, Case{75, 2, false},
                          Case{164, 5, false}}) {
        BookParts book;
        book.project().ShowStat3 = book.project().ShowStat4 = book.project().ShowStat5 = false;
        // Generations of 2 to 1,201 persons: bars of many heights, counts of one to four digits.
        int id = 1;
        for (int g = 1; g <= c.generations; ++g) {
            const int persons = g == 1 ? 1 : 2 + (g * 37 % 11 == 0 ? 1199 : g % 9);
            for (int k = 0; k < persons; ++k)
                book.Add(g, id++, k % 2);
        }
        book.Compute();
        book.NewPage();
        const StatisticsDrawing drawn = DrawStatistics(book.run.engine);
        EXPECT_EQ(drawn.BarsDrawn, c.generations);
        std::vector<int> labelled{1};
        for (int g = c.step; g <= c.generations; g += c.step)
            if (g > 1)
                labelled.push_back(g);
        EXPECT_EQ(drawn.LabelledGenerations, labelled) << c.generations;
        if (c.everyTotal) {
            EXPECT_EQ(drawn.TotalsDrawn, c.generations);
        }

        book.run.pdf().FinishDocument();
        const QString path = book.Save();
        const std::vector<PdfWord> words = PageWords(path, drawn.ChartsPage - 1);
        ASSERT_TRUE(FindWord(words, QStringLiteral("pokoleń"))) << c.generations;
        GF_WachlarzDraw& e = book.run.engine;
        const double left = e.LeftMargin(), right = e.PageWidth - e.RightMargin();
        // One kind of label along the axis: Roman numerals while every
        // generation has one, digits throughout beyond.
        const bool roman = c.generations <= 39;
        for (int g : labelled) {
            EXPECT_TRUE(FindWord(words, IntToRoman(g, roman))) << c.generations << ": " << g;
            if (!roman && g > 1 && g <= kLargestRomanNumber) {
                EXPECT_FALSE(FindWord(words, IntToRoman(g, true))) << c.generations << ": " << g;
            }
        }
        for (size_t i = 0; i < words.size(); ++i) {
            const PdfWord& w = words[i];
            EXPECT_GE(w.xMin, left - 0.5) << c.generations << ": " << w.text.toStdString();
            EXPECT_LE(w.xMax, right + 0.5) << c.generations << ": " << w.text.toStdString();
            for (size_t j = i + 1; j < words.size(); ++j) {
                const PdfWord& o = words[j];
                const bool overlap = w.xMin < o.xMax - 0.2 && o.xMin < w.xMax - 0.2 && w.yMin < o.yMax - 0.2 &&
                                     o.yMin < w.yMax - 0.2;
                EXPECT_FALSE(overlap) << c.generations << ": " << w.text.toStdString() << " / "
                                      << o.text.toStdString();
            }
        }
    }
}

// Every generation's bar shows its total above it and the count of each of
// its segments: a count wider than its bar at the row size comes down in
// size, and the scale leaves room for the tallest bar's total under the
// bars' title. A family of 36 generations of two to six persons, two of 25
// and 30, on A4 and landscape A5.
TEST(StatisticsSection, EveryGenerationBarShowsItsCounts) {
    if (!PopplerAvailable())
        GTEST_SKIP() << "poppler-utils are not installed";
    struct Case {
        double width, height;
    };
    for (const Case& c : {Case{21, 29.7}, Case{21, 14.8}}) {
        SCOPED_TRACE(c.height);
        BookParts book(QStringLiteral("QJ"));
        book.project().Szerokosc = c.width;
        book.project().Wysokosc = c.height;
        book.project().ShowStat3 = book.project().ShowStat4 = book.project().ShowStat5 = false;
        const int generations = 36;
        std::vector<int> persons(generations + 1, 1);
        int id = 1, segments = 0;
        for (int g = 1; g <= generations; ++g) {
            persons[size_t(g)] = g == 1 ? 1 : g == 20 ? 25 : g == 21 ? 30 : 2 + g * 7 % 5;
            for (int k = 0; k < persons[size_t(g)]; ++k)
                book.Add(g, id++, k % 2);
            segments += persons[size_t(g)] > 1 ? 2 : 1;
        }
        book.Compute();
        book.NewPage();
        const StatisticsDrawing drawn = DrawStatistics(book.run.engine);
        EXPECT_EQ(drawn.TotalsDrawn, generations);
        EXPECT_EQ(drawn.SegmentCountsDrawn, segments);

        book.run.pdf().FinishDocument();
        const std::vector<PdfWord> words = PageWords(book.Save(), drawn.ChartsPage - 1);
        for (const QString& count : {QStringLiteral("25"), QStringLiteral("30"), QStringLiteral("15")})
            EXPECT_TRUE(FindWord(words, count)) << count.toStdString();
        EXPECT_EQ(WordsOverEachOther(words), QStringList());
    }
}

// A chart of generations of `persons[g]` persons each (g from 1, half
// women), a generation of nobody holding only a repeat marker, drawn on a
// page of width × height cm without the ranked charts.
StatisticsDrawing DrawGenerations(BookParts& book, const std::vector<int>& persons, double width, double height) {
    GF_WachlarzProjekt& p = book.project();
    p.ShowStat3 = p.ShowStat4 = p.ShowStat5 = false;
    p.Szerokosc = width;
    p.Wysokosc = height;
    book.run.engine.SetupPageSize(1.0);
    int id = 1;
    for (size_t g = 1; g < persons.size(); ++g) {
        if (persons[g] == 0)
            book.AddRepeat(int(g));
        for (int k = 0; k < persons[g]; ++k)
            book.Add(int(g), id++, k % 2);
    }
    book.Compute();
    book.NewPage();
    return DrawStatistics(book.run.engine);
}

// The generation totals as a reader reads them, for generations of
// `persons[g]` persons (g from 1): the bars at one pitch, one for each
// generation up to the last of anyone; each total drawn reads as its own
// bar's, its middle at the bar's middle, clear of every bar under it and of
// the other totals, no more than a line of them (the longest and 1 mm) above
// its own bar, but for the first and the last, which stand on the bars they
// reach over however high; theirs always drawn, none of nobody. Thinned,
// the totals between are every k-th generation's (k of 2, 5, 10, ...), one
// left out only where it would stand more than a line above its bar or
// beside the last. The generations whose totals are drawn.
std::vector<int> ReadTotals(const StatisticsDrawing& drawn, const std::vector<int>& persons, double mm) {
    int last = int(persons.size()) - 1;
    while (last > 1 && persons[size_t(last)] == 0)
        --last;
    EXPECT_EQ(int(drawn.Bars.size()), last);
    EXPECT_EQ(int(drawn.Totals.size()), last);
    if (int(drawn.Bars.size()) != last || int(drawn.Totals.size()) != last)
        return {};
    const auto bar = [&](int g) { return drawn.Bars[size_t(g - 1)]; };
    const auto total = [&](int g) { return drawn.Totals[size_t(g - 1)]; };
    const auto shown = [&](int g) { return total(g).Right > total(g).Left; };
    for (int g = 2; g <= last; ++g)
        EXPECT_NEAR(bar(g).Left - bar(g - 1).Left, bar(2).Left - bar(1).Left, 0.01) << "generation " << g;
    // A line of turned totals: a total's height grows with its digits.
    double line = 0, thickness = 0;
    int digits = 0;
    for (int g = 1; g <= last; ++g) {
        digits = std::max(digits, int(QString::number(persons[size_t(g)]).size()));
        if (shown(g)) {
            line = std::max(line, (total(g).Bottom - total(g).Top) / total(g).Text.size());
            thickness = total(g).Right - total(g).Left;
        }
    }
    line = line * digits + mm;
    // The highest top of the bars under a box `across` wide centred over g's bar.
    const auto highestUnder = [&](int g, double across) {
        const double middle = (bar(g).Left + bar(g).Right) / 2;
        double top = bar(g).Top;
        for (const StatisticsDrawing::Bar& b : drawn.Bars)
            if (b.Left < middle + across / 2 && middle - across / 2 < b.Right)
                top = std::min(top, b.Top);
        return top;
    };
    std::vector<int> out;
    for (int g = 1; g <= last; ++g) {
        SCOPED_TRACE("generation " + std::to_string(g));
        EXPECT_EQ(total(g).Text, QString::number(persons[size_t(g)]));
        if (persons[size_t(g)] == 0) {
            EXPECT_FALSE(shown(g));
        }
        if (!shown(g))
            continue;
        out.push_back(g);
        const StatisticsDrawing::Count& t = total(g);
        EXPECT_NEAR((t.Left + t.Right) / 2, (bar(g).Left + bar(g).Right) / 2, 0.01);
        for (const StatisticsDrawing::Bar& b : drawn.Bars)
            if (b.Left < t.Right && t.Left < b.Right) {
                EXPECT_LE(t.Bottom, b.Top - mm + 0.01);
            }
        if (drawn.TotalsTurned && g > 1 && g < last) {
            EXPECT_LE(bar(g).Top - mm - t.Bottom, line + 0.01);
        } else if (drawn.TotalsTurned) {
            EXPECT_NEAR(t.Bottom, highestUnder(g, thickness) - mm, 0.01);
        }
        for (int o = 1; o < g; ++o) {
            const StatisticsDrawing::Count& u = total(o);
            EXPECT_FALSE(shown(o) && u.Left < t.Right && t.Left < u.Right && u.Top < t.Bottom && t.Top < u.Bottom)
                << "over generation " << o << "'s";
        }
    }
    if (out.empty())
        return out;
    EXPECT_EQ(out.front(), 1);
    EXPECT_EQ(out.back(), last);
    const std::vector<int> inner(out.begin() + 1, out.end() - 1);
    int step = 1;
    for (const int k : {2, 5, 10, 20, 50, 100})
        if (!inner.empty() && std::all_of(inner.begin(), inner.end(), [&](int g) { return g % k == 0; }))
            step = k;
    for (int g = 2; g < last; ++g) {
        const bool besideLast = last % step != 0 && g + step > last;
        if (g % step == 0 && persons[size_t(g)] > 0 && !shown(g) && !besideLast) {
            EXPECT_GT(bar(g).Top - highestUnder(g, thickness), line) << "generation " << g << " left out";
        }
    }
    return out;
}

// However many generations on however small a page, the bars keep their
// heights in proportion to their totals, spread over at least the least
// height the page leaves them (10 mm between a generation of 2 and one of
// 40), and each total drawn reads as its own bar's (ReadTotals): every one
// where they all stand, else every k-th. Generations of 2 to 40 persons,
// both sexes, their bars jumping from one to the next: the totals of the
// generations over a bar lower than the one beside stand too high where
// they reach over it (A6).
TEST(StatisticsSection, GenerationBarsStayInProportionWithEachTotalOverItsOwnBar) {
    if (!PopplerAvailable())
        GTEST_SKIP() << "poppler-utils are not installed";
    struct Case {
        int generations;
        double width, height;
        int leastTotals;  // at least so many drawn
    };
    for (const Case& c : {Case{150, 10.5, 14.8, 20}, Case{164, 10.5, 14.8, 20}, Case{60, 10.5, 14.8, 10},
                          Case{100, 14.8, 21, 15}, Case{70, 12, 18, 10}, Case{93, 21, 29.7, 93},
                          Case{164, 21, 29.7, 25}, Case{30, 21, 29.7, 30}}) {
        SCOPED_TRACE(QString("%1 generations, %2 × %3").arg(c.generations).arg(c.width).arg(c.height).toStdString());
        BookParts book;
        std::vector<int> persons(size_t(c.generations) + 1);
        for (int g = 1; g <= c.generations; ++g)
            persons[size_t(g)] = 2 + g * 7 % 39;
        const StatisticsDrawing drawn = DrawGenerations(book, persons, c.width, c.height);
        ASSERT_EQ(int(drawn.Bars.size()), c.generations);

        // Heights against totals: on one line, and spread.
        double n = 0, sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0, low = 0, high = 0;
        for (int g = 1; g <= c.generations; ++g) {
            const double x = persons[size_t(g)], y = drawn.Bars[size_t(g - 1)].Bottom - drawn.Bars[size_t(g - 1)].Top;
            n += 1, sx += x, sy += y, sxx += x * x, syy += y * y, sxy += x * y;
            if (x == 2)
                low = y;
            if (x == 40)
                high = y;
        }
        const double r = (n * sxy - sx * sy) / std::sqrt((n * sxx - sx * sx) * (n * syy - sy * sy));
        EXPECT_GT(r, 0.999);
        EXPECT_GE(high - low, book.run.engine.MmToPoints(10));

        const std::vector<int> shown = ReadTotals(drawn, persons, book.run.engine.MmToPoints(1));
        EXPECT_EQ(int(shown.size()), drawn.TotalsDrawn);
        EXPECT_GE(drawn.TotalsDrawn, c.leastTotals);

        // As a viewer reads the page: each total shown where it was drawn,
        // and no word over another.
        book.run.pdf().FinishDocument();
        const std::vector<PdfWord> words = PageWords(book.Save(), drawn.ChartsPage - 1);
        for (const int g : shown) {
            const StatisticsDrawing::Count& total = drawn.Totals[size_t(g - 1)];
            const bool read = std::any_of(words.begin(), words.end(), [&](const PdfWord& w) {
                const double x = (w.xMin + w.xMax) / 2, y = (w.yMin + w.yMax) / 2;
                return w.text == total.Text && x > total.Left && x < total.Right && y > total.Top &&
                       y < total.Bottom;
            });
            EXPECT_TRUE(read) << total.Text.toStdString();
        }
        EXPECT_EQ(WordsOverEachOther(words), QStringList());
    }
}

// Totals thicker than their bars' slots touch their neighbours': on two
// lines, of two touching ones one stands right above the other, a line of
// them (kept above every bar) under the bars' title, so that every total of
// a row of bars of one height is drawn, each over its own bar.
TEST(StatisticsSection, TouchingTotalsStandOnTwoLines) {
    BookParts book;
    const std::vector<int> persons(94, 10);
    const StatisticsDrawing drawn = DrawGenerations(book, persons, 21, 29.7);
    ASSERT_TRUE(drawn.TotalsTurned);
    const double mm = book.run.engine.MmToPoints(1);
    EXPECT_EQ(ReadTotals(drawn, persons, mm).size(), 93u);
    int lifted = 0;
    for (size_t i = 0; i < drawn.Totals.size(); ++i) {
        const StatisticsDrawing::Count& total = drawn.Totals[i];
        if (total.Bottom > drawn.Bars[i].Top - mm - 0.01)
            continue;
        ++lifted;
        // Right above a neighbour's total that it touches.
        bool above = false;
        for (const size_t j : {i - 1, i + 1}) {
            if (j >= drawn.Totals.size())
                continue;
            const StatisticsDrawing::Count& other = drawn.Totals[j];
            above = above || (other.Left < total.Right && total.Left < other.Right &&
                              std::abs(total.Bottom - (other.Top - mm)) < 0.01);
        }
        EXPECT_TRUE(above) << "generation " << i + 1;
    }
    EXPECT_GE(lifted, 40);
}

// A generation of nobody has neither bar nor total, and the row of bars ends
// with the last generation of anyone: a descendants book whose table ends
// with a generation of nobody (spouses or repeated persons alone) draws that
// one's total last, over its bar, and neither a bar nor a "0" after it.
TEST(StatisticsSection, AGenerationOfNobodyHasNeitherBarNorTotal) {
    struct Case {
        int generations;  // then one of nobody; and one of nobody inside
        double width, height;
    };
    for (const Case& c : {Case{12, 21, 29.7}, Case{151, 21, 29.7}, Case{151, 10.5, 14.8}, Case{151, 12, 18}}) {
        SCOPED_TRACE(QString("%1 generations, %2 × %3").arg(c.generations).arg(c.width).arg(c.height).toStdString());
        BookParts book(QStringLiteral("QJ"));
        std::vector<int> persons(size_t(c.generations) + 2, 0);
        for (int g = 1; g <= c.generations; ++g)
            persons[size_t(g)] = g == c.generations / 2 ? 0 : 1 + g % 4;
        const StatisticsDrawing drawn = DrawGenerations(book, persons, c.width, c.height);
        EXPECT_EQ(Rows(book, false).size(), persons.size());  // a row for every generation, and the sums
        const std::vector<int> shown = ReadTotals(drawn, persons, book.run.engine.MmToPoints(1));
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back(), c.generations);
        EXPECT_EQ(drawn.BarsDrawn, c.generations - 1);
        EXPECT_LE(drawn.LabelledGenerations.back(), c.generations);
    }
}

// The bars' scale: the largest generation's bar fills the bars' height (the
// page's half under the circle less 20 mm, over the axis 20 mm above the
// bottom margin), no higher, and every total stands under the bars' title,
// 2 mm under it at the least. Generations of 2 to 40 persons, totals turned
// on the smaller pages, on A4, A5, A6 and 12 × 18 cm.
TEST(StatisticsSection, TheLargestBarFillsTheBarsHeightUnderTheTitle) {
    if (!PopplerAvailable())
        GTEST_SKIP() << "poppler-utils are not installed";
    struct Case {
        double width, height;
    };
    for (const Case& c : {Case{21, 29.7}, Case{14.8, 21}, Case{10.5, 14.8}, Case{12, 18}}) {
        SCOPED_TRACE(QString("%1 × %2").arg(c.width).arg(c.height).toStdString());
        BookParts book;
        std::vector<int> persons(41);
        for (size_t g = 1; g < persons.size(); ++g)
            persons[g] = 2 + int(g * 7 % 39);
        const StatisticsDrawing drawn = DrawGenerations(book, persons, c.width, c.height);
        GF_WachlarzDraw& e = book.run.engine;
        const double mm = e.MmToPoints(1);
        const StatisticsDrawing::Bar& largest = drawn.Bars[size_t(
            std::max_element(persons.begin(), persons.end()) - persons.begin() - 1)];
        // Its persons' height and the 1 mm under it.
        EXPECT_NEAR(largest.Bottom - largest.Top, largest.Bottom - e.PageHeight / 2 - 20 * mm + mm, 0.01);

        book.run.pdf().FinishDocument();
        const std::vector<PdfWord> words = PageWords(book.Save(), drawn.ChartsPage - 1);
        const auto title =
            std::find_if(words.begin(), words.end(), [](const PdfWord& w) { return w.text == "pokoleń"; });
        ASSERT_NE(title, words.end());
        double highest = largest.Bottom;
        for (const StatisticsDrawing::Count& total : drawn.Totals)
            if (total.Right > total.Left)
                highest = std::min(highest, total.Top);
        EXPECT_GE(highest, title->yMax + 2 * mm - 0.01);
    }
}

// Each bar stands n × scale high for its n persons and each segment for its
// own count, the gap between two segments taken half from each, so equal
// totals give equal bars however they split (2 = 1 + 1 = 2 + 0 = 0 + 2): a
// sparse pedigree of totals 1 to 4, whose scale is large, on A4, A5 and A6.
// Only a segment lower than 5 mm at the scale is drawn 5 mm high: one or two
// persons beside a generation of 60.
TEST(StatisticsSection, BarsStandInProportionToTheirTotals) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> generations;  // women and men
        double width, height;
        int least;  // segments drawn at their least height
    };
    const std::vector<std::pair<int, int>> sparse = {{0, 1}, {1, 1}, {0, 2}, {2, 0}, {2, 1}, {2, 2}, {0, 4}, {1, 0}};
    const Case cases[] = {
        {"sparse, A4", sparse, 21, 29.7, 0},
        {"sparse, A5", sparse, 14.8, 21, 0},
        {"sparse, 12 × 18", sparse, 12, 18, 0},
        {"sparse, A6: a person alone takes 5 mm", sparse, 10.5, 14.8, 5},
        {"few beside many, A4", {{0, 1}, {30, 30}, {1, 1}, {0, 2}}, 21, 29.7, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BookParts book;
        GF_WachlarzProjekt& p = book.project();
        p.ShowStat3 = p.ShowStat4 = p.ShowStat5 = false;
        p.Szerokosc = c.width;
        p.Wysokosc = c.height;
        GF_WachlarzDraw& e = book.run.engine;
        e.SetupPageSize(1.0);
        int id = 1;
        for (size_t g = 1; g <= c.generations.size(); ++g) {
            for (int k = 0; k < c.generations[g - 1].first; ++k)
                book.Add(int(g), id++, 0);
            for (int k = 0; k < c.generations[g - 1].second; ++k)
                book.Add(int(g), id++, 1);
        }
        book.Compute();
        book.NewPage();
        const StatisticsDrawing drawn = DrawStatistics(e);
        ASSERT_EQ(drawn.Bars.size(), c.generations.size());

        const double mm = e.MmToPoints(1), least = 5 * mm;
        // The scale of the largest generation, which stands in proportion.
        size_t largest = 0;
        for (size_t i = 0; i < c.generations.size(); ++i)
            if (c.generations[i].first + c.generations[i].second >
                c.generations[largest].first + c.generations[largest].second)
                largest = i;
        const StatisticsDrawing::Bar& top = drawn.Bars[largest];
        const double scale =
            (top.Bottom - top.Top - mm) / (c.generations[largest].first + c.generations[largest].second);
        int atLeast = 0;
        for (size_t i = 0; i < c.generations.size(); ++i) {
            const auto [women, men] = c.generations[i];
            const StatisticsDrawing::Bar& bar = drawn.Bars[i];
            const bool both = women > 0 && men > 0;
            const auto segment = [&](int n) { return n == 0 ? 0.0 : std::max(n * scale - (both ? mm / 2 : 0), least); };
            EXPECT_NEAR(bar.Women, segment(women), 0.01) << "generation " << i + 1;
            EXPECT_NEAR(bar.Men, segment(men), 0.01) << "generation " << i + 1;
            EXPECT_NEAR(bar.Bottom - bar.Top, mm + bar.Women + bar.Men + (both ? mm : 0), 0.01) << "generation " << i + 1;
            atLeast += (women > 0 && bar.Women == least) + (men > 0 && bar.Men == least);
            if (c.least == 0) {
                EXPECT_NEAR(bar.Bottom - bar.Top - mm, (women + men) * scale, 0.01) << "generation " << i + 1;
            }
        }
        EXPECT_EQ(atLeast, c.least);
    }
}

// A count its segment is too low to hold stands beside its bar, level with
// the segment and clear of the bars, of the totals and of every other word;
// the taller segments hold theirs. Counts at 14 pt, whose line a segment of
// one person (5 mm) does not hold beside segments of 25 and 30.
TEST(StatisticsSection, CountsTooTallForTheirSegmentsStandBesideTheBars) {
    if (!PopplerAvailable())
        GTEST_SKIP() << "poppler-utils are not installed";
    BookParts book;
    GF_WachlarzProjekt& p = book.project();
    p.ShowStat3 = p.ShowStat4 = p.ShowStat5 = false;
    p.PageStatystykaTableRowFont.replace(QRegularExpression(QStringLiteral("\\d+pt")), QStringLiteral("14pt"));
    const std::vector<std::pair<int, int>> generations = {{0, 1},  {30, 30}, {1, 25}, {30, 30},
                                                          {25, 1}, {30, 30}, {1, 0}};
    int id = 1, segments = 0;
    for (size_t g = 1; g <= generations.size(); ++g) {
        for (int k = 0; k < generations[g - 1].first; ++k)
            book.Add(int(g), id++, 0);
        for (int k = 0; k < generations[g - 1].second; ++k)
            book.Add(int(g), id++, 1);
        segments += (generations[g - 1].first > 0) + (generations[g - 1].second > 0);
    }
    book.Compute();
    book.NewPage();
    const StatisticsDrawing drawn = DrawStatistics(book.run.engine);
    EXPECT_EQ(drawn.SegmentCountsDrawn, segments);
    ASSERT_EQ(drawn.CountsBeside.size(), 4u);
    const double gap = book.run.engine.MmToPoints(1);
    for (const StatisticsDrawing::Count& count : drawn.CountsBeside) {
        EXPECT_EQ(count.Text, QStringLiteral("1"));
        const double middle = (count.Top + count.Bottom) / 2;
        const bool beside = std::any_of(drawn.Bars.begin(), drawn.Bars.end(), [&](const StatisticsDrawing::Bar& bar) {
            const auto level = [&](double top, double height) {
                return height > 0 && middle > top && middle < top + height;
            };
            const bool segment = level(bar.Top, bar.Women) || level(bar.Bottom - gap - bar.Men, bar.Men);
            return segment && (std::abs(count.Left - bar.Right) < 3 || std::abs(count.Right - bar.Left) < 3);
        });
        EXPECT_TRUE(beside) << count.Left << ", " << count.Top;
        for (const StatisticsDrawing::Bar& bar : drawn.Bars)
            EXPECT_FALSE(count.Left < bar.Right && bar.Left < count.Right && count.Top < bar.Bottom &&
                         bar.Top < count.Bottom);
    }

    book.run.pdf().FinishDocument();
    const std::vector<PdfWord> words = PageWords(book.Save(), drawn.ChartsPage - 1);
    for (const StatisticsDrawing::Count& count : drawn.CountsBeside) {
        const bool read = std::any_of(words.begin(), words.end(), [&](const PdfWord& w) {
            const double x = (w.xMin + w.xMax) / 2, y = (w.yMin + w.yMax) / 2;
            return w.text == count.Text && x > count.Left && x < count.Right && y > count.Top && y < count.Bottom;
        });
        EXPECT_TRUE(read) << count.Left << ", " << count.Top;
    }
    EXPECT_EQ(WordsOverEachOther(words), QStringList());
}

// A count stands centred over its own bar, as low as it stands clear of
// every bar under it: over a slot wider than itself, of its own bar alone;
// reaching over a taller neighbour, on either side, on that one. Of two
// touching counts one stands right above the other, both on their bars only
// where they stand apart so; the one over the taller bar rises where the
// other would stand more than the rise allowed above its own bar. A count
// that cannot stand within that rise fails the row, but the first and the
// last stand on their bars however high; a count reaching over the next but
// one fails it too.
TEST(StatisticsSection, CountBottomsStandOverTheirOwnBars) {
    const CountGaps gaps{1, 0.5, 2};
    const double any = std::numeric_limits<double>::infinity();
    const auto row = [](const std::vector<double>& tops, double pitch, double bar) {
        std::vector<BarColumn> bars;
        for (size_t i = 0; i < tops.size(); ++i)
            bars.push_back({i * pitch + (pitch - bar) / 2, i * pitch + (pitch + bar) / 2, tops[i]});
        return bars;
    };
    const auto counts = [](const std::vector<size_t>& over, double pitch, double across, double along) {
        std::vector<CountOverBar> out;
        for (size_t i : over)
            out.push_back({i, i * pitch + pitch / 2, across, along});
        return out;
    };
    struct Case {
        const char* name;
        std::vector<double> tops;
        double pitch, bar, across;
        std::vector<size_t> over;
        double maxRise;
        std::vector<double> bottoms;  // none: they cannot all stand
    };
    const Case cases[] = {
        {"wide slots", {100, 80, 90}, 20, 10, 8, {0, 1, 2}, any, {99, 79, 89}},
        {"a taller neighbour on the left", {40, 100, 100}, 4, 2, 7, {1}, any, {39}},
        {"a taller neighbour on the right", {100, 100, 30}, 4, 2, 7, {1}, any, {29}},
        {"every other bar", {100, 50, 100, 100, 100}, 4, 2, 7, {0, 2, 4}, any, {49, 49, 99}},
        {"two touching over a bar a little taller: that one rises", {100, 96}, 4, 2, 6, {0, 1}, 8, {99, 91}},
        {"... or the other, over the taller bar", {96, 100}, 4, 2, 6, {0, 1}, 8, {91, 99}},
        {"two touching apart one above the other on their bars", {100, 90}, 4, 2, 6, {0, 1}, 8, {99, 89}},
        {"over a jagged row, each over a taller bar rises", {100, 96, 100, 94, 98}, 4, 2, 6, {0, 1, 2, 3, 4}, 8,
         {99, 91, 99, 89, 97}},
        {"falling by less than a count: no way", {94, 97, 100}, 4, 2, 6, {0, 1, 2}, 8, {}},
        {"too high over a taller neighbour", {100, 60, 100, 100, 100, 100, 100}, 4, 2, 7, {0, 2, 6}, 8, {}},
        {"the first on the taller bar beside", {100, 60, 100, 100}, 4, 2, 7, {0, 3}, 8, {59, 99}},
        {"the last on the taller bar beside", {100, 100, 60, 100}, 4, 2, 7, {0, 3}, 8, {99, 59}},
        {"reaching over the next but one", {100, 100, 100}, 4, 2, 9, {0, 1, 2}, any, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CountBottoms(row(c.tops, c.pitch, c.bar), counts(c.over, c.pitch, c.across, 6), gaps, c.maxRise),
                  c.bottoms);
    }

    // Random rows, against every way of setting them: a way where one can
    // be found, lifting the fewest, each count clear of the bars under it
    // and of the counts it touches.
    QRandomGenerator random(7);
    const double tolerance = 1e-6;
    for (int trial = 0; trial < 400; ++trial) {
        SCOPED_TRACE(trial);
        const size_t n = 1 + random.bounded(9);
        const double pitch = 2 + random.bounded(6.0), maxRise = 2 + random.bounded(20.0);
        std::vector<double> tops;
        for (size_t i = 0; i < 3 * n; ++i)
            tops.push_back(100 - random.bounded(30.0));
        const std::vector<BarColumn> bars = row(tops, pitch, pitch * 0.6);
        std::vector<size_t> over;
        for (size_t i = 0; i < n; ++i)
            over.push_back(3 * i + random.bounded(3));
        std::vector<CountOverBar> given = counts(over, pitch, 0, 0);
        for (CountOverBar& count : given) {
            count.Across = 1 + random.bounded(2 * pitch);
            count.Along = 3 + random.bounded(8.0);
        }
        const auto touching = [&](size_t i, size_t j) {
            return j < n && std::abs(given[i].Centre - given[j].Centre) <
                                (given[i].Across + given[j].Across) / 2 + gaps.Across;
        };
        const auto onBars = [&](size_t i) {
            const double left = given[i].Centre - given[i].Across / 2, right = left + given[i].Across;
            double top = tops[given[i].Bar];
            for (const BarColumn& bar : bars)
                if (bar.Left < right && left < bar.Right)
                    top = std::min(top, bar.Top);
            return top - gaps.AboveBars;
        };
        // Every way: each count on its bars or lifted right above the
        // touching ones beside it on theirs.
        int fewest = -1;
        bool farApart = true;
        for (size_t i = 0; i + 2 < n; ++i)
            farApart = farApart && !touching(i, i + 2);
        for (unsigned way = 0; farApart && way < (1u << n); ++way) {
            const auto lifted = [&](size_t i) { return i < n && ((way >> i) & 1u); };
            bool stands = true;
            for (size_t i = 0; i < n && stands; ++i) {
                double bottom = onBars(i);
                for (const size_t j : {i - 1, i + 1})
                    if (lifted(i) && j < n && !lifted(j) && touching(i, j))
                        bottom = std::min(bottom, onBars(j) - given[j].Along - gaps.Along);
                const bool end = i == 0 || i + 1 == n;
                stands = tops[given[i].Bar] - gaps.AboveBars - bottom <= maxRise + tolerance || (end && !lifted(i));
                if (stands && touching(i, i + 1))
                    stands = lifted(i) != lifted(i + 1) ||
                             (!lifted(i) && (onBars(i) - given[i].Along >= onBars(i + 1) + gaps.Along ||
                                             onBars(i + 1) - given[i + 1].Along >= onBars(i) + gaps.Along));
            }
            if (stands && (fewest < 0 || __builtin_popcount(way) < fewest))
                fewest = __builtin_popcount(way);
        }
        const std::vector<double> bottoms = CountBottoms(bars, given, gaps, maxRise);
        ASSERT_EQ(bottoms.empty(), fewest < 0);
        if (bottoms.empty())
            continue;
        int lifted = 0;
        for (size_t i = 0; i < n; ++i) {
            EXPECT_LE(bottoms[i], onBars(i) + tolerance);
            lifted += bottoms[i] < onBars(i) - tolerance;
            if (i > 0 && i + 1 < n) {
                EXPECT_LE(tops[given[i].Bar] - gaps.AboveBars - bottoms[i], maxRise + tolerance);
            }
            if (touching(i, i + 1)) {
                EXPECT_TRUE(bottoms[i] - given[i].Along >= bottoms[i + 1] + gaps.Along - tolerance ||
                            bottoms[i + 1] - given[i + 1].Along >= bottoms[i] + gaps.Along - tolerance);
            }
        }
        EXPECT_EQ(lifted, fewest);
    }
}

// The room the section reports is the room its drawing needs: on a page of
// just that room between the default margins, the table's parts, the sex
// circle and the bars stand inside the margins and clear of each other, with
// either chart or both shown.
TEST(StatisticsSection, PageOfTheRoomItReportsHoldsItsDrawing) {
    if (!PopplerAvailable())
        GTEST_SKIP() << "poppler-utils are not installed";
    struct Case {
        bool circle, bars;
    };
    for (const Case& c : {Case{true, true}, Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(std::to_string(c.circle) + " " + std::to_string(c.bars));
        BookParts book;
        ASSERT_EQ(book.Build(17), 1);
        GF_WachlarzProjekt& p = book.project();
        GF_WachlarzDraw& e = book.run.engine;
        p.ShowStat1 = c.circle;
        p.ShowStat2 = c.bars;
        p.ShowStat3 = p.ShowStat4 = p.ShowStat5 = false;
        book.Compute();
        const SectionRoom room = StatisticsRoom(e);
        const auto cm = [&](double points) { return std::ceil(points / e.CmToPoints(1) * 100) / 100; };
        p.Szerokosc = p.PageMarginLeft + p.PageMarginRight + cm(room.Width);
        p.Wysokosc = p.PageMarginTop + p.PageMarginBottom + cm(room.Height);
        book.NewPage();
        const StatisticsDrawing drawn = DrawStatistics(e);
        ASSERT_NE(drawn.ChartsPage, 0);
        book.run.pdf().FinishDocument();
        const QString path = book.Save();
        for (int page = drawn.FirstPage; page <= drawn.ChartsPage; ++page) {
            std::vector<PdfWord> body;
            for (const PdfWord& w : PageWords(path, page - 1))
                if (w.yMin > e.CmToPoints(p.PageMarginTop) && w.yMax < e.PageHeight - e.CmToPoints(p.PageMarginBottom))
                    body.push_back(w);
            EXPECT_FALSE(body.empty()) << "page " << page;
            EXPECT_EQ(OverlappingWords(body, e.LeftMargin(), e.PageWidth - e.RightMargin()).join(" | ").toStdString(),
                      "")
                << "page " << page << " of " << p.Szerokosc << " × " << p.Wysokosc << " cm";
        }
    }
}

// ---- Ranked charts ------------------------------------------------------------------------------

TEST(StatisticsCharts, ChartsOfPawelsBook) {
    PolishLocale polish;
    BookParts book;
    ASSERT_EQ(book.Build(17), 1);
    FillStatisticsCharts(book.project());
    const OV_Tree& tree = book.tree();
    ASSERT_EQ(tree.GetChartCount(), 3);
    const int N = ChartRowsPerChart(book.project().PageStatystykaStatNumPerPage);
    ASSERT_EQ(N, 5);
    EXPECT_EQ(Shown(ChartRows(tree.GetChart(0), N)),
              QStringList({"Nowak 5", "Wiśniewski/ska 2", "Dąbrowski/ska 1", "Lis 1", "Mazur 1", "Zieliński/ska 1"}));
    EXPECT_EQ(tree.GetChart(0).Total, 11);
    EXPECT_EQ(Shown(ChartRows(tree.GetChart(1), N)),
              QStringList({"Anna 1", "Antoni 1", "Barbara 1", "Helena 1", "Jan 1", "Pozostałe wiersze [9] 9"}));
    EXPECT_EQ(tree.GetChart(1).Total, 14);
    EXPECT_EQ(Shown(ChartRows(tree.GetChart(2), N)).mid(0, 2), QStringList({"Kraków 5", "Tarnów 2"}));
}

TEST(StatisticsCharts, SurnamesFoldAsInTheIndex) {
    PolishLocale polish;
    BookParts book;
    book.Add(1, 1, 0, "Anna", "Wirelska");
    book.Add(2, 2, 1, "Jan", "Wirelski");
    book.Add(2, 3, 0, "Ewa", "WIRELSKA");
    book.Add(3, 4, 0, "Ewa", "Grudzka");
    book.Add(3, 5, 0, "Ewa", "DOLECKA");
    book.Add(3, 6, 0, "Ewa", "Ska");
    VK_Osoba& married = book.Add(3, 7, 0, "Ewa", "Nowak");
    married.Rodowe = "Lipska";
    book.Add(4, 7, 0, "Ewa", "Nowak");  // the same person again counts once
    FillStatisticsCharts(book.project());
    EXPECT_EQ(Shown(ChartRows(book.tree().GetChart(0), 20)),
              QStringList({"Wirelski/ska 2", "DOLECKI/CKA 1", "Grudzki/dzka 1", "Lipski/ska 1", "Ska 1", "WIRELSKI/SKA 1"}));
}

TEST(StatisticsCharts, RowLimitAndTheOthersRow) {
    LangManager().Load(BuiltInLanguageTable(), QStringLiteral("PL"));
    KR_StatWykres chart;
    chart.Reset("Imiona", false);
    for (const char* name : {"A", "A", "A", "B", "B", "C", "D", "E", "F", "G"})
        chart.AddValue(name);
    chart.SortItems();
    EXPECT_EQ(Shown(ChartRows(chart, 5)), QStringList({"A 3", "B 2", "C 1", "D 1", "E 1", "Pozostałe wiersze [2] 2"}));
    EXPECT_EQ(Shown(ChartRows(chart, 6)), QStringList({"A 3", "B 2", "C 1", "D 1", "E 1", "F 1", "G 1"}));
    // A first bar counted more than once sets the scale.
    KR_StatWykres weighted;
    weighted.Reset("x", false);
    weighted.AddValue("Kraków", 4);
    EXPECT_EQ(weighted.MaxCount, 4);
    EXPECT_EQ(ChartRowsPerChart(0), 20);
    EXPECT_EQ(ChartRowsPerChart(1), 10);
    EXPECT_EQ(ChartRowsPerChart(7), 10);
}

// The names of the ranked charts on A4, A5 and A6: a name takes the room
// the count column leaves, wraps between its words or after a comma, comes
// down in size before a word of it breaks, and one cut for want of room
// ends with an ellipsis; the others row and the total row are never cut.
TEST(StatisticsCharts, NamesWrapShrinkAndMarkWhatIsCut) {
    if (!PopplerAvailable())
        GTEST_SKIP() << "poppler-utils are not installed";
    const QString mark(QChar(0x2026));
    const QString longName = "Wielkopolski-Przybyszewski von Brzęczyszczykiewicz und Sonderburg-Glücksburg zu "
                             "Schleswig-Holstein-Sonderburg und Sachsen-Coburg und Gotha, Herzog zu Sachsen, "
                             "Landgraf in Thüringen, Markgraf zu Meißen, gefürsteter Graf zu Henneberg, Graf zu der "
                             "Mark und Ravensberg, Herr zu Ravenstein und Tonna, Fürst zu Querfurt, Graf zu "
                             "Barby, Herr zu Pleß, Sorau, Beeskow und Storkow, Erbherr der Grafschaften Mansfeld, "
                             "Hohnstein, Gleichen und Schwarzburg, Vogt zu Eisenach, Coburg, Gotha und Altenburg";
    const QStringList surnames = {"Hanover", "Hanover", "Hanover", "Mortimer", "Mortimer", "Beaufort", "Beaufort",
                                  longName, longName, "Luxembourg", "Seymour", "Beauchamp", "Plantagenet"};
    const QStringList given = {"Margaret", "Margaret", "Catherine", "Catherine", "Elizabeth", "Christiansborg",
                               "Maximilian", "Bartholomew", "Wilhelmina", "Jan", "Anna", "Ewa", "Piotr"};
    const QStringList places = {"Copenhagen,Denmark", "Copenhagen,Denmark", "Kensington,Palace,London,England",
                                "St. Mary's Hosp.,Paddington,London,England", "Christiansborg", "Worthington",
                                "Hampton Court", "Greenwich", "Paris,,,France", "Kraków", "Tarnów", "Gdańsk", "Łódź"};
    struct Case {
        double width, height;
    };
    for (const Case& c : {Case{21.0, 29.7}, Case{14.8, 21.0}, Case{10.5, 14.8}}) {
        SCOPED_TRACE(c.width);
        BookParts book;
        for (int i = 0; i < int(surnames.size()); ++i)
            book.Add(i == 0 ? 1 : 2, i + 1, i % 2, given[i], surnames[i]).MiejsceUr = places[i];
        GF_WachlarzProjekt& p = book.project();
        p.Szerokosc = c.width;
        p.Wysokosc = c.height;
        p.ShowStat1 = p.ShowStat2 = false;
        book.Compute();
        GF_WachlarzDraw& e = book.run.engine;
        e.SetupPageSize(1.0);
        book.NewPage();
        const StatisticsDrawing drawn = DrawStatistics(e);
        ASSERT_EQ(drawn.Charts.size(), 3u);
        book.run.pdf().FinishDocument();
        const QString path = book.Save();
        const std::vector<PdfPageWords> pages = DocumentWords(path);
        const double mm = e.MmToPoints(1);
        int cut = 0;
        for (size_t b = 0; b < drawn.Charts.size(); ++b) {
            const StatisticsDrawing::Block& block = drawn.Charts[b];
            // Every word printed in the block a whole word of its texts.
            QStringList vocabulary = WordsAndParts(block.Title) << WordsAndParts(GetText("STAT_RAZEM"));
            const std::vector<ShownBar> rows =
                ChartRows(book.tree().GetChart(int(b)), ChartRowsPerChart(p.PageStatystykaStatNumPerPage));
            for (const ShownBar& row : rows)
                vocabulary << WordsAndParts(row.Name);
            std::vector<PdfWord> words;
            for (const PdfWord& w : pages.at(size_t(block.Page - 2)).words)
                if (w.yMin >= block.Top - 1 && w.yMax <= block.Bottom + 1 &&
                    !QRegularExpression("^[\\d\\[\\]]+$").match(w.text).hasMatch())
                    words.push_back(w);
            EXPECT_EQ(BrokenWords(words, vocabulary).join(" | ").toStdString(), "") << block.Title.toStdString();
            EXPECT_EQ(OverlappingWords(words, e.LeftMargin(), e.PageWidth - e.RightMargin()).join(" | ").toStdString(), "");

            // Left of the count column: it narrows to its numbers where the names need the room.
            EXPECT_GE(block.NameWidth, (e.PageWidth - e.LeftMargin() - e.RightMargin() - 20 * mm) / 2 - 10 * mm - 1e-6);
            EXPECT_EQ(block.Names.size(), rows.size() + 1);
            if (block.Names.size() != rows.size() + 1)
                continue;
            for (size_t i = 0; i < block.Names.size(); ++i) {
                const StatisticsDrawing::Block::Name& name = block.Names[i];
                const QString lines = name.Lines.join(' ');
                ASSERT_FALSE(name.Lines.isEmpty()) << name.Text.toStdString();
                EXPECT_GE(name.Size, GF_WachlarzDraw::kSmallestFittedSize);
                const bool others = i + 1 < block.Names.size() && rows[i].Others, total = i + 1 == block.Names.size();
                EXPECT_TRUE(ShownWithCuts(lines, name.Text)) << lines.toStdString();
                // A cut ends at a word of the name or after its comma, never after a letter.
                if (lines.endsWith(mark)) {
                    const QString kept = lines.chopped(1).section(' ', -1);
                    EXPECT_TRUE(kept.isEmpty() || WordsAndParts(name.Text).contains(kept) ||
                                WordsAndParts(name.Text).contains(kept + ','))
                        << lines.toStdString();
                }
                if (others || total) {
                    EXPECT_FALSE(lines.contains(mark)) << lines.toStdString();  // never cut
                }
                cut += lines.contains(mark);
            }
        }
        EXPECT_GT(cut, 0);  // the long name, on every page
    }
}

// Birth places of many parts in an A5 book (at the page the rule takes):
// a name comes down to the smallest size before it is cut, so each place
// that its row holds at some size stands whole, and whatever is cut is cut
// at 5 pt.
TEST(StatisticsCharts, NamesComeDownToTheSmallestSizeBeforeTheyAreCut) {
    const QStringList places = {"Versailles, 78646, Yvelines, Île-de-France, France",
                                "Château, Saint-Germain-en-Laye, 78100, Yvelines, Île-de-France, France",
                                "Fontainebleau, 77186, Seine-et-Marne, Île-de-France, France",
                                "Palais du Louvre, Paris, 75001, Île-de-France, Royaume de France"};
    BookParts book;
    for (int i = 0; i < 8; ++i)
        book.Add(i == 0 ? 1 : 2, i + 1, i % 2, "Louis", "Bourbon").MiejsceUr = places[i % places.size()];
    GF_WachlarzProjekt& p = book.project();
    p.ShowStat1 = p.ShowStat2 = false;
    book.Compute();
    UsePageTheRuleTakes(p, 14.8, 21.0);
    GF_WachlarzDraw& e = book.run.engine;
    e.SetupPageSize(1.0);
    book.NewPage();
    const StatisticsDrawing drawn = DrawStatistics(e);
    ASSERT_EQ(drawn.Charts.size(), 3u);
    const QString mark(QChar(0x2026));
    QStringList whole;
    for (const StatisticsDrawing::Block& block : drawn.Charts)
        for (const StatisticsDrawing::Block::Name& name : block.Names) {
            const QString lines = name.Lines.join(' ');
            if (lines.contains(mark))
                EXPECT_EQ(name.Size, GF_WachlarzDraw::kSmallestFittedSize) << lines.toStdString();
            else if (places.contains(name.Text))
                whole << name.Text;
        }
    whole.sort();
    QStringList all = places;
    all.sort();
    EXPECT_EQ(whole, all);
}

TEST(StatisticsCharts, BlocksNeverOverlap) {
    struct Case {
        double heightCm;
        int setting;
    };
    for (const Case& c : {Case{29.7, 2}, Case{21.0, 2}, Case{14.8, 2}, Case{21.0, 1}, Case{29.7, 0}}) {
        BookParts book;
        ASSERT_EQ(book.Build(17), 1);
        book.project().Wysokosc = c.heightCm;
        book.project().PageStatystykaStatNumPerPage = c.setting;
        book.run.engine.SetupPageSize(1.0);
        book.NewPage();
        const StatisticsDrawing drawn = DrawStatistics(book.run.engine);
        ASSERT_EQ(drawn.Charts.size(), 3u);
        const double bottom = book.run.engine.PageHeight - book.run.engine.CmToPoints(book.project().PageMarginBottom);
        for (size_t i = 0; i < drawn.Charts.size(); ++i) {
            EXPECT_LE(drawn.Charts[i].Bottom, bottom + 1e-6) << c.heightCm << " chart " << i;
            if (i > 0 && drawn.Charts[i].Page == drawn.Charts[i - 1].Page) {
                EXPECT_GE(drawn.Charts[i].Top, drawn.Charts[i - 1].Bottom) << c.heightCm << " chart " << i;
            }
        }
    }
    // On A4 three blocks share one page, a third of it apart.
    BookParts book;
    ASSERT_EQ(book.Build(17), 1);
    book.NewPage();
    const StatisticsDrawing drawn = DrawStatistics(book.run.engine);
    const GF_WachlarzDraw& e = book.run.engine;
    const double third = (e.PageHeight - e.CmToPoints(3.0)) / 3 - e.MmToPoints(10);
    EXPECT_EQ(drawn.Charts[2].Page, drawn.Charts[0].Page);
    EXPECT_NEAR(drawn.Charts[1].Top - drawn.Charts[0].Top, third, 1e-6);
    EXPECT_NEAR(drawn.Charts[2].Top - drawn.Charts[1].Top, third, 1e-6);
}

}  // namespace
