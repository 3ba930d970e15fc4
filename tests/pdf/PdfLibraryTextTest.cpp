#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

#include "PdfTestTools.h"
#include "pdf/PdfLibrary.h"

namespace {

const QString kLongText = QStringLiteral(
    "Jan Kowalski urodził się w Łodzi w roku tysiąc dziewięćset dwunastym, a jego żona Zofia z domu "
    "Żółkiewska w Ślęży; mieli pięcioro dzieci, które rozjechały się po całym świecie.");

TEST(PdfLibraryText, MetricsHaveTheirSignsAndFollowTheSize) {
    PdfLibrary pdf;
    pdf.AddFont("Arial");
    pdf.SetTextSize(10);
    const double width10 = pdf.TextWidth("Łódź");
    EXPECT_GT(pdf.TextAscent(), 0);
    EXPECT_LT(pdf.TextDescent(), 0);
    EXPECT_GE(pdf.LineHeight(), pdf.TextAscent() - pdf.TextDescent());
    pdf.SetTextSize(20);
    // Advances are whole 64ths of a unit at the size drawn, hence the slack.
    EXPECT_NEAR(pdf.TextWidth("Łódź"), 2 * width10, 0.1);
}

// A caller drawing at scale k passes sizes multiplied by k and measures in
// its own units: the metrics come out as at scale 1.
TEST(PdfLibraryText, MetricsAreInUserUnitsUnderTheDrawingScale) {
    PdfLibrary plain, scaled;
    plain.AddFont("Times New Roman [Bold]");
    plain.SetTextSize(12);
    scaled.SetScale(2.5);
    scaled.AddFont("Times New Roman [Bold]");
    scaled.SetTextSize(12 * 2.5);
    EXPECT_NEAR(scaled.TextWidth(kLongText), plain.TextWidth(kLongText), plain.TextWidth(kLongText) * 0.002);
    EXPECT_NEAR(scaled.LineHeight(), plain.LineHeight(), 0.01);
    EXPECT_EQ(scaled.WrappedLineCount(150, kLongText), plain.WrappedLineCount(150, kLongText));
}

// Fonts come in whole pixel sizes only; a text of 11.3 points must still
// be measured and written at 11.3, not at 11 (nor 4.8 at 5): the chart
// draws at any scale and the sizes it passes are rarely whole.
TEST(PdfLibraryText, FractionalSizesAreMeasuredAndWrittenAsGiven) {
    SKIP_WITHOUT_TOOL("pdftotext");
    QTemporaryDir dir;
    PdfLibrary pdf;
    pdf.SetPageSize(600, 600);
    pdf.AddFont("Arial");
    const QString word = QStringLiteral("Brzęczyszczykiewicz");
    pdf.SetTextSize(10);
    const double at10 = pdf.TextWidth(word);
    const double lineAt10 = pdf.LineHeight();
    const double sizes[] = {4.8, 7.77, 11.3, 11.5, 22.5};
    QList<double> measured;
    double y = 40;
    for (double size : sizes) {
        pdf.SetTextSize(size);
        measured << pdf.TextWidth(word);
        EXPECT_NEAR(measured.back(), at10 * size / 10, 0.01) << size;
        EXPECT_NEAR(pdf.LineHeight(), lineAt10 * size / 10, 0.01) << size;
        pdf.DrawText(20, y, word);
        y += 40;
    }
    ASSERT_TRUE(pdf.SaveToFile(dir.filePath("sizes.pdf")));
    const QString bbox = RunTool("pdftotext", {"-bbox", dir.filePath("sizes.pdf"), "-"});
    const QRegularExpression re("xMin=\"([\\d.]+)\" yMin=\"[\\d.]+\" xMax=\"([\\d.]+)\"");
    QList<double> written;
    for (auto it = re.globalMatch(bbox); it.hasNext();) {
        const auto m = it.next();
        written << m.captured(2).toDouble() - m.captured(1).toDouble();
    }
    ASSERT_EQ(written.size(), measured.size()) << bbox.toStdString();
    for (qsizetype i = 0; i < written.size(); ++i)
        EXPECT_NEAR(written[i], measured[i], 0.05) << sizes[i];
}

TEST(PdfLibraryText, FontKeysChooseTheStyle) {
    PdfLibrary pdf;
    pdf.SetTextSize(12);
    const int regular = pdf.AddFont("Arial");
    const double regularWidth = pdf.TextWidth(kLongText);
    const int bold = pdf.AddFont("arial [Bold]");
    EXPECT_NE(regular, bold);
    EXPECT_GT(pdf.TextWidth(kLongText), regularWidth * 1.03);
    // Wingdings codes are measured as the symbols they show.
    pdf.AddFont("Wingdings");
    const double smiley = pdf.TextWidth("J");
    pdf.AddFont("DejaVu Sans");
    EXPECT_NEAR(smiley, pdf.TextWidth(QString::fromUtf8("☺")), 0.01);
}

TEST(PdfLibraryText, WrapTextMarksItsBreaksAndKeepsTheTextsOwn) {
    PdfLibrary pdf;
    pdf.AddFont("Arial");
    pdf.SetTextSize(10);
    const QString wrapped = pdf.WrapText(120, "|", kLongText + "\r\nkoniec");
    EXPECT_EQ(wrapped.count('|') + 2, pdf.WrappedLineCount(120, kLongText + "\r\nkoniec"));
    EXPECT_TRUE(wrapped.endsWith("\r\nkoniec"));
    for (const QString& line : wrapped.split('|'))
        EXPECT_LE(pdf.TextWidth(line.section("\r\n", 0, 0).trimmed()), 120.0);
    EXPECT_EQ(QString(wrapped).remove('|').remove(' '), QString(kLongText + "\r\nkoniec").remove(' '));
}

// A text kept to a few lines: whole when it fits them, else its first
// lines with the last cut before an ellipsis, every line inside the width.
TEST(PdfLibraryText, WrapTextToLinesCutsWhatFindsNoRoomWithAMark) {
    PdfLibrary pdf;
    pdf.AddFont("Arial");
    pdf.SetTextSize(10);
    const QString mark(QChar(0x2026));
    const int all = pdf.WrappedLineCount(120, kLongText);
    ASSERT_GE(all, 4);
    struct Case {
        int lines;
        bool cut;
    };
    for (const Case& c : {Case{all, false}, Case{all + 3, false}, Case{2, true}, Case{1, true}, Case{0, true}}) {
        const QString kept = pdf.WrapTextToLines(120, c.lines, kLongText, mark);
        const QStringList lines = kept.split('\n');
        EXPECT_EQ(lines.size(), c.cut ? std::max(1, c.lines) : all) << c.lines;
        EXPECT_EQ(kept.endsWith(mark), c.cut) << c.lines;
        for (const QString& line : lines)
            EXPECT_LE(pdf.TextWidth(line), 120.0) << line.toStdString();
        if (!c.cut)
            EXPECT_EQ(QString(kept).remove('\n').remove(' '), QString(kLongText).remove(' '));
        else
            EXPECT_FALSE(lines.back().chopped(1).endsWith(' ')) << lines.back().toStdString();
    }
    // A word longer than the width is broken between its characters.
    const QString word = pdf.WrapTextToLines(40, 2, QString("1").repeated(60), mark);
    EXPECT_EQ(word.split('\n').size(), 2);
    EXPECT_TRUE(word.endsWith(mark));
}

// A cut ends at a word or after a comma, where the mark fits beside what
// is kept, never after a letter of a word that would have fitted; only a
// line of one word too wide for the mark is cut between its characters.
TEST(PdfLibraryText, WrapTextToLinesCutsAtTheEndOfAWordOrAfterAComma) {
    PdfLibrary pdf;
    pdf.AddFont("Arial");
    pdf.SetTextSize(10);
    const QString mark(QChar(0x2026));
    // A date's "r." is joined to it by a no-break space against a line
    // break, not against a cut.
    const QString date = "+20-gru-1917\u00A0r.";
    struct Case {
        QString text, firstLine, kept;
        double slack;  // the room the first line leaves (for the date: "r" and the mark fit)
    };
    for (const Case& c : {Case{"Albany, Dougherty, Georgia, USA", "Albany, Dougherty, Georgia,", "Albany, Dougherty", 0.5},
                          Case{"Lock Haven, Pennsylvania, USA", "Lock Haven, Pennsylvania,", "Lock Haven", 0.5},
                          Case{"Paris,,,France,Europe", "Paris,,,France,", "Paris", 0.5},
                          Case{"Westminster,Abbey London", "Westminster,Abbey", "Westminster", 0.5},
                          Case{date + " Lock Haven", date, "+20-gru-1917",
                               pdf.TextWidth(date.chopped(1) + mark) - pdf.TextWidth(date) + 0.5}}) {
        // The first line just holds its words, and the rest goes to a second.
        const double width = pdf.TextWidth(c.firstLine) + c.slack;
        ASSERT_EQ(pdf.WrapText(width, "|", c.text).section('|', 0, 0).toStdString(), c.firstLine.toStdString());
        EXPECT_EQ(pdf.WrapTextToLines(width, 1, c.text, mark).toStdString(), (c.kept + mark).toStdString());
    }
    const QString word = "Llanfairpwllgwyngyllgogerychwyrndrobwll";
    const double width = pdf.TextWidth(word.left(12)) + 0.5;
    const QString cut = pdf.WrapTextToLines(width, 1, word, mark);
    EXPECT_TRUE(cut.endsWith(mark) && word.startsWith(cut.chopped(1)) && cut.size() > 4) << cut.toStdString();
    EXPECT_LE(pdf.TextWidth(cut), width);
}

TEST(PdfLibraryText, TextBoxDrawsTheLinesThatFitAndCountsThem) {
    PdfLibrary pdf;
    pdf.AddFont("Arial");
    pdf.SetTextSize(10);
    const double lh = pdf.LineHeight();
    const int all = pdf.WrappedLineCount(150, kLongText);
    ASSERT_GE(all, 4);
    struct Case {
        double height;
        int options;
        int lines;
    } cases[] = {
        {1000, 1, all},          // room for everything
        {lh * 2, 1, 2},          // exactly two lines
        {lh * 2.9, 0, 2},        // a partial line is not drawn
        {lh * 0.5, 2, 0},        // lower than one line
        {1000, 1 + 4, 1},        // no wrapping: the text has no line breaks
        {1000, 3, all},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pdf.DrawTextBox(10, 10, 150, c.height, kLongText, c.options), c.lines)
            << c.height << " / " << c.options;
}

// What the box returns is what ends up on the page: clipped lines are not
// in the document at all.
TEST(PdfLibraryText, ClippedLinesAreNotWritten) {
    SKIP_WITHOUT_TOOL("pdftotext");
    QTemporaryDir dir;
    PdfLibrary pdf;
    pdf.AddFont("Arial");
    pdf.SetTextSize(10);
    const QString wrapped = pdf.WrapText(150, "\n", kLongText);
    const QStringList lines = wrapped.split('\n');
    ASSERT_GE(lines.size(), 3);
    ASSERT_EQ(pdf.DrawTextBox(40, 40, 150, pdf.LineHeight() * 2, kLongText, 1), 2);
    ASSERT_TRUE(pdf.SaveToFile(dir.filePath("box.pdf")));
    const QString text = RunTool("pdftotext", {"-layout", dir.filePath("box.pdf"), "-"}).simplified();
    EXPECT_EQ(text, (lines[0] + " " + lines[1]).simplified());
}

// Vertical placement within the box and horizontal alignment, read back
// from the word boxes of the written PDF.
TEST(PdfLibraryText, TextBoxPlacesTheBlockByItsOptions) {
    SKIP_WITHOUT_TOOL("pdftotext");
    QTemporaryDir dir;
    PdfLibrary pdf;
    pdf.SetPageSize(600, 400);
    pdf.AddFont("Arial");
    pdf.SetTextSize(12);
    const double lh = pdf.LineHeight();
    pdf.SetTextAlign(0);
    pdf.DrawTextBox(0, 100, 200, 100, "Top", 1);
    pdf.SetTextAlign(1);
    pdf.DrawTextBox(200, 100, 200, 100, "Middle", 0);
    pdf.SetTextAlign(2);
    pdf.DrawTextBox(400, 100, 200, 100, "Bottom", 2);
    ASSERT_TRUE(pdf.SaveToFile(dir.filePath("align.pdf")));
    const QString bbox = RunTool("pdftotext", {"-bbox", dir.filePath("align.pdf"), "-"});
    auto word = [&](const QString& w) {
        const QRegularExpression re("xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">" + w + "<");
        const auto m = re.match(bbox);
        return m.hasMatch() ? QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                     QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))
                            : QRectF();
    };
    const QRectF top = word("Top"), middle = word("Middle"), bottom = word("Bottom");
    ASSERT_FALSE(top.isNull() || middle.isNull() || bottom.isNull()) << bbox.toStdString();
    // A line occupies one line height from its top; poppler's word boxes
    // span roughly the font's ascent and descent.
    EXPECT_NEAR(top.top(), 100, 3);
    EXPECT_NEAR(middle.center().y(), 150, 3);
    EXPECT_NEAR(bottom.bottom(), 200, lh * 0.4);
    EXPECT_NEAR(top.left(), 0, 1.5);
    EXPECT_NEAR(middle.center().x(), 300, 1.5);
    EXPECT_NEAR(bottom.right(), 600, 1.5);
}

}  // namespace

