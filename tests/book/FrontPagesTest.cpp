#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include "BookPartsTestSupport.h"
#include "BookPdfTools.h"
#include "book/FrontPages.h"
#include "book/PageRoom.h"

namespace {

// The words of page `page` (of the finished book) after the pages were drawn.
std::vector<PdfWord> Words(BookParts& book, int page = 1) {
    book.run.pdf().FinishDocument();
    return PageWords(book.Save(), page);
}

QStringList Texts(const std::vector<PdfWord>& words) {
    QStringList out;
    for (const PdfWord& w : words)
        out << w.text;
    return out;
}

void WriteText(const QString& name, const QByteArray& bytes) {
    QFile f(ProjectsFolder + "/txt/" + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class FrontPages : public ::testing::Test {
protected:
    void SetUp() override {
        if (!PopplerAvailable())
            GTEST_SKIP() << "pdftotext not installed";
    }
};

// ---- Title page -------------------------------------------------------------------------------

TEST(TitleSubtitle, PlaceholdersAndLineBreaks) {
    BookParts book;
    GF_WachlarzProjekt& p = book.project();
    p.ProbantText = "Anna Kowalska z" + NB + "d." + NB + "Nowak";
    struct Case {
        QString subtitle, shown;
    };
    const Case cases[] = {
        {"Anna & Jan", "Anna\r\n&\r\nJan"},
        {"Ród #imie_nazwisko_probanta#", "Ród Anna Kowalska\r\nz d. Nowak"},
        {"Jan Nowak z d. Lis", "Jan Nowak\r\nz d. Lis"},
        {"Jan Nowak wraz z rodzeństwem", "Jan Nowak\r\nwraz z rodzeństwem"},
    };
    for (const Case& c : cases) {
        p.PageTitleSubtitle = c.subtitle;
        EXPECT_EQ(TitleSubtitleText(book.run.engine), c.shown) << c.subtitle.toStdString();
    }
}

// Only a couple's joint takes a line of its own: the subtitle's own " & ",
// or the one a marital book puts between the probant and the spouse. A
// probant's name that holds " & " (as real files write two names of one
// person) stays in its line on the title page, and stays whole in the
// running header.
TEST(TitleSubtitle, AProbantsOwnAmpersandIsNoCouplesJoint) {
    const QString name = "Jesus bar JOSEPH of GAMALA & Yeshu (ben PANTERA ?)";
    const struct {
        const char* edition;
        bool marital;
        QString probant, subtitle, shown, header;
    } cases[] = {
        {"UQ", false, name, "#IMIE_NAZWISKO_PROBANTA#", name, "Księga - " + name},
        {"UQ", false, name, "#imie_nazwisko_probanta# & Anna Lis", name + "\r\n&\r\nAnna Lis",
         "Księga - " + name},
        {"QJ", false, name, "Ród #IMIE_NAZWISKO_PROBANTA#", "Ród " + name, "Księga - " + name},
        // A marital book whose spouse the data does not hold: the joint
        // stands, the spouse's name is empty.
        {"QJ", true, name + " & #IMIE_NAZWISKO_MALZONKA/I#", "#IMIE_NAZWISKO_PROBANTA#", name + "\r\n&\r\n",
         "Księga - " + name + " & "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subtitle.toStdString());
        BookParts book(QString::fromLatin1(c.edition));
        GF_WachlarzProjekt& p = book.project();
        p.ProbantText = c.probant;
        p.ProbanKsiegaMalzenska = c.marital;
        p.PageTitleSubtitle = c.subtitle;
        EXPECT_EQ(TitleSubtitleText(book.run.engine), c.shown);
        EXPECT_EQ(book.run.engine.ReplacePagePlaceholders("Księga - #IMIE_NAZWISKO_PROBANTA#", 3), c.header);
    }
}

TEST_F(FrontPages, CoupleSubtitleIsThreeCentredLines) {
    BookParts book;
    book.project().PageTitleIMGType = 0;
    book.project().PageTitleSubtitle = "Anna Nowak & Jan Lis";
    book.NewPage();
    DrawTitlePage(book.run.engine);
    const auto words = Words(book);
    const PdfWord* anna = FindWord(words, "Anna");
    const PdfWord* amp = FindWord(words, "&amp;");  // as pdftotext writes it
    const PdfWord* jan = FindWord(words, "Jan");
    ASSERT_TRUE(anna && amp && jan) << Texts(words).join(' ').toStdString();
    EXPECT_LT(anna->yMax, amp->yMin + 1);
    EXPECT_LT(amp->yMax, jan->yMin + 1);
    GF_WachlarzDraw& e = book.run.engine;
    const double middle =
        (e.LeftMargin() + e.CmToPoints(1) + e.PageWidth - std::max(e.CmToPoints(1), e.RightMargin())) / 2;
    EXPECT_NEAR((amp->xMin + amp->xMax) / 2, middle, 2);
}

TEST_F(FrontPages, PictureRoomAndMotto) {
    struct Case {
        int type;
        QString file;
        QString motto;
        double titleTopCm;  // where the title box starts
    };
    // Type 8 with a missing file keeps the picture's room; a blank motto draws nothing.
    const Case cases[] = {{0, "", "   ", 1.0}, {8, "/nie/ma/takiego.jpg", "Motto", 2.0 + 4.0 + 1.0}};
    for (const Case& c : cases) {
        BookParts book;
        GF_WachlarzProjekt& p = book.project();
        p.PageTitleIMGType = c.type;
        p.PageTitleIMGFile = c.file;
        p.PageTitleSentecja = c.motto;
        p.PageTitleTitle = "Tytuł";
        book.NewPage();
        DrawTitlePage(book.run.engine);
        const auto words = Words(book);
        const PdfWord* title = FindWord(words, "Tytuł");
        ASSERT_TRUE(title);
        const double top = book.run.engine.CmToPoints(c.titleTopCm);
        EXPECT_GT(title->yMin, top - 1) << c.type;
        EXPECT_LT(title->yMin, top + 20) << c.type;
        EXPECT_EQ(FindWord(words, "Motto") != nullptr, !c.motto.trimmed().isEmpty());
    }
}

// A real person's name of 346 bytes (a royal ancestry holds several) takes
// as many lines of the subtitle as it needs: the page rule accepts A4, and
// the title page shows every word of it between its sides, clear of the
// motto and the lines at the bottom.
TEST_F(FrontPages, LongProbantNameWrapsOntoAsManyLinesAsItNeeds) {
    const QString name = "Bleddyn ap CYNFYN aka Bledyn ap KYNUYN; Prince (Tywysog) of DEHEUBARTH, King of GWYNEDD and "
                         "POWYS, Lord of ARWYSTLI and CEDEWAIN, son of Cynfyn ap Gwerstan and Angharad ferch Maredudd, "
                         "of the line of Rhodri Mawr, called the Great, of Aberffraw, of Mathrafal and of Dinefwr, "
                         "slain at Ystrad Tywi in the year of the revolt, buried at the abbey of the white monks";
    ASSERT_GE(name.toUtf8().size(), 346);
    BookParts book;
    GF_WachlarzProjekt& p = book.project();
    p.ProbantText = name;
    p.PageTitleSentecja = "Motto";
    EXPECT_TRUE(MeasureBookPageRoom(p).Fits);
    EXPECT_EQ(BookPageRoomProblem(p), QString());
    book.NewPage();
    DrawTitlePage(book.run.engine);
    GF_WachlarzDraw& e = book.run.engine;
    // The page's own words: the test page has the running header and footer.
    std::vector<PdfWord> words;
    for (const PdfWord& w : Words(book))
        if (w.yMin > e.CmToPoints(p.PageMarginTop) && w.yMax < e.PageHeight - e.CmToPoints(p.PageMarginBottom))
            words.push_back(w);
    const double left = e.LeftMargin() + e.CmToPoints(1), right = e.PageWidth - e.RightMargin();
    EXPECT_EQ(OverlappingWords(words, left, right).join(" | ").toStdString(), "");
    QStringList shown;
    for (const PdfWord& w : words)
        shown << w.text;
    for (const QString& word : name.split(' '))
        EXPECT_TRUE(shown.contains(QString(word).replace("&", "&amp;"))) << word.toStdString();
    const PdfWord* motto = FindWord(words, "Motto");
    ASSERT_TRUE(motto);
    for (const PdfWord& w : words)
        if (w.yMin < motto->yMin) {
            EXPECT_LT(w.yMax, motto->yMin + 1) << w.text.toStdString();
        }
}

// Long names set on the title page stand between the page's margins, as
// the page rule measures the page: at A4, A5 and A6 (or, where the rule
// refuses the page, at the page it names), one-sided and two-sided, with a
// right margin wider and narrower than the title's 1 cm, the motto and the
// lines at the bottom too.
TEST_F(FrontPages, TitlePageWordsStandBetweenTheMargins) {
    QString name250 = "Maksymilian Świętosław Przybysław";
    for (int i = 0; name250.toUtf8().size() < 250; ++i)
        name250 += QStringLiteral(" Władysławowicz-Gryfita%1").arg(i);
    name250 = QString::fromUtf8(name250.toUtf8().left(250));
    ASSERT_EQ(name250.toUtf8().size(), 250);
    const QString names[] = {
        name250,
        "Bleddyn ap CYNFYN aka Bledyn ap KYNUYN; Prince (Tywysog) of DEHEUBARTH, King of GWYNEDD and POWYS, "
        "Lord of ARWYSTLI and CEDEWAIN, son of Cynfyn ap Gwerstan and Angharad ferch Maredudd",
        "Konstantynopolitańczykiewiczówna Brzęczyszczykiewiczówna Chrząszczyżewoszycka",
    };
    const struct {
        const char* page;
        double width, height;
    } pages[] = {{"A4", 21, 29.7}, {"A5", 14.8, 21}, {"A6", 10.5, 14.8}};
    const struct {
        double left, right;
        bool twoSided;
    } margins[] = {{2.5, 1.5, false}, {2.5, 1.5, true}, {1, 3, false}, {2, 0.5, false}};
    for (const auto& page : pages)
        for (const auto& m : margins)
            for (const QString& name : names) {
                SCOPED_TRACE(QString("%1, margins %2/%3%4: %5")
                                 .arg(page.page)
                                 .arg(m.left)
                                 .arg(m.right)
                                 .arg(m.twoSided ? " two-sided" : "")
                                 .arg(name.left(20))
                                 .toStdString());
                BookParts book;
                GF_WachlarzProjekt& p = book.project();
                p.Szerokosc = page.width;
                p.Wysokosc = page.height;
                p.PageMarginLeft = m.left;
                p.PageMarginRight = m.right;
                p.WydrukDwustronny = m.twoSided;
                p.ProbantText = name;
                p.PageTitleSentecja = "Czcij ojca swego i matkę swoją, abyś długo żył na ziemi";
                p.PageTitleLinia1 = "Opracowanie: Jan Kowalski, Kraków #DATA#";
                const BookPageRoom room = MeasureBookPageRoom(p);
                p.Szerokosc = room.Width;
                p.Wysokosc = room.Height;
                book.NewPage();
                DrawTitlePage(book.run.engine);
                GF_WachlarzDraw& e = book.run.engine;
                // The page's own words: the test page has the running header and footer.
                std::vector<PdfWord> words;
                for (const PdfWord& w : Words(book))
                    if (w.yMin > e.CmToPoints(p.PageMarginTop) &&
                        w.yMax < e.PageHeight - e.CmToPoints(p.PageMarginBottom))
                        words.push_back(w);
                ASSERT_TRUE(FindWord(words, "Czcij"));
                EXPECT_EQ(OverlappingWords(words, e.CmToPoints(m.left), e.PageWidth - e.CmToPoints(m.right))
                              .join(" | ")
                              .toStdString(),
                          "");
            }
}

// ---- Introduction -------------------------------------------------------------------------------

TEST_F(FrontPages, IntroductionOfTheUsersTextForAnEmptyBook) {
    BookParts book;
    ASSERT_EQ(book.Build(17), 1);
    book.project().DanePrzodkowTypKsiegi = 1;  // automatic text, but an empty book
    book.project().PageCoverInfo = "Moja rodzina\r\n\r\nW Krakowie";
    EXPECT_EQ(IntroductionBodyText(book.run.engine), "Moja rodzina\r\n\r\nW" + NB + "Krakowie");
    book.project().DanePrzodkowTypKsiegi = 0;
    EXPECT_TRUE(IntroductionBodyText(book.run.engine).startsWith("Probantem niniejszej księgi jest Paweł Nowak."));
}

TEST_F(FrontPages, ParagraphTallerThanAPageCarriesOn) {
    BookParts book;
    QStringList words;
    for (int i = 0; i < 1500; ++i)
        words << "słowo" + QString::number(i);
    book.project().PageCoverInfoAuto = false;
    book.project().PageCoverInfo = "Wstęp\r\n" + words.join(' ') + "\r\nKoniec";
    book.NewPage();
    DrawIntroductionPage(book.run.engine);
    EXPECT_GE(book.Pages(), 3);
    book.run.pdf().FinishDocument();
    const QString path = book.Save();
    // Every word is printed once, in order, over the pages.
    QStringList printed;
    for (int page = 1; page <= book.run.pdf().PageCount(); ++page)
        for (const PdfWord& w : PageWords(path, page))
            if (w.text.startsWith("słowo"))
                printed << w.text;
    EXPECT_EQ(printed, words);
    // The last paragraph follows on the last page.
    EXPECT_TRUE(FindWord(PageWords(path, book.run.pdf().PageCount()), "Koniec"));
}

// The introduction's heading keeps the start of its text: a first paragraph
// that a fresh page holds but the room under the heading does not goes on
// from under the heading rather than to the next page.
TEST_F(FrontPages, IntroductionHeadingKeepsTheFirstLinesOfItsText) {
    BookParts book;
    GF_WachlarzProjekt& p = book.project();
    p.PageCoverInfoSpaceY = 10;  // 10 cm between the heading and the text
    QStringList words;
    for (int i = 0; i < 450; ++i)
        words << "słowo" + QString::number(i);
    p.PageCoverInfoAuto = false;
    p.PageCoverInfo = words.join(' ') + "\r\nKoniec";
    book.NewPage();
    GF_WachlarzDraw& e = book.run.engine;
    e.SelectFontSpec(p.PageCoverInfoFont, 0);
    const double width = e.PageWidth - e.LeftMargin() - e.RightMargin();
    const double height = book.run.pdf().WrappedLineCount(width, words.join(' ')) * book.run.pdf().LineHeight();
    const double top = e.CmToPoints(p.PageMarginTop) + e.CmToPoints(p.PageCoverTitleSpaceY);
    const double bottom = e.PageHeight - e.CmToPoints(p.PageMarginBottom) - e.MmToPoints(10);
    ASSERT_LE(top + height, bottom) << "the paragraph fits a fresh page";
    ASSERT_GT(top + e.CmToPoints(10) + height, bottom) << "but not the room under the heading";
    DrawIntroductionPage(e);
    EXPECT_TRUE(FindWord(Words(book), "słowo0"));
}

// A last line never stands alone at the top of a page: a paragraph going on
// over a page takes the line before its last along, and a one-line last
// paragraph that would go to a new page by itself takes the last line of
// the paragraph before it. Wherever the text starts, its last page holds
// two lines at the least.
TEST_F(FrontPages, ALastLineNeverStandsAloneAtTheTopOfAPage) {
    BookParts book;
    GF_WachlarzDraw& e = book.run.engine;
    GF_WachlarzProjekt& p = book.project();
    book.NewPage();
    const int font = e.SelectFontSpec(p.PageCoverInfoFont, 0);
    const double size = e.SelectedSpec.Points();
    const double lh = book.run.pdf().LineHeight();
    const double restart = e.CmToPoints(p.PageMarginTop) + e.CmToPoints(p.PageCoverTitleSpaceY);
    const double bottom = e.PageHeight - e.CmToPoints(p.PageMarginBottom);
    // A paragraph of four lines more than a page holds: started a few
    // lines above the foot of a page, it ends with one to seven lines.
    const double width = e.PageWidth - e.LeftMargin() - e.RightMargin();
    QStringList tall, three;
    while (book.run.pdf().WrappedLineCount(width, tall.join(' ')) < int((bottom - restart) / lh) + 4)
        tall << "słowo" + QString::number(tall.size());
    for (int i = 0; i < 30; ++i)
        three << "wyraz" + QString::number(i);
    const QString closing = QStringLiteral("Serdecznie zapraszam do lektury.");
    const struct {
        const char* what;
        QStringList paragraphs;
        int breaks;  // the pages it starts at the most
    } cases[] = {
        {"a paragraph taller than a page", {tall.join(' ')}, 2},
        {"a one-line paragraph after a longer one", {three.join(' '), "", closing}, 1},
        {"a one-line paragraph after one-line ones", {"Pierwszy akapit.", "Drugi akapit.", "", closing}, 1},
        {"a one-line paragraph after one taller than a page", {tall.join(' '), closing}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int broken = 0;
        // Start the text anywhere over the last 30 mm of a page.
        for (double y = bottom - e.MmToPoints(30); y < bottom; y += 1) {
            book.NewPage();
            const int pages = book.Pages();
            const double end = FlowParagraphs(e, c.paragraphs, font, size, 0, y, restart);
            if (book.Pages() == pages)
                continue;
            ++broken;
            EXPECT_LE(book.Pages() - pages, c.breaks) << "starting at " << y;
            EXPECT_GE(end - restart, 2 * lh - 0.01) << "starting at " << y;
        }
        EXPECT_GT(broken, 0);
    }
}

TEST_F(FrontPages, TwoSidedContinuationPagesKeepTheirOwnMargins) {
    // A 5 cm binding margin: on the left of odd pages, on the right of even ones.
    BookParts book;
    GF_WachlarzProjekt& p = book.project();
    p.WydrukDwustronny = true;
    p.PageMarginLeft = 5;
    p.PageMarginRight = 1;
    QStringList long_;
    for (int i = 0; i < 900; ++i)
        long_ << "słowo" + QString::number(i);
    QStringList paragraphs;
    for (int i = 0; i < 60; ++i)
        paragraphs << "Akapit " + QString::number(i) + " " + long_.mid(i * 5, 12).join(' ');
    p.PageCoverInfoAuto = false;
    // Short paragraphs, then one taller than a page: both ways of going on.
    p.PageCoverInfo = paragraphs.join("\r\n") + "\r\n" + long_.join(' ');
    WriteText("#{B1}.txt", paragraphs.join("\r\n").toUtf8());
    book.NewPage();
    DrawIntroductionPage(book.run.engine);
    const int introductionPages = book.Pages();
    book.NewPage();
    DrawTextFilePage(book.run.engine, "Wspomnienia", "#{B1}.txt");
    const int pages = book.Pages();
    ASSERT_GE(introductionPages, 3);
    ASSERT_GE(pages - introductionPages, 2);
    book.run.pdf().FinishDocument();
    const QString path = book.Save();
    const double W = book.run.engine.PageWidth, cm = book.run.engine.CmToPoints(1);
    for (int page = 1; page <= pages; ++page) {
        const double left = (page % 2 == 1 ? 5 : 1) * cm, right = W - (page % 2 == 1 ? 1 : 5) * cm;
        const std::vector<PdfWord> words = PageWords(path, page);
        ASSERT_FALSE(words.empty()) << "page " << page;
        for (const PdfWord& w : words) {
            EXPECT_GE(w.xMin, left - 1) << "page " << page << ": " << w.text.toStdString();
            EXPECT_LE(w.xMax, right + 1) << "page " << page << ": " << w.text.toStdString();
        }
    }
}

// ---- Extra pages ----------------------------------------------------------------------------------

TEST_F(FrontPages, TextFilePagesReadOnlyTheTxtFolder) {
    struct Case {
        QString entry;
        bool body;
    };
    BookParts book;
    WriteText("#{A1}.txt", "\xEF\xBB\xBFPierwszy akapit\r\n\r\nDrugi akapit");
    WriteText("#{A2}.txt", "Bez BOM-u");
    QFile outside(ProjectsFolder + "/#poza.txt");
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write("Poza folderem");
    outside.close();
    const Case cases[] = {{"#{A1}.txt", true}, {"#{A2}.txt", true}, {"#{brak}.txt", false}, {"#../#poza.txt", false}};
    for (const Case& c : cases) {
        QStringList lines;
        EXPECT_EQ(ReadExtraPageText(c.entry, lines), c.body) << c.entry.toStdString();
    }
    QStringList lines;
    ASSERT_TRUE(ReadExtraPageText("#{A1}.txt", lines));
    EXPECT_EQ(lines, QStringList({"Pierwszy akapit", "", "Drugi akapit"}));

    book.NewPage();
    DrawTextFilePage(book.run.engine, "Notatki rodzinne", "#{A1}.txt");
    book.NewPage();
    DrawTextFilePage(book.run.engine, "Pusta", "#../#poza.txt");
    book.NewPage();
    DrawNotesPage(book.run.engine);
    book.run.pdf().FinishDocument();
    const QString path = book.Save();
    const QStringList first = Texts(PageWords(path, 1));
    EXPECT_TRUE(first.contains("rodzinne"));
    EXPECT_TRUE(first.contains("Pierwszy"));
    EXPECT_TRUE(first.contains("Drugi"));
    const QStringList second = Texts(PageWords(path, 2));
    EXPECT_TRUE(second.contains("Pusta"));
    EXPECT_FALSE(second.contains("Poza"));
    EXPECT_TRUE(Texts(PageWords(path, 3)).contains(book.project().PageDodatkoweStronyTitle.split(' ').first()));
}

TEST(ExtraPages, PictureEntryDrawsThePicture) {
    BookParts book;
    const QString picture = book.run.home.Path() + "/obraz.png";
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(picture));
    book.NewPage();
    DrawTextFilePage(book.run.engine, "Obraz", picture);
    const QImage page = book.run.Render();
    int red = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            red += page.pixel(x, y) == qRgb(255, 0, 0);
    EXPECT_GT(red, 40 * 30 / 2);  // never enlarged
    EXPECT_LE(red, 40 * 30);
}

}  // namespace
