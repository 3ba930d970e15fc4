#include <gtest/gtest.h>

#include <QRegularExpression>

#include "BookPdfTools.h"
#include "BookTestSupport.h"

namespace {

class RichText : public ::testing::Test {
protected:
    RichText() {
        GF_WachlarzDraw::RichTextStyle& style = engine.RichText;
        style.BoldFont = engine.SelectFont("Tahoma", true, false);
        style.RegularFont = engine.SelectFont("Tahoma", false, false);
        style.ItalicFont = -1;
        style.BoldItalicFont = -1;
        style.BodySize = 10;
        style.Colour = 0;
    }
    double Width(const QString& text, bool bold = false) {
        return engine.TextWidth(bold ? engine.RichText.BoldFont : engine.RichText.RegularFont, text, 10);
    }
    // Lays the text out without drawing; the lines it collected.
    QStringList Measure(const QString& text, double width, double* height = nullptr) {
        bool broken = false, tooWide = false;
        const double h = engine.DrawRichText(false, text, false, 50, 100, 10, width, 60, broken, tooWide);
        if (height)
            *height = h;
        lastTooWide = tooWide;
        EXPECT_FALSE(broken);
        return engine.LineList;
    }

    EngineRun run;
    GF_WachlarzDraw& engine = run.engine;
    bool lastTooWide = false;
};

TEST_F(RichText, LinesOfMarkedUpTexts) {
    const double wide = 400;
    const double name = Width("Jan Kowalski");
    struct Case {
        QString text;
        double width;
        QStringList lines;
    };
    const QString nbsp(QChar(0x00A0));
    const std::vector<Case> cases = {
        {"Jan\r\n", wide, {"Jan"}},                            // a final break is ignored
        {"Jan\n\nKowalski", wide, {"Jan", "", "Kowalski"}},    // two breaks, an empty line between
        {"Jan\rKowalski", wide, {"Jan", "Kowalski"}},
        {"Ko<b>wal</b>ski", wide, {"Ko wal ski"}},             // a tag splits the word
        {"x ( Jan )", wide, {"x (Jan )"}},                     // "(" alone: no blank after it
        {"x (Jan", wide, {"x (Jan"}},                          // a word that begins with "(" is a word
        {"x [ a ] { b", wide, {"x [a ] {b"}},
        {"Jan , Kowalski .", wide, {"Jan, Kowalski."}},
        {"w" + nbsp + "Krakowie  i   Gdańsku", wide, {"w" + nbsp + "Krakowie i Gdańsku"}},
        // Punctuation never starts a line: the word goes down with it.
        {"Jan Kowalski ,", name + 0.5, {"Jan", "Kowalski,"}},
        {"Jan Kowalski .", name + 0.5, {"Jan", "Kowalski."}},
        {"Jan Kowalski ,", Width("Jan Kowalski,") + 0.5, {"Jan Kowalski,"}},
        {"Jan Kowalski x", name + 0.5, {"Jan Kowalski", "x"}},
        // "w" goes down with its word
        {"Janusz Kowalski w Krakowie", Width("Janusz Kowalski w") + 1, {"Janusz Kowalski", "w Krakowie"}},
        {"Janusz Kowalski x Krakowie", Width("Janusz Kowalski x") + 1, {"Janusz Kowalski x", "Krakowie"}},
        {"Janusz Kowalski i <b>Kraków", Width("Janusz Kowalski i") + 1, {"Janusz Kowalski", "i Kraków"}},
        // A superscript sticks to its name: both go down when they do not fit.
        {"Jan Kowalski<sup>12</sup>", name + 0.5, {"Jan", "Kowalski12"}},
        {"Jan Kowalski<sup>12</sup> , x", name + 0.5, {"Jan", "Kowalski12,", "x"}},
        {"Jan Kowalski <sup>12</sup> x", wide, {"Jan Kowalski12 x"}},
        {"<hr>Jan<hr>", wide, {"Jan"}},
        {"   ", wide, {""}},
        {"", wide, {""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Measure(c.text, c.width), c.lines) << c.text.toStdString();
}

TEST_F(RichText, ShortWords) {
    for (const char* w : {"w", "W", "a", "A", "z", "Z", "i", "{", "il", "iz"})
        EXPECT_TRUE(GF_WachlarzDraw::IsShortWord(w)) << w;
    for (const char* w : {"o", "u", "I", "ze", "(", "iii", ""})
        EXPECT_FALSE(GF_WachlarzDraw::IsShortWord(w)) << w;
}

TEST_F(RichText, AWordWiderThanTheColumnIsBrokenOnLinesOfItsOwn) {
    const QString long_ = "Brzęczyszczykiewicz";
    const double column = Width(long_) - 3;
    const auto inside = [&](const QStringList& lines) {
        for (const QString& line : lines)
            EXPECT_LE(Width(line), column + 1e-6) << line.toStdString();
    };
    QStringList lines = Measure(long_ + " x", column);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(long_.startsWith(lines[0]));
    EXPECT_EQ(lines[1], long_.mid(lines[0].size()) + " x");
    inside(lines);
    EXPECT_TRUE(lastTooWide);
    // Wider than the column less a blank, but not wider than the column.
    EXPECT_EQ(Measure(long_, Width(long_) + 0.5), QStringList({long_}));
    EXPECT_FALSE(lastTooWide);
    lines = Measure("a\n" + long_, column);
    EXPECT_EQ(lines.mid(1).join(QString()), long_);
    EXPECT_EQ(lines[0], "a");
    EXPECT_TRUE(lastTooWide);
    // A word that does not begin its line starts a new one.
    lines = Measure("Jan " + long_, column);
    EXPECT_EQ(lines[0], "Jan");
    EXPECT_EQ(lines.mid(1).join(QString()), long_);
    inside(lines);
}

// Places written with commas and no blanks, as some programs write them: a
// place wider than the column breaks after its commas, never inside a
// name of it ("London,Englan" / "d").
TEST_F(RichText, APlaceWrittenWithCommasBreaksAfterThem) {
    struct Case {
        QString place;
        QStringList parts;  // the place's lines in a column as wide as its widest part
    };
    const std::vector<Case> cases = {
        {"London,England.", {"London,", "England."}},
        {"Westminster,Abbey,London,England.", {"Westminster,Abbey,", "London,England."}},
        {"Paris,,,France.", {"Paris,,,", "France."}},
    };
    for (const Case& c : cases) {
        double column = 0;
        for (const QString& part : c.parts)
            column = std::max(column, Width(part));
        const QStringList lines = Measure("urodził się w " + c.place, column + 0.5);
        ASSERT_GE(lines.size(), c.parts.size()) << c.place.toStdString();
        EXPECT_EQ(lines.mid(lines.size() - c.parts.size()), c.parts) << lines.join(" | ").toStdString();
        EXPECT_TRUE(lastTooWide);
    }
}

// Ancestor numbers of a deep ancestry: a superscript of fifty digits after a
// name, in a column narrower than the number, wraps with the text and is
// broken inside the column; an indented list line ends at the column's
// edge too.
TEST_F(RichText, LongSuperscriptsAndIndentedLinesStayInsideTheColumn) {
    const QString number = "77371252455336267181195264773712524553362671811952";
    const QString text = "Jego rodzicami byli <b>Jan Lipski<sup>" + number + "</sup></b> , i <b>Anna Lipska<sup>" +
                         number + "1</sup></b> .\n<hr>1) <b>Jan Lipski<sup>123456789</sup></b> *1869 r. Tarnów +1929 r.";
    const double column = 160;
    const QStringList lines = Measure(text, column);
    EXPECT_TRUE(lastTooWide);
    EXPECT_EQ(lines.join(QString()).remove(' '), QString(text).remove(QRegularExpression("<[^>]*>|\\s|\\n")));
    // Drawn: every word inside the column.
    if (!PopplerAvailable())
        GTEST_SKIP() << "poppler-utils are not installed";
    run.project.Tlo.Type = 3;
    engine.StartNewPage(engine.PageHeight, 1, false, false);
    bool broken = false, tooWide = false;
    engine.DrawRichText(true, text, false, 50, 100, 10, column, 60, broken, tooWide);
    run.pdf().FinishDocument();
    const QString path = run.Save("rich.pdf");
    ASSERT_FALSE(path.isEmpty());
    const auto words = PageWords(path, 1);
    ASSERT_GT(words.size(), 10u);
    for (const PdfWord& w : words) {
        EXPECT_GE(w.xMin, 50 - 0.5) << w.text.toStdString();
        EXPECT_LE(w.xMax, 50 + column + 0.5) << w.text.toStdString();
    }
}

TEST_F(RichText, HeightIsTheLinesOfTheLastPage) {
    const double lh = engine.FontLineHeight(engine.RichText.RegularFont, 10);
    double height = 0;
    Measure("   ", 300, &height);
    EXPECT_DOUBLE_EQ(height, lh);
    Measure("a\nb\nc", 300, &height);
    EXPECT_NEAR(height, 3 * lh, 1e-9);
    Measure("a<hr>b", 300, &height);  // "<hr>" moves down a fifth of a line
    EXPECT_NEAR(height, 1.2 * lh, 1e-9);
}

TEST_F(RichText, MeasuringNeverStartsAPage) {
    engine.StartNewPage(engine.PageHeight, 1, false, false);
    const int pages = run.pdf().PageCount();
    const QString text = QString("Jan Kowalski urodził się w Krakowie. ").repeated(200);
    bool broken = true, tooWide = true;
    engine.DrawRichText(false, text, true, 0, 700, 10, 300, 60, broken, tooWide);
    EXPECT_FALSE(broken);
    EXPECT_FALSE(tooWide);
    EXPECT_EQ(run.pdf().PageCount(), pages);
    EXPECT_GT(engine.LineList.size(), 100);
    EXPECT_EQ(engine.LineList.join(' ').simplified(), text.simplified());
}

TEST_F(RichText, DrawingBreaksPagesWithHeaderAndFooter) {
    engine.SetSection(7);
    engine.StartNewPage(engine.PageHeight, 1, true, true);
    const int pages = run.pdf().PageCount();
    const double lh = engine.FontLineHeight(engine.RichText.RegularFont, 10);
    // Lines for more than two pages, whatever the face's line height.
    const int linesPerPage = int(engine.PageHeight / lh) + 1;
    const QString text =
        QString("<b>Jan Kowalski</b><sup>2</sup> urodził się w Krakowie.\n").repeated(2 * linesPerPage + 10);
    bool broken = false, tooWide = false;
    const double height = engine.DrawRichText(true, text, true, 0, 100, 10, 450, 80, broken, tooWide);
    EXPECT_TRUE(broken);
    EXPECT_FALSE(tooWide);
    EXPECT_GE(run.pdf().PageCount(), pages + 2);
    EXPECT_EQ(engine.SectionPageCounter, run.pdf().PageCount() - pages);  // a header on every page
    EXPECT_NE(engine.FooterFont, -1);
    // The last page's lines start at the new-page y.
    EXPECT_GT(height, lh);
    EXPECT_LT(80 + height, engine.PageHeight);
    const double lines = (height - lh) / lh;
    EXPECT_NEAR(lines, std::round(lines), 1e-6);
}

// A paragraph whose last line alone would go over to the next page takes
// the line before it along, also a paragraph that other lines of the text
// follow (an item of a list), and the text's last paragraph of one line
// (a list's last item) takes the line before it.
TEST_F(RichText, ALastLineNeverStandsAloneAtTheTopOfAPage) {
    if (!PopplerAvailable())
        GTEST_SKIP() << "poppler-utils are not installed";
    const double lh = engine.FontLineHeight(engine.RichText.RegularFont, 10);
    // One word a line; each line needs 10 mm below its top.
    double column = 0;
    for (const char* word : {"Alfa", "Beta", "Gamma", "Delta", "Epsilon", "Omega", "Psi"})
        column = std::max(column, Width(word) + 1);
    const struct {
        const char* text;
        int fitting;        // lines the page holds
        const char* moved;  // the first word on the next page
    } cases[] = {
        {"Alfa Beta Gamma Delta Epsilon", 4, "Delta"},
        {"Alfa Beta Gamma Delta\nOmega Psi", 3, "Gamma"},
        {"Alfa Beta Gamma\nOmega", 3, "Gamma"},
    };
    std::vector<int> pages;  // where each text starts, in the finished document
    for (const auto& c : cases) {
        engine.StartNewPage(engine.PageHeight, 1, true, true);
        pages.push_back(run.pdf().PageCount() - 1);
        const double limit =
            engine.PageHeight - engine.CmToPoints(run.project.PageMarginBottom) - engine.MmToPoints(10);
        bool broken = false, tooWide = false;
        engine.DrawRichText(true, c.text, true, 0, limit - (c.fitting - 1) * lh - 0.5, 10, column, 80, broken,
                            tooWide);
        EXPECT_TRUE(broken) << c.text;
        EXPECT_EQ(engine.LineList.size(), QString(c.text).split(QRegularExpression("[ \\n]")).size()) << c.text;
    }
    run.pdf().FinishDocument();
    const QString path = run.Save("widow.pdf");
    for (size_t i = 0; i < pages.size(); ++i) {
        EXPECT_FALSE(FindWord(PageWords(path, pages[i]), cases[i].moved)) << cases[i].text;
        EXPECT_TRUE(FindWord(PageWords(path, pages[i] + 1), cases[i].moved)) << cases[i].text;
    }
}

TEST_F(RichText, WordsStandAtTheLineTopAndSuperscriptsSitHigh) {
    if (!PopplerAvailable())
        GTEST_SKIP() << "poppler-utils are not installed";
    run.project.Tlo.Type = 3;
    engine.StartNewPage(engine.PageHeight, 1, false, false);
    bool broken = false, tooWide = false;
    engine.DrawRichText(true, "Jan <b>Kowalski</b><sup>12</sup> i Anna", false, 50, 100, 10, 400, 60, broken,
                        tooWide);
    run.pdf().FinishDocument();
    const QString path = run.Save("rich.pdf");
    ASSERT_FALSE(path.isEmpty());
    const auto words = PageWords(path, 1);
    const PdfWord* name = FindWord(words, "Kowalski12");
    const PdfWord* surname = name ? name : FindWord(words, "Kowalski");
    const PdfWord* jan = FindWord(words, "Jan");
    ASSERT_TRUE(jan && surname);
    EXPECT_NEAR(jan->xMin, 50, 1);
    if (!name) {  // the viewer keeps the superscript apart
        const PdfWord* number = FindWord(words, "12");
        ASSERT_NE(number, nullptr);
        EXPECT_NEAR(number->xMin, surname->xMax, 0.5);  // no blank before it
        EXPECT_LT(number->yMax, surname->yMax - 1);      // smaller, at the top
    }
}

TEST_F(RichText, AnItalicStyleMakesEveryRunItalic) {
    engine.RichText.ItalicFont = engine.SelectFont("Tahoma", false, true);
    engine.RichText.BoldItalicFont = engine.SelectFont("Tahoma", true, true);
    Measure("abc", 300);
    EXPECT_EQ(run.pdf().SelectedFont(), engine.RichText.ItalicFont);
    Measure("<b>abc", 300);
    EXPECT_EQ(run.pdf().SelectedFont(), engine.RichText.BoldItalicFont);
    Measure("<sup>1", 300);  // superscripts keep the bold font
    EXPECT_EQ(run.pdf().SelectedFont(), engine.RichText.BoldFont);
}

}  // namespace