namespace {

// Widths of texts measured before come back the same for their font, style,
// kerning and size, and never from another font's measurement.
TEST(PdfLibraryText, RepeatedMeasurementsKeepTheirFontAndSize) {
    PdfLibrary pdf;
    const int plain = pdf.AddFont("Tahoma");
    const int bold = pdf.AddFont("Tahoma [Bold]");
    const QString word = QStringLiteral("Brzęczyszczykiewicz");
    pdf.SelectFont(plain);
    pdf.SetTextSize(10);
    const double first = pdf.TextWidth(word);
    pdf.SelectFont(bold);
    const double boldWidth = pdf.TextWidth(word);
    EXPECT_NE(boldWidth, first);
    pdf.SelectFont(plain);
    EXPECT_DOUBLE_EQ(pdf.TextWidth(word), first);
    pdf.SetTextSize(20);
    EXPECT_NEAR(pdf.TextWidth(word), 2 * first, 1e-9);
    pdf.SetTextSize(10);
    pdf.SetTextOptions(1);  // no kerning
    const double unkerned = pdf.TextWidth(QStringLiteral("AVAVAV"));
    pdf.SetTextOptions(0);
    EXPECT_NE(pdf.TextWidth(QStringLiteral("AVAVAV")), unkerned);
    pdf.SelectFont(bold);
    EXPECT_DOUBLE_EQ(pdf.TextWidth(word), boldWidth);

    // Single characters (as a word too wide for its line is measured) keep
    // their own font's width, whichever font measured them first.
    for (const QString& character : {QStringLiteral("m"), QStringLiteral("ł"), QStringLiteral("Ω")}) {
        auto widths = [&](bool boldFirst) {
            PdfLibrary other;
            const int p = other.AddFont("Tahoma"), b = other.AddFont("Tahoma [Bold]");
            other.SetTextSize(10);
            std::pair<double, double> w;
            for (const bool inBold : {boldFirst, !boldFirst}) {
                other.SelectFont(inBold ? b : p);
                (inBold ? w.second : w.first) = other.TextWidth(character);
            }
            other.SetTextSize(20);
            EXPECT_NEAR(other.TextWidth(character), 2 * (boldFirst ? w.first : w.second), 1e-9);
            return w;
        };
        const auto plainFirst = widths(false), boldFirst = widths(true);
        EXPECT_DOUBLE_EQ(plainFirst.first, boldFirst.first) << character.toStdString();
        EXPECT_DOUBLE_EQ(plainFirst.second, boldFirst.second) << character.toStdString();
        EXPECT_NE(plainFirst.first, plainFirst.second) << character.toStdString();
    }
}

}  // namespace
