// A date stays together on its line in every section: the mark ("*", "+")
// held to its date, and the words of each end of the date joined, as the
// lists write a date; a column too narrow even at the smallest size breaks
// such a phrase between its words rather than cutting it.
#include <gtest/gtest.h>

#include "BookSectionsTestSupport.h"
#include "ProseTestSupport.h"
#include "book/BookSentences.h"

namespace {

// A family of a father, a mother and a child, each with a qualified date
// or a range; the texts of the book are prepared as an ancestors book's.
class DateLines : public ::testing::Test {
protected:
    void SetUp() override {
        child = book.Person("Jan", "Nowak", 1);
        father = book.Person("Piotr", "Nowak", 1);
        mother = book.Person("Anna", "Lis", 0);
        family = book.Family(father, mother, {child});
        book.Model(child).DataUr.ParseText("od 30 JAN 1727 do 1730");
        book.Model(child).DataZg.ParseText("przed 23 JUL 1930");
        book.Model(child).Zmarla = 1;
        book.Model(father).DataZg.ParseText("od 1899 do 1905");
        book.Model(father).Zmarla = 1;
        ASSERT_EQ(book.Build(child), 1);
    }
    const VK_Osoba& entry(int id) { return *book.tree().FindPersonById(id); }

    BookSectionsRun book;
    int child = -1, father = -1, mother = -1, family = -1;
};

}  // namespace

TEST_F(DateLines, EverySectionHoldsTheMarkToItsDateAndTheDateWhole) {
    BookSentences sentences(book.run.engine);
    const QString children = sentences.ChildrenList(book.FamilyRecord(family), true);
    const QString birthIndex = BookIndexBirthText(entry(child), "*");
    const QString deathIndex = BookIndexDeathText(entry(child), "+");
    const struct {
        const char* section;
        QString text;
        const char* phrase;
    } cases[] = {
        {"schema box", entry(child).SchemaText, "*od␣30-sty-1727␣r. do␣1730␣r."},
        {"schema box", entry(child).SchemaText, "+przed␣23-lip-1930␣r."},
        {"schema box", entry(father).SchemaText, "+od␣1899␣r. do␣1905␣r."},
        {"narrative child", children, "*od␣30-sty-1727␣r. do␣1730␣r."},
        {"narrative child", children, "+przed␣23-lip-1930␣r."},
        {"person list", PersonListRowText(entry(child), 2, "*", "+", false), "*␣od␣30-sty-1727␣r. do␣1730␣r."},
        {"person list", PersonListRowText(entry(child), 3, "*", "+", false), "+␣przed␣23-lip-1930␣r."},
        {"index", birthIndex, "*␣od␣30-sty-1727␣r. do␣1730␣r."},
        {"index", deathIndex, "+␣przed␣23-lip-1930␣r."},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(c.text.contains(Nb(c.phrase)))
            << c.section << ": " << QString(c.text).replace(NB, "␣").toStdString();
}

// A phrase wider than its box even at the smallest size breaks between its
// words, each word whole; no line is cut with "…".
TEST(DateLinesInBoxes, APhraseTooWideAtTheSmallestSizeBreaksBetweenItsWords) {
    BookSectionsRun book;
    GF_WachlarzDraw& e = book.run.engine;
    e.SelectFont(QStringLiteral("Arial"), false, false);
    const QString phrase = Nb("*od␣30-sty-1727␣r. do␣1730␣r.");
    e.Pdf->SetTextSize(GF_WachlarzDraw::kSmallestFittedSize);
    const double width = e.Pdf->TextWidth(Nb("*od␣30-sty-1727")) + 1;
    const struct {
        const char* box;
        double height;
    } cases[] = {{"of any height", std::numeric_limits<double>::infinity()}, {"of five lines", 200}};
    for (const auto& c : cases) {
        const GF_WachlarzDraw::BoxText fitted = e.FitTextInBox(phrase, 8, width, c.height);
        const QString lines = fitted.Joined();
        EXPECT_FALSE(lines.contains(QChar(0x2026))) << c.box << ": " << lines.toStdString();
        EXPECT_EQ(QString(lines).replace(NB, " ").simplified().toStdString(),
                  QString(phrase).replace(NB, " ").toStdString())
            << c.box;
        EXPECT_GT(fitted.Lines.size(), 1u) << c.box;
    }
}

// Only the joined phrase that the box cannot hold is broken: another one of
// the same text, which fits, stays whole on its line, also when the word
// too wide is a plain one.
TEST(DateLinesInBoxes, APhraseThatFitsStaysWholeBesideOneTooWide) {
    BookSectionsRun book;
    GF_WachlarzDraw& e = book.run.engine;
    e.SelectFont(QStringLiteral("Arial"), false, false);
    e.Pdf->SetTextSize(GF_WachlarzDraw::kSmallestFittedSize);
    const QString whole = Nb("+␣przed␣1930␣r.");
    const double width = e.Pdf->TextWidth(whole) + 1;
    const struct {
        const char* what;
        const char* text;
    } cases[] = {
        {"a plain word too wide", "Llanfairpwllgwyngyllgogerychwyrndrobwllllantysiliogogogoch +␣przed␣1930␣r."},
        {"a joined phrase too wide", "*od␣30-sty-1727␣r. do␣1730␣r. +␣przed␣1930␣r."},
    };
    for (const auto& c : cases) {
        const GF_WachlarzDraw::BoxText fitted =
            e.FitTextInBox(Nb(c.text), 8, width, std::numeric_limits<double>::infinity());
        bool kept = false;
        for (const PdfTextLine& line : fitted.Lines)
            kept = kept || line.text.contains(whole);
        EXPECT_TRUE(kept) << c.what << ": " << QString(fitted.Joined()).replace(NB, "␣").toStdString();
    }
}
