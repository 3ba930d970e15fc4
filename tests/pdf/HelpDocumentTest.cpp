#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

#include "PdfTestTools.h"
#include "pdf/HelpDocument.h"

// A guide in marked text is set on A4 pages: title, subtitle, headings,
// list items and paragraphs in their order, lines wrapped to the page, a
// long guide going on over numbered pages, headings in a bold face.
TEST(HelpDocument, MarkedTextIsSetOnNumberedPages) {
    SKIP_WITHOUT_TOOL("pdftotext");
    SKIP_WITHOUT_TOOL("pdffonts");
    QString text = QStringLiteral("# Przewodnik\nKrótko o programie\n\n## Pierwsza część\n");
    for (int i = 1; i <= 40; ++i)
        text += QStringLiteral("Akapit %1 mówi o tym, jak zacząć projekt, gdzie program zapisuje pliki\n"
                               "i co zrobić, gdy czegoś brakuje w systemie.\n\n")
                    .arg(i);
    text += QStringLiteral("## Druga część\n- pierwszy punkt listy\n- drugi punkt, dłuższy, który na pewno nie "
                           "zmieści się w jednym wierszu strony A4 i musi zostać złamany na dwa wiersze\n");
    QTemporaryDir dir;
    const QString path = dir.filePath("guide.pdf");
    QString error;
    HelpLayout layout;
    ASSERT_TRUE(WriteHelpDocument(text, path, error, &layout)) << error.toStdString();
    EXPECT_GE(layout.pages, 2);
    EXPECT_EQ(layout.headings, 2);
    EXPECT_EQ(layout.items, 2);
    EXPECT_EQ(layout.paragraphs, 40);

    const QString shown = RunTool("pdftotext", {path, "-"});
    const QString flat = shown.simplified();
    // In order, each once.
    qsizetype at = 0;
    for (const QString& piece : {QStringLiteral("Przewodnik"), QStringLiteral("Krótko o programie"),
                                 QStringLiteral("Pierwsza część"), QStringLiteral("Akapit 1 mówi"),
                                 QStringLiteral("Akapit 40 mówi"), QStringLiteral("Druga część"),
                                 QStringLiteral("pierwszy punkt listy"), QStringLiteral("złamany na dwa wiersze")}) {
        const qsizetype found = flat.indexOf(piece, at);
        EXPECT_GE(found, at) << piece.toStdString();
        at = std::max(at, found);
    }
    // The joined lines of a paragraph read as one sentence.
    EXPECT_TRUE(flat.contains(QStringLiteral("zapisuje pliki i co zrobić")));
    for (int page = 1; page <= layout.pages; ++page)
        EXPECT_TRUE(shown.contains(QRegularExpression(QStringLiteral("\u2013\\s*%1\\s*\u2013").arg(page)))) << page;
    const QString fonts = RunTool("pdffonts", {path});
    EXPECT_TRUE(fonts.contains(QStringLiteral("OpenSans-Bold"))) << fonts.toStdString();
    EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationSans"))) << fonts.toStdString();
}

TEST(HelpDocument, AGuideWithoutItsTitleIsRefused) {
    QTemporaryDir dir;
    QString error;
    EXPECT_FALSE(WriteHelpDocument(QStringLiteral("## Część\nTekst"), dir.filePath("x.pdf"), error));
    EXPECT_FALSE(error.isEmpty());
}
