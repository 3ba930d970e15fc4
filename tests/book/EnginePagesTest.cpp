/*
 * Checks what the engine puts on whole pages: paper size, margins, page breaks, headers, footers,
 * backgrounds and the page sizes used for charts. A test changes the project of its EngineRun,
 * starts pages, and then reads engine fields, a rendered image or the words of the saved PDF. The
 * project is edited before the page that should show the change, because headers and backgrounds
 * are drawn as the page starts. Tests that read words back need the poppler tools and are skipped
 * without them.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QSet>
#include <cmath>
#include <set>

#include "BookPdfTools.h"
#include "BookTestSupport.h"
#include "core/DateTime.h"
#include "sources/VK_Baza.h"

namespace {

// A new page of the run with neither header nor footer nor background.
void PlainPage(GF_WachlarzDraw& engine) { engine.NewPageIfNoRoom(engine.PageHeight, 1e9, false, false, false, true); }

TEST(EnginePages, BookDefaultsGiveA4AndTwoSidedMarginsAlternate) {
    EngineRun run;
    GF_WachlarzDraw& engine = run.engine;
    run.project.WydrukDwustronny = true;
    // PlainPage passes the page height as the current position, so there is never room left and a
    // page is certain to be added.
    PlainPage(engine);  // book page 1
    EXPECT_NEAR(engine.PageWidth, 595.28, 0.01);
    EXPECT_NEAR(engine.PageHeight, 841.89, 0.01);
    // The binding edge has 2.5 cm = 70.87 pt and the outer edge 1.5 cm = 42.52 pt.
    EXPECT_NEAR(engine.LeftMargin(), 70.87, 0.01);
    EXPECT_NEAR(engine.RightMargin(), 42.52, 0.01);
    PlainPage(engine);  // book page 2: the binding edge on the right
    EXPECT_NEAR(engine.LeftMargin(), 42.52, 0.01);
    EXPECT_NEAR(engine.RightMargin(), 70.87, 0.01);
    run.project.WydrukDwustronny = false;
    // Still on page 2, the left margin is the wide one again: the two-sided switch is consulted
    // when the margin is asked for, not stored with the page.
    EXPECT_NEAR(engine.LeftMargin(), 70.87, 0.01);
}

TEST(EnginePages, APageBreakComesWhenTheNeededHeightPassesTheBottomMargin) {
    EngineRun run;
    GF_WachlarzDraw& engine = run.engine;
    PlainPage(engine);
    const int pages = run.pdf().PageCount();
    // The limit is 841.89 - 42.52 = 799.37 pt. A block of 99 pt at 700 ends at 799 and fits, one
    // of 100 pt ends at 800 and does not.
    EXPECT_FALSE(engine.NewPageIfNoRoom(700, 99, false, false, false, true));
    EXPECT_FALSE(engine.NeedsNewPage(700, 99));
    EXPECT_EQ(run.pdf().PageCount(), pages);
    // NeedsNewPage just answers the question; the page is added by the call after it, which also
    // makes the new page the selected one.
    EXPECT_TRUE(engine.NeedsNewPage(700, 100));
    EXPECT_TRUE(engine.NewPageIfNoRoom(700, 100, false, false, false, true));
    EXPECT_EQ(run.pdf().PageCount(), pages + 1);
    EXPECT_EQ(run.pdf().SelectedPage(), pages + 1);
    // Millimetres: 10 mm is 28.35 pt.
    EXPECT_FALSE(engine.StartNewPage(841.89 - 42.52 - 28.4, 10, false, false));
    // StartNewPage takes the needed height in millimetres, unlike NewPageIfNoRoom, which takes
    // points. Here 28.35 pt are needed and 28.3 are left; the call before had 28.4 and stayed on
    // its page.
    EXPECT_TRUE(engine.StartNewPage(841.89 - 42.52 - 28.3, 10, false, false));
}

TEST(EnginePages, DamagedPaperIsA4) {
    EngineRun run;
    // A zero and a negative side are both covered, and setup must still succeed.
    run.project.Szerokosc = 0;
    run.project.Wysokosc = -3;
    ASSERT_TRUE(run.engine.SetupPageSize(1.0));
    EXPECT_NEAR(run.engine.PageWidth, 595.28, 0.01);
    EXPECT_NEAR(run.engine.PageHeight, 841.89, 0.01);
}

TEST(EnginePages, PlaceholdersAreReplacedInAnyLetterCase) {
    EngineRun run;
    run.project.ProbantText = "Jan Kowalski";
    const QString today = FormatDatePattern(FormatDatyGlobal, QDate::currentDate());
    // The page number stands in the text twice in different letter cases, so a replacement that
    // stopped at the first match would fail here.
    EXPECT_EQ(run.engine.ReplacePagePlaceholders("#data# | #Nr_Strony# | #IMIE_nazwisko_PROBANTA# #NR_STRONY#", 7),
              today + " | 7 | Jan Kowalski 7");
}

// A probant without a name: the header of a book from the data names him
// "?", as the introduction does, in both editions' header texts; the empty
// book's blank name leaves no dash before (or after) nothing.
TEST(EnginePages, HeaderOfAProbantWithoutANameHasNoDanglingDash) {
    struct Case {
        const char* edition;
        int bookType;  // DanePrzodkowTypKsiegi
        QString header, shown;
    };
    // Type 0 is a book from the data and type 1 an empty book. An empty header field keeps the
    // edition's own text. In the last case the name comes first, so the dash after it has to go as
    // well, leaving "strona 3".
    const Case cases[] = {
        {"QJ", 0, "", "Księga rodu - ?"},
        {"UQ", 0, "", "Księga przodków - ?"},
        {"QJ", 1, "", "Księga rodu"},
        {"UQ", 1, "#IMIE_NAZWISKO_PROBANTA# – strona #NR_STRONY#", "strona 3"},
    };
    for (const Case& c : cases) {
        EngineRun run(c.edition);
        GF_WachlarzProjekt& p = run.project;
        if (!c.header.isEmpty())
            p.HeaderText = c.header;
        p.DanePrzodkowTypKsiegi = c.bookType;
        p.ProbantText.clear();
        // The name is one blank rather than an empty string, and it has to count as no name. For
        // type 0 the field is ignored and "?" is shown.
        p.DanePrzodkowPustaKsiegaProbant = " ";
        EXPECT_EQ(run.engine.ReplacePagePlaceholders(p.HeaderText, 3), c.shown) << c.edition << c.bookType;
    }
}

TEST(EnginePages, ProbantNameOfAnEmptyBookAndOfAMaritalDescendantsBook) {
    EngineRun run("QJ");
    GF_WachlarzProjekt& p = run.project;
    // An empty book takes its name from the project's own field and does not consult the genealogy
    // data.
    p.DanePrzodkowTypKsiegi = 1;
    p.DanePrzodkowPustaKsiegaProbant = "Anna Nowak";
    EXPECT_EQ(run.engine.ProbantDisplayName(), "Anna Nowak");

    p.DanePrzodkowTypKsiegi = 0;
    p.ProbanKsiegaMalzenska = true;
    p.ProbantText = "Jan Kowalski i #IMIE_NAZWISKO_MALZONKA/I#";
    // The model is shared by the whole process, so it is emptied before use and again at the end,
    // to keep these two people out of other tests.
    VK_Baza& model = GenealogyModel();
    model.Clear();
    VK_Osoba jan;
    jan.ID = 1;
    jan.Imie = "Jan";
    jan.Nazwisko = "Kowalski";
    jan.Plec = 1;
    VK_Osoba maria;
    maria.ID = 2;
    maria.Imie = "Maria";
    maria.Nazwisko = "Kowalska";
    maria.Rodowe = "Nowak";
    // The trailing underscore is needed because union is a C++ keyword.
    VK_Rodzina union_;
    union_.ID = 10;
    union_.Maz = 1;
    union_.Zona = 2;
    model.AddPerson(jan);
    model.AddPerson(maria);
    model.AddFamily(union_);
    // Person 1 is the husband in union 10, so the spouse placeholder resolves to the wife, person
    // 2. Her name is expected in mode 120, the engine's default NameMode.
    p.ProbantID = 1;
    p.WybranyZwiazekID = 10;
    EXPECT_EQ(run.engine.ProbantDisplayName(), "Jan Kowalski i " + maria.FormatName(120));
    p.WybranyZwiazekID = 11;  // no such union
    // With an unknown union the placeholder becomes nothing, and the text before it, trailing
    // blank included, stays as it was.
    EXPECT_EQ(run.engine.ProbantDisplayName(), "Jan Kowalski i ");
    model.Clear();
}

TEST(EnginePages, SectionCaptionsNeedTheSwitchAndTitlesWaitForTheSecondPage) {
    EngineRun run;
    GF_WachlarzProjekt& p = run.project;
    GF_WachlarzDraw& engine = run.engine;
    p.PageSchematNarracyjnyTitle = "Opowieść";
    p.PageIndeksTitle = "Indeks";
    // Sections 5 and 6 take their captions from the program's texts, while 7 and 9 use titles set
    // in the project.
    const QString schema = GetText("SEKCJA_SCHEMAT_GRAFICZNY");
    const QString list = GetText("PDF_WYKAZ_OSOB");
    struct Case {
        bool on;
        int code, counter;
        QString caption;
    };
    // Sections 5 and 6 show their caption from counter 0 on. Sections 7 and 9 show none at 0, the
    // section's first page. Codes without a caption, such as 100 and -1, give an empty text.
    const Case cases[] = {
        {false, 5, 0, ""},     {true, 5, 0, schema},  {true, 6, 3, list},      {true, 7, 0, ""},
        {true, 7, 1, "Opowieść"}, {true, 9, 0, ""},  {true, 9, 2, "Indeks"}, {true, 100, 1, ""},
        {true, -1, 1, ""},
    };
    for (const Case& c : cases) {
        p.HeaderAddSectionName = c.on;
        engine.SectionCode = c.code;
        engine.SectionPageCounter = c.counter;
        EXPECT_EQ(engine.SectionCaption(), c.caption) << c.code << " " << c.counter;
    }

    // The header counts the section's pages.
    p.HeaderAddSectionName = true;
    engine.SetSection(7);
    // Starting at -1 makes the first page of the section number 0 and the second number 1, which
    // is when the title appears.
    EXPECT_EQ(engine.SectionPageCounter, -1);
    engine.StartNewPage(engine.PageHeight, 1, true, true);
    EXPECT_EQ(engine.SectionCaption(), "");
    engine.StartNewPage(engine.PageHeight, 1, true, true);
    EXPECT_EQ(engine.SectionCaption(), "Opowieść");
}

// A header too wide even at its smallest size stands at that size, 5 pt,
// on every page of the document.
TEST(EnginePages, HeaderTooWideAtFivePointsIsDrawnAtFiveOnEveryPage) {
    EngineRun run;
    GF_WachlarzDraw& engine = run.engine;
    run.project.HeaderText = QString("Księga przodków rodu Brzęczyszczykiewiczów ").repeated(6);
    run.project.HeaderFont = "Tahoma, 12pt";
    // The last two arguments ask for the footer and the header, in that order.
    engine.StartNewPage(engine.PageHeight, 1, false, true);
    // HeaderSize keeps the size written in the font spec, while HeaderTextSize holds the size
    // found by fitting. BeginRun sets the latter back to -1, so a new document is fitted afresh.
    EXPECT_EQ(engine.HeaderSize, 12);
    EXPECT_EQ(engine.HeaderTextSize, 5);
    run.project.HeaderText = "Krótki";  // fitted once for the whole document
    engine.StartNewPage(engine.PageHeight, 1, false, true);
    EXPECT_EQ(engine.HeaderTextSize, 5);
    EXPECT_DOUBLE_EQ(run.pdf().TextSize(), 5.0);
}

// A probant's name of the length real files give a header.
constexpr const char* kLongName = "Bleddyn ap CYNFYN aka Bledyn ap KYNUYN Prince of DEHEUBARTH ";

// The words of an A6 page whose running header is `header`, under a top
// margin of `marginTop` cm (the book's own when negative), and where the
// header's line stands.
struct HeaderPage {
    // Building the object does all the work: it lays out one page, saves it and reads its words
    // back. The run ends with the constructor, so whatever the tests need is copied into the
    // members first.
    explicit HeaderPage(const QString& header, double marginTop = -1) {
        EngineRun run;
        GF_WachlarzDraw& engine = run.engine;
        GF_WachlarzProjekt& p = run.project;
        p.Szerokosc = 10.5;
        p.Wysokosc = 14.8;
        if (marginTop >= 0)
            p.PageMarginTop = marginTop;
        p.HeaderText = header;
        engine.StartNewPage(engine.PageHeight, 1, false, true);
        // The document is finished before it is saved, so that the file read back is complete.
        run.pdf().FinishDocument();
        const QString path = run.Save("header.pdf");
        // An empty path means the save failed. The words are then not read, and the tests assert
        // saved before looking at them.
        saved = !path.isEmpty();
        if (saved)
            words = PageWords(path, 1);
        // The header's line stands at the top margin, in points from the top of the page. It is
        // computed after the margin may have been replaced, so it matches the page drawn.
        line = engine.CmToPoints(p.PageMarginTop);
    }
    bool saved = false;
    std::vector<PdfWord> words;
    double line = 0;
};

// A header that takes more than one line even at its smallest size (a
// probant's name of hundreds of characters on A6) stands whole above its
// line, in the top margin, and keeps its words.
TEST(EnginePages, HeaderOfSeveralLinesStandsAboveItsLine) {
    if (!PopplerAvailable())
        GTEST_SKIP() << "poppler-utils are not installed";
    const QString header = "Księga rodu - " + QString(kLongName).repeated(3);
    const HeaderPage page(header);
    ASSERT_TRUE(page.saved);
    // Words of one printed line share their top edge, so the number of different rounded tops is
    // the number of lines.
    std::set<double> rows;
    for (const PdfWord& w : page.words) {
        rows.insert(std::round(w.yMin));
        EXPECT_LT(w.yMax, page.line + 0.5) << w.text.toStdString();
        EXPECT_GT(w.yMin, 0) << w.text.toStdString();
    }
    EXPECT_GE(rows.size(), 2u);
    // An equal count of blank-separated words shows that wrapping dropped none. Empty parts are
    // skipped because the long name ends with a blank.
    EXPECT_EQ(page.words.size(), size_t(header.split(' ', Qt::SkipEmptyParts).size()));
}

// A header longer than its top margin holds at the smallest size keeps the
// lines the margin holds, the last one ending with an ellipsis.
TEST(EnginePages, HeaderLongerThanItsMarginIsCutWithAMark) {
    if (!PopplerAvailable())
        GTEST_SKIP() << "poppler-utils are not installed";
    // A margin of 0.5 cm is about 14.2 pt, far too little for six copies of the name even at 5 pt.
    const HeaderPage page(QString(kLongName).repeated(6), 0.5);
    ASSERT_TRUE(page.saved);
    // This has to stop the test, since back() on an empty vector is undefined.
    ASSERT_FALSE(page.words.empty());
    EXPECT_TRUE(page.words.back().text.endsWith(QChar(0x2026))) << page.words.back().text.toStdString();
    for (const PdfWord& w : page.words) {
        EXPECT_GT(w.yMin, 0) << w.text.toStdString();
        EXPECT_LT(w.yMax, page.line + 0.5) << w.text.toStdString();
    }
}

// The ink of a rendered band (rows y0..y1) that is not the page's white.
int Ink(const QImage& page, int x0, int x1, int y0, int y1) {
    // The band is clamped to the image, with y1 and x1 excluded, so callers may pass limits beyond
    // the page. A pixel counts when its grey value is under 200 of 255; pale tints do not count.
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(page.height(), y1); ++y)
        for (int x = std::max(0, x0); x < std::min(page.width(), x1); ++x)
            if (qGray(page.pixel(x, y)) < 200)
                ++n;
    return n;
}

TEST(EnginePages, HeaderLinePictureComesFromTheTemplateStore) {
    for (const bool present : {true, false}) {
        EngineRun run;
        GF_WachlarzDraw& engine = run.engine;
        // Type 3 draws no background and the header text is emptied, so any ink found comes from
        // the line picture.
        run.project.Tlo.Type = 3;
        run.project.HeaderText.clear();
        run.project.HeaderLineStyle = 3;
        if (!present)
            FileTemplates().Folder = run.home.Path();
        engine.StartNewPage(engine.PageHeight, 1, false, true);
        // The image cache is keyed by the template's relative path. The default -1 would mean the
        // picture was never asked for, whereas 0 records that it was asked for and not found.
        const int image = engine.TemplateImages.value("Lines\\line_2.shp", -1);
        const QImage page = run.Render();
        // The top margin of 1.5 cm is 42.5 pt, cut to row 42 of the render, and the picture is
        // looked for within 20 rows either way.
        const int top = int(engine.CmToPoints(1.5));
        if (present) {
            EXPECT_GT(image, 0);
            EXPECT_GT(Ink(page, 0, page.width(), top - 20, top + 20), 20);
        } else {
            EXPECT_EQ(image, 0);
            EXPECT_EQ(Ink(page, 0, page.width(), 0, page.height()), 0);
        }
    }
}

TEST(EnginePages, HeaderAndFooterOnEveryPageNumberedFromOneWithoutTitlePage) {
    if (!PopplerAvailable())
        GTEST_SKIP() << "poppler-utils are not installed";
    EngineRun run;
    GF_WachlarzDraw& engine = run.engine;
    GF_WachlarzProjekt& p = run.project;
    p.WydrukDwustronny = true;
    p.HeaderText = "Nagłówek #nr_strony#";
    p.Footer1Text = "Lewa";
    // Alignment 0 is left and 2 is right, as seen on an odd page.
    p.Footer1Align = 0;
    p.Footer2Text = "Prawa #NR_STRONY#";
    p.Footer2Align = 2;
    for (int i = 0; i < 3; ++i)
        engine.StartNewPage(engine.PageHeight, 1, true, true);
    // The same document with both footer parts on the left.
    run.pdf().FinishDocument();
    const QString path = run.Save("pages.pdf");
    ASSERT_FALSE(path.isEmpty());
    const double inner = 70.87, outer = 42.52, width = 595.28;
    for (int page = 1; page <= 3; ++page) {
        const auto words = PageWords(path, page);
        ASSERT_NE(FindWord(words, "Nagłówek"), nullptr);
        // The number can be found as a word of its own because blanks separate it from the text in
        // both header and footer.
        const PdfWord* number = FindWord(words, QString::number(page));
        ASSERT_NE(number, nullptr) << page;
        const PdfWord* left = FindWord(words, "Lewa");
        const PdfWord* right = FindWord(words, "Prawa");
        ASSERT_TRUE(left && right);
        // Odd pages have the binding margin on the left. On page 2 the left edge is therefore
        // 42.52 and the right edge 595.28 - 70.87 = 524.41.
        const double leftEdge = page % 2 ? inner : outer;
        const double rightEdge = width - (page % 2 ? outer : inner);
        if (page % 2) {  // the first part at the left margin, the second at the right
            EXPECT_NEAR(left->xMin, leftEdge, 2) << page;
            EXPECT_LT(left->xMax, right->xMin);
        } else {  // mirrored
            EXPECT_NEAR(right->xMin, leftEdge, 2) << page;
            EXPECT_NEAR(left->xMax, rightEdge, 2) << page;
        }
    }
}

TEST(EnginePages, FooterPartsAlignedAlikeAreOneTextMirroredOnEvenPages) {
    if (!PopplerAvailable())
        GTEST_SKIP() << "poppler-utils are not installed";
    EngineRun run;
    GF_WachlarzDraw& engine = run.engine;
    GF_WachlarzProjekt& p = run.project;
    p.WydrukDwustronny = true;
    p.Footer1Text = "Alfa";
    p.Footer2Text = "Omega";
    p.Footer1Align = p.Footer2Align = 0;
    engine.StartNewPage(engine.PageHeight, 1, true, false);
    engine.StartNewPage(engine.PageHeight, 1, true, false);
    run.pdf().FinishDocument();
    const QString path = run.Save("footer.pdf");
    ASSERT_FALSE(path.isEmpty());
    const auto odd = PageWords(path, 1), even = PageWords(path, 2);
    ASSERT_TRUE(FindWord(odd, "Alfa") && FindWord(odd, "Omega") && FindWord(even, "Omega"));
    EXPECT_NEAR(FindWord(odd, "Alfa")->xMin, 70.87, 2);
    EXPECT_LT(FindWord(odd, "Omega")->xMin - FindWord(odd, "Alfa")->xMax, 8);  // one blank apart
    // On the even page the joined text moves to the right margin as a whole. Omega is still its
    // last word, so it is Omega's right end that meets the margin at 524.41.
    EXPECT_NEAR(FindWord(even, "Omega")->xMax, 595.28 - 70.87, 2);
}

// Gradient kinds on a 72-dpi render: red ColorFrom, blue ColorTo.
TEST(EngineBackground, GradientKindsPlaceTheirColours) {
    struct Probe {
        double fx, fy;  // fraction of the page
        QColor colour;
    };
    const QColor from(255, 0, 0), to(0, 0, 255);
    struct Case {
        int kind;
        std::vector<Probe> probes;
    };
    // Kinds 0 to 2 run once across, down or along the diagonal. Kinds 3, 4 and 5 go to the second
    // colour and back, turning at a quarter, half and three quarters of the width; 7 and 8 do so
    // down the page, with turns at half and three quarters. Kind 9 has the first colour in the
    // centre.
    const std::vector<Case> cases = {
        {0, {{0.002, 0.5, from}, {0.998, 0.5, to}}},
        {1, {{0.5, 0.001, from}, {0.5, 0.999, to}}},
        {2, {{0.002, 0.001, from}, {0.998, 0.999, to}}},
        {3, {{0.002, 0.5, from}, {0.25, 0.5, to}, {0.998, 0.5, from}}},
        {4, {{0.002, 0.5, from}, {0.5, 0.5, to}, {0.998, 0.5, from}}},
        {5, {{0.75, 0.5, to}, {0.998, 0.5, from}}},
        {7, {{0.5, 0.001, from}, {0.5, 0.5, to}, {0.5, 0.999, from}}},
        {8, {{0.5, 0.75, to}}},
        {9, {{0.5, 0.5, from}}},
    };
    for (const Case& c : cases) {
        EngineRun run;
        run.project.Tlo.Type = 1;
        run.project.Tlo.GradientType = c.kind;
        // Stored colours carry red in the low byte, so 0x0000FF is the red and 0xFF0000 the blue
        // of the probes.
        run.project.Tlo.ColorFrom = 0x0000FF;
        run.project.Tlo.ColorTo = 0xFF0000;
        run.engine.StartNewPage(run.engine.PageHeight, 1, false, false);
        const QImage page = run.Render();
        for (const Probe& probe : c.probes) {
            const QColor got = page.pixelColor(int(probe.fx * (page.width() - 1)), int(probe.fy * (page.height() - 1)));
            // Green is left out because both end colours have none. The allowance of 16 over two
            // channels covers probes that lie just inside the edge, where the blend has already
            // begun.
            const int diff = std::abs(got.red() - probe.colour.red()) + std::abs(got.blue() - probe.colour.blue());
            EXPECT_LE(diff, 16) << "kind " << c.kind << " at " << probe.fx << "," << probe.fy << ": " << got.red()
                                << "," << got.blue();
        }
    }
}

TEST(EngineBackground, PlainColourAndNoBackground) {
    for (const int type : {0, 3}) {
        EngineRun run;
        run.project.Tlo.Type = type;
        run.project.Tlo.ColorFrom = 0x00FF00;
        run.engine.StartNewPage(run.engine.PageHeight, 1, false, false);
        // ColorFrom is set in both passes, so the white page for type 3 shows that the colour is
        // ignored there.
        EXPECT_EQ(run.Render().pixelColor(300, 400), type == 0 ? QColor(0, 255, 0) : QColor(Qt::white));
    }
}

TEST(EngineBackground, TextureIsAddedOnceForTheWholeDocument) {
    EngineRun run;
    GF_WachlarzDraw& engine = run.engine;
    ASSERT_EQ(run.project.Tlo.Type, 2);  // the book defaults
    for (int i = 0; i < 4; ++i)
        engine.StartNewPage(engine.PageHeight, 1, false, false);
    EXPECT_GT(engine.TextureImageId, 0);
    const QImage page = run.Render();
    // A texture that came out solid dark would count as ink on the whole page; the next check
    // rules out a blank one.
    EXPECT_LT(Ink(page, 0, page.width(), 0, page.height()) + 1, page.width() * page.height());
    EXPECT_NE(page.pixelColor(300, 400), QColor(Qt::white));
    run.pdf().FinishDocument();
    const QString path = run.Save("texture.pdf");
    ASSERT_FALSE(path.isEmpty());
    // Without pdfimages the test ends here and passes on the checks made so far.
    if (QStandardPaths::findExecutable("pdfimages").isEmpty())
        return;
    // Every page shows the one picture object.
    const QStringList rows = RunPoppler("pdfimages", {"-list", path}).split('\n', Qt::SkipEmptyParts);
    QSet<QString> objects;
    int shown = 0;
    // The listing starts with two heading rows, which mid(2) leaves out. Column 2 holds the kind
    // of entry, so masks are not counted, and column 10 holds the object number. Four pages must
    // give four rows with one number.
    for (const QString& row : rows.mid(2)) {
        const QStringList cols = row.simplified().split(' ');
        if (cols.size() > 11 && cols[2] == "image") {
            objects << cols[10];
            ++shown;
        }
    }
    EXPECT_EQ(shown, 4);
    EXPECT_EQ(objects.size(), 1);
}

TEST(EngineBackground, MissingTextureLeavesPagesBlank) {
    EngineRun run;
    run.project.Tlo.Texture = 23;
    run.project.Tlo.TextureCustomFile = run.home.Path() + "/missing.jpg";
    run.engine.StartNewPage(run.engine.PageHeight, 1, false, false);
    // 0 records that loading was tried and failed, unlike the -1 of a new run. The second page
    // must cope with that value and stay blank too.
    EXPECT_EQ(run.engine.TextureImageId, 0);
    run.engine.StartNewPage(run.engine.PageHeight, 1, false, false);
    EXPECT_EQ(run.Render().pixelColor(300, 400), QColor(Qt::white));
}

TEST(EngineChartPage, PaperIsPaddedToTheInnerFrameProportions) {
    EngineRun run("YV");
    GF_WachlarzProjekt& p = run.project;
    p.Szerokosc = 84.1;
    p.Wysokosc = 59.4;
    p.FrameInW = 80;
    p.FrameInH = 50;
    ASSERT_TRUE(run.engine.SetupPageSize(1.0));
    // The inner frame is 80 by 50, a ratio of 1.6, and 59.4 * 1.6 = 95.04. The width grows from
    // 84.1 to that, and the height stays.
    EXPECT_NEAR(run.engine.PointsToCm(run.engine.PageWidth), 95.04, 1e-6);
    EXPECT_NEAR(run.engine.PointsToCm(run.engine.PageHeight), 59.4, 1e-6);
    EXPECT_NEAR(run.engine.ExtraWidth, 95.04 - 84.1 - 4, 1e-9);
    EXPECT_EQ(run.engine.ExtraHeight, 0);
    // A taller frame pads the height instead; a frame without a side pads nothing.
    p.FrameInW = 50;
    p.FrameInH = 80;
    run.engine.SetupPageSize(1.0);
    // With a frame of 50 by 80 the height grows to 84.1 * 1.6 = 134.56 instead.
    EXPECT_NEAR(run.engine.PointsToCm(run.engine.PageHeight), 84.1 * 80 / 50, 1e-6);
    p.FrameInW = 0;
    run.engine.SetupPageSize(1.0);
    EXPECT_NEAR(run.engine.PointsToCm(run.engine.PageWidth), 84.1, 1e-6);
    EXPECT_NEAR(run.engine.PointsToCm(run.engine.PageHeight), 59.4, 1e-6);
    // The padding from the first setup must be cleared, not left over, when the frame has no
    // usable side.
    EXPECT_EQ(run.engine.ExtraWidth, 0);
}

TEST(EngineChartPage, PlotterRollFit) {
    EngineRun run("YV");
    GF_WachlarzDraw& engine = run.engine;
    struct Case {
        double w, h;
        bool fits;
        double w2, h2, length;
    };
    // One side has to match a roll width and the other becomes the printed length. For 70 by 100
    // the width is raised to 84.1 and the length is 100. For 30 by 20 the height is raised to 42
    // and the length is 30. With 100 by 120 neither side fits a roll, so setup fails.
    const Case cases[] = {
        {84.1, 59.4, true, 84.1, 59.4, 59.4},
        {70, 100, true, 84.1, 100, 100},
        {30, 20, true, 30, 42, 30},   // the height runs across the narrowest roll
        {100, 91.4, true, 100, 91.4, 100},
        {100, 120, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        run.project.FrameOutW = c.w;
        run.project.FrameOutH = c.h;
        // The scale -100 asks for the roll fit, which starts from the outer frame instead of the
        // paper size.
        EXPECT_EQ(engine.SetupPageSize(-100), c.fits) << c.w << " x " << c.h;
        if (!c.fits)
            continue;
        EXPECT_NEAR(engine.PointsToCm(run.pdf().PageWidth()), c.w2, 1e-6) << c.w << " x " << c.h;
        EXPECT_NEAR(engine.PointsToCm(run.pdf().PageHeight()), c.h2, 1e-6) << c.w << " x " << c.h;
        EXPECT_NEAR(engine.PrintLength, c.length, 1e-6) << c.w << " x " << c.h;
    }
    // A roll fit already found stays.
    double w = 1, h = 1;
    // The first argument carries the result so far. When it is already true the sizes pass through
    // unchanged, so a later roll cannot replace an earlier fit.
    EXPECT_TRUE(engine.FitPageToPlotterRoll(true, 42, w, h));
    EXPECT_EQ(w, 1);
    // Scale -1: the outer frame as it is.
    run.project.FrameOutW = 100;
    run.project.FrameOutH = 120;
    // The same 100 by 120 frame that no roll could take is accepted here, because this scale does
    // no roll fitting.
    EXPECT_TRUE(engine.SetupPageSize(-1));
    EXPECT_NEAR(engine.PointsToCm(run.pdf().PageWidth()), 100, 1e-6);
}

TEST(EngineTemplates, MissingTemplateGivesNoBuffer) {
    EngineRun run;
    // A missing template is reported as 0, so a caller can test the result before making an image
    // from it.
    EXPECT_EQ(run.engine.LoadTemplateToBuffer("Lines\\line_9.shp"), 0);
    const int buffer = run.engine.LoadTemplateToBuffer("Lines\\line_1.shp");
    EXPECT_GT(buffer, 0);
    EXPECT_GT(run.pdf().AddImageFromBuffer(buffer, 6), 0);
    // The buffer stays with the caller after the image has been made from it and has to be
    // released by hand.
    run.pdf().ReleaseBuffer(buffer);
}

}  // namespace
