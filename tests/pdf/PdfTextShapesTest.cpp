#include <gtest/gtest.h>

#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "PdfTestTools.h"
#include "pdf/PdfFontTable.h"
#include "pdf/PdfLibrary.h"
#include "pdf/PdfTextShapes.h"

namespace {

struct Word {
    QString text;
    double xMin, yMin, xMax, yMax;
};

// The words pdftotext finds on each page, with their boxes.
std::vector<std::vector<Word>> WordsByPage(const QString& pdfPath) {
    const QString html = RunTool("pdftotext", {"-bbox", pdfPath, "-"});
    std::vector<std::vector<Word>> pages;
    const QRegularExpression page(
        "<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
        "yMax=\"([\\d.]+)\">([^<]*)</word>");
    for (auto it = page.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith("<page")) {
            pages.emplace_back();
            continue;
        }
        pages.back().push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                                m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return pages;
}

// Texts drawn from their kept glyphs (each twice: shaped, then kept), and
// held to go out together, stand where the painter's own text drawing puts
// them: the same words, within the 64th of a point positions are written
// in. Short and long texts, kerned pairs, right-to-left letters, letters of
// a fallback font, spaces at the ends, and the same text in several fonts
// and sizes.
TEST(PdfTextShapes, KeptTextsStandWhereThePainterDrawsThem) {
    SKIP_WITHOUT_TOOL("pdftotext");
    // The long text stands between short ones, and the fonts follow one
    // another: glyphs of several fonts and sizes are held together.
    const QStringList texts = {
        QStringLiteral("AVAWAY To 1.2.3"),
        QStringLiteral("Łódź, Żółć"),
        QString(PdfTextShapes::kLongestKept + 1, QLatin1Char('W')),
        QStringLiteral("16.1 "),
        QStringLiteral(" אברהם בן 12"),
        QString(PdfTextShapes::kLongestKept, QLatin1Char('W')),
        QStringLiteral("Jan 李 Kowalski"),
    };
    const float sizes[] = {4.8f, 7.77f, 11.3f, 22.5f};
    const struct {
        int id;
        QString family;
        bool kerning;
    } fonts[] = {{1, "DejaVu Sans", true}, {2, "DejaVu Serif", false}, {3, "DejaVu Sans", false}};
    PdfFontTable table;
    for (const auto& font : fonts)
        ASSERT_EQ(table.Add(font.family), font.id);

    QTemporaryDir dir;
    const QString path = dir.filePath("shapes.pdf");
    {
        QPdfWriter writer(path);
        writer.setResolution(72);
        writer.setPageSize(QPageSize(QSizeF(600, 1400), QPageSize::Point));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        PdfTextShapes shapes;
        for (int page = 0; page < 3; ++page) {
            if (page > 0) {
                shapes.Flush(painter);
                writer.newPage();
            }
            double y = 20;
            for (const auto& font : fonts) {
                painter.setFont(table.ReferenceFont(font.id, font.kerning));
                for (const QString& text : texts)
                    for (const float size : sizes) {
                        y += size * 1.4;
                        const QPointF baseline(10 + size, y);
                        if (page < 2) {
                            // The first page shapes, the second draws what the first kept.
                            shapes.Draw(painter, {baseline, text, font.id, size, qRgb(0, 0, 0), 1.0f, font.kerning},
                                        table);
                            continue;
                        }
                        const double k = size / PdfFontTable::kReferenceSize;
                        painter.save();
                        painter.setWorldTransform(QTransform(k, 0, 0, k, baseline.x(), baseline.y()), true);
                        painter.drawText(QPointF(0, 0), text);
                        painter.restore();
                    }
            }
        }
    }
    const auto pages = WordsByPage(path);
    ASSERT_EQ(pages.size(), 3u);
    ASSERT_GT(pages[2].size(), size_t(texts.size()));
    for (int page = 0; page < 2; ++page) {
        ASSERT_EQ(pages[size_t(page)].size(), pages[2].size()) << page;
        for (size_t w = 0; w < pages[2].size(); ++w) {
            const Word& kept = pages[size_t(page)][w];
            const Word& drawn = pages[2][w];
            EXPECT_EQ(kept.text, drawn.text) << page << " " << w;
            for (const auto& [a, b] : {std::pair{kept.xMin, drawn.xMin}, std::pair{kept.xMax, drawn.xMax},
                                       std::pair{kept.yMin, drawn.yMin}, std::pair{kept.yMax, drawn.yMax}})
                EXPECT_NEAR(a, b, 0.02) << drawn.text.toStdString() << " on page " << page;
        }
    }
}

// The text layer of a written page says what was typed. A letter and its
// mark (composed, or decomposed with the mark from another font: Open Sans
// has no combining diaeresis) are read together, before the comma that
// follows; a line or paragraph separator in a short text is drawn as the
// painter draws it, the text after it on the same line. Each text is drawn
// twice (shaped, then kept), the name also with its comma drawn after it.
TEST(PdfTextShapes, WrittenTextsReadAsTyped) {
    SKIP_WITHOUT_TOOL("pdftotext");
    const QString decomposed = QStringLiteral("Bronte\u0308");
    const struct {
        const char* font;
        QString text, read;
    } cases[] = {
        {"Open Sans", decomposed + ",", QStringLiteral("Brontë,")},
        {"Open Sans", QStringLiteral("Brontë,"), QStringLiteral("Brontë,")},
        {"Liberation Sans", decomposed + ",", QStringLiteral("Brontë,")},
        {"Open Sans", QStringLiteral("Jan 李 Brontë,"), QStringLiteral("Jan 李 Brontë,")},
        {"Open Sans", QStringLiteral("Anna\u2028Maria"), QStringLiteral("AnnaMaria")},
        {"Liberation Sans", QStringLiteral("Lwów\u2028Zamarstynów"), QStringLiteral("LwówZamarstynów")},
        {"Open Sans", QStringLiteral("Anna\u2029Maria"), QStringLiteral("AnnaMaria")},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("typed.pdf");
    PdfLibrary pdf;
    pdf.SetPageSize(300, 100);
    for (const auto& c : cases) {
        if (&c != cases)
            pdf.AppendPage();
        pdf.AddFont(c.font);
        pdf.SetTextSize(10);
        pdf.DrawText(10, 20, c.text);
        pdf.DrawText(10, 40, c.text);
        const QString name = c.text.chopped(1);
        pdf.DrawText(10, 60, name);
        pdf.DrawText(10 + pdf.TextWidth(name), 60, c.text.right(1));
    }
    ASSERT_TRUE(pdf.SaveToFile(path));
    const QStringList pages = RunTool("pdftotext", {"-raw", "-enc", "UTF-8", path, "-"}).split('\f');
    ASSERT_GE(pages.size(), std::size(cases));
    for (size_t page = 0; page < std::size(cases); ++page) {
        SCOPED_TRACE(cases[page].text.toStdString());
        const QString read = pages[qsizetype(page)].normalized(QString::NormalizationForm_C).trimmed();
        EXPECT_EQ(read.toStdString(), QStringList(3, cases[page].read).join('\n').toStdString());
    }
}

}  // namespace
