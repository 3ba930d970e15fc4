// A GEDCOM file whose persons have no surname between slashes (an imperial
// line, a fictional family) prints every person's name in every section of
// the book: the schema's boxes, the person list, the narrative and the
// index, and the written PDF.
#include <gtest/gtest.h>

#include "BookPdfTools.h"
#include "BookSectionsTestSupport.h"
#include "book/NarrativePages.h"

#include <QRegularExpression>

namespace {

// The ancestors of Kazuhito (1); Frodo (6) is Suizei's brother, so their
// parents Jimmu and Ahiratsu stand twice in the ancestry (4 and 12, 5 and 13).
const QStringList kNames = {"Kazuhito", "1. Suizei", "Anna Maria Kowalska", "Jimmu",
                            "Ahiratsu", "Frodo",     "Rosie Cotton"};

QString fixture() { return SourcePath("tests/data/gedcom/imiona_bez_ukosnikow.ged"); }

}  // namespace

TEST(NamesWithoutSlashes, EverySectionOfTheBookNamesThePersons) {
    BookSectionsRun book;
    ASSERT_EQ(book.Build(1, fixture()), 1);
    book.SchemaPages();
    book.PersonList();
    book.run.engine.SetSection(7);
    book.NewPage();
    const NarrativeDrawing narrative = DrawNarrative(book.run.engine);
    book.run.engine.SetSection(-1);
    book.Index();

    QStringList boxes;
    for (const BookTrace::SchemaPage& page : book.trace.SchemaPages)
        for (const BookTrace::SchemaBox& box : page.Boxes)
            if (box.Drawn && !box.Repeat)
                boxes << box.NameLines.join(' ');
    QStringList paragraphs(narrative.Texts.begin(), narrative.Texts.end());
    QStringList indexed;
    for (const BookTrace::IndexRow& row : book.trace.IndexRows)
        indexed << row.Name;
    for (qsizetype i = 0; i < kNames.size(); ++i) {
        const QString& name = kNames[i];
        EXPECT_TRUE(boxes.contains(QString::number(i + 1) + ". " + name))
            << name.toStdString() << " in " << boxes.join(" | ").toStdString();
        EXPECT_EQ(paragraphs.filter(QRegularExpression("^<b>" + QRegularExpression::escape(name) + "</b> ")).size(), 1)
            << name.toStdString();
    }
    // Without a surname a person is indexed under "?" by his given names.
    indexed.sort();
    EXPECT_EQ(indexed, QStringList({"?, 1. Suizei", "?, Ahiratsu", "?, Frodo", "?, Jimmu", "?, Kazuhito",
                                    "Cotton, Rosie", "Kowalska, Anna Maria"}));

    if (!PopplerAvailable())
        GTEST_SKIP() << "pdftotext not installed";
    book.run.pdf().FinishDocument();
    const QString path = book.run.Save(QStringLiteral("book.pdf"));
    ASSERT_FALSE(path.isEmpty());
    const QString text = RunPoppler("pdftotext", {path, "-"}).simplified();
    for (qsizetype i = 0; i < kNames.size(); ++i)  // the schema's boxes, as printed
        EXPECT_TRUE(text.contains(QString::number(i + 1) + ". " + kNames[i])) << kNames[i].toStdString();
}
