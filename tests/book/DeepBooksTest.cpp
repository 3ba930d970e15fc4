// Books of deep ancestries: a generated line of 160 generations whose
// couples are now and then siblings (pedigree collapse), and the deepest
// ancestries of a real GEDCOM file.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "BookPartsTestSupport.h"
#include "BookPdfTools.h"
#include "book/Introductions.h"
#include "book/NarrativePages.h"
#include "book/StatisticsSection.h"

namespace {

constexpr int kGenerations = 160;

// Generation g (2 .. 160) is one couple; the husband is a son of the couple
// above, and every third generation the wife is his sister.
void MakeDeepLine(VK_Baza& model) {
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
    for (int g = 2; g <= kGenerations; ++g) {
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
                               QString::number(s.FoundPersons) + " przodkach z " + PossibleAncestorsText(160) +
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
