// A date stays together on its line in every section: the mark ("*", "+")
// held to its date, and the words of each end of the date joined, as the
// lists write a date; a column too narrow even at the smallest size breaks
// such a phrase between its words rather than cutting it.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <map>

#include "BookSectionsTestSupport.h"
#include "ProseTestSupport.h"
#include "book/BookSentences.h"
#include "sources/PersonLifeTexts.h"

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
        const char* phrase;  // ⁀: the joint of a range's ends that a box holds whole while it can
    } cases[] = {
        {"schema box", entry(child).SchemaText, "*od␣30-sty-1727␣r.⁀do␣1730␣r."},
        {"schema box", entry(child).SchemaText, "+przed␣23-lip-1930␣r."},
        {"schema box", entry(father).SchemaText, "+od␣1899␣r.⁀do␣1905␣r."},
        {"narrative child", children, "*od␣30-sty-1727␣r. do␣1730␣r."},
        {"narrative child", children, "+przed␣23-lip-1930␣r."},
        {"person list", PersonListRowText(entry(child), 2, "*", "+", false), "*␣od␣30-sty-1727␣r. do␣1730␣r."},
        {"person list", PersonListRowText(entry(child), 3, "*", "+", false), "+␣przed␣23-lip-1930␣r."},
        {"index", birthIndex, "*␣od␣30-sty-1727␣r. do␣1730␣r."},
        {"index", deathIndex, "+␣przed␣23-lip-1930␣r."},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(c.text.contains(Nb(c.phrase).replace(QStringLiteral("⁀"), kRangeJoint)))
            << c.section << ": " << QString(c.text).replace(NB, "␣").replace(kRangeJoint, "⁀").toStdString();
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

namespace {

// Three generations whose dates the boxes of both editions hold: the
// probant's qualified years before Christ, his parents' union in a
// qualified year and his grandparents' union over a range of years.
class DatePhrasesInBoxes : public ::testing::Test {
protected:
    void Make(BookSectionsRun& book) {
        child = book.Person("Jan", "Nowak", 1);
        father = book.Person("Piotr", "Nowak", 1);
        grandfather = book.Person("Adam", "Nowak", 1);
        book.Family(father, book.Person("Anna", "Lis", 0), {child});
        book.Family(grandfather, book.Person("Ewa", "Kos", 0), {father});
        book.Model(child).DataUr.ParseText("około 709 p.n.e.");
        book.Model(child).DataZg.ParseText("około 571 p.n.e.");
        book.Model(child).Zmarla = 1;
        for (VK_Rodzina& family : GenealogyModel().Rodziny)
            family.DataSlubu.ParseText(family.Maz == father ? "około 1714" : "od 1137 do 1138");
    }
    // The text widths tried for a phrase `w5` wide at the smallest size:
    // holding it at that size only, at about 6 and at about 8 pt.
    static std::vector<double> Widths(double w5) { return {w5 + 0.5, w5 * 1.25, w5 * 1.65}; }

    int child = -1, father = -1, grandfather = -1;
};

struct PhraseCase {
    const char* phrase;  // its words joined (␣)
    const char* ends[2];  // a range's ends
};
const PhraseCase kPhrases[] = {
    {"około␣709␣r.␣p.n.e.", {}},
    {"około␣571␣r.␣p.n.e.", {}},
    {"około␣1714␣r.", {}},
    {"od␣1137␣r.␣do␣1138␣r.", {"od␣1137␣r.", "do␣1138␣r."}},
};

bool onOneLine(const QStringList& lines, const QString& phrase) {
    for (const QString& line : lines)
        if (line.contains(phrase))
            return true;
    return false;
}

}  // namespace

// A schema box of the ancestors book (its life lines in their column beside
// the marks) holds each date phrase whole on a line, coming down in size,
// wherever the smallest size holds it; a range the smallest size cannot
// hold breaks between its ends, each whole, at that size.
TEST_F(DatePhrasesInBoxes, AncestorsSchemaBoxComesDownInSizeBeforeADateBreaks) {
    BookSectionsRun book;
    Make(book);
    ASSERT_EQ(book.Build(child), 1);
    GF_WachlarzDraw& e = book.run.engine;
    book.NewPage();
    book.trace.SchemaPages.emplace_back();
    const std::map<std::string, qint64> boxOf = {{"około␣709␣r.␣p.n.e.", 1}, {"około␣571␣r.␣p.n.e.", 1},
                                                 {"około␣1714␣r.", 2}, {"od␣1137␣r.␣do␣1138␣r.", 4}};
    for (const PhraseCase& c : kPhrases) {
        const QString phrase = Nb(c.phrase);
        const double w5 = e.TextWidth(e.FrameDescriptionFont, phrase, GF_WachlarzDraw::kSmallestFittedSize);
        std::vector<double> widths = Widths(w5);
        if (c.ends[0])
            widths.push_back(w5 - 1);
        for (double width : widths) {
            const double boxWidth = width + e.MmToPoints(6);
            ASSERT_TRUE(DrawSchemaPersonBox(e, AncestorNumber(quint64(boxOf.at(c.phrase))), 50, 50, boxWidth,
                                            book.Cm(6), false, 0, boxWidth));
            const BookTrace::SchemaBox& box = book.trace.SchemaPages.back().Boxes.back();
            const QString shown = box.Lines.join(" | ").replace(NB, "␣");
            if (width >= w5) {
                EXPECT_TRUE(onOneLine(box.Lines, phrase)) << c.phrase << " in " << width << ": " << shown.toStdString();
            } else {
                EXPECT_EQ(box.TextSize, GF_WachlarzDraw::kSmallestFittedSize) << shown.toStdString();
                for (const char* end : c.ends)
                    EXPECT_TRUE(onOneLine(box.Lines, Nb(end))) << end << " in " << width << ": " << shown.toStdString();
            }
        }
    }
}

// The descendants book's entries (a life line, a union line) in columns of
// the same widths: each phrase whole on a line wherever the smallest size
// holds it.
TEST_F(DatePhrasesInBoxes, DescendantsEntriesComeDownInSizeBeforeADateBreaks) {
    BookSectionsRun book("QJ");
    Make(book);
    ASSERT_EQ(book.Build(grandfather), 1);
    GF_WachlarzDraw& e = book.run.engine;
    QStringList texts;
    for (const VK_Osoba& entry : book.tree().Osoby) {
        texts << entry.SchemaText;
        DescendantFamilyText(e, entry);
        texts << e.SchemaWorkList;
    }
    for (const PhraseCase& c : kPhrases) {
        const QString phrase = Nb(c.phrase);
        int found = 0;
        for (const QString& text : texts) {
            // The phrase with what stands joined to it here (its mark, a comma).
            QString joined;
            for (const QString& word : QString(text).replace(kRangeJoint, NB).split(QRegularExpression("[ \\r\\n]")))
                if (word.contains(phrase))
                    joined = word;
            if (joined.isEmpty())
                continue;
            ++found;
            const double w5 = e.TextWidth(e.DescendantDescriptionFont, joined, GF_WachlarzDraw::kSmallestFittedSize);
            for (double width : Widths(w5)) {
                e.Pdf->SelectFont(e.DescendantDescriptionFont);
                const GF_WachlarzDraw::BoxText fitted = e.FitTextInBox(
                    text, e.DescendantDescriptionSize, width, std::numeric_limits<double>::infinity());
                QStringList lines;
                for (const PdfTextLine& line : fitted.Lines)
                    lines << line.text;
                EXPECT_TRUE(onOneLine(lines, phrase))
                    << c.phrase << " in " << width << ": " << lines.join(" | ").replace(NB, "␣").toStdString();
            }
        }
        EXPECT_GT(found, 0) << c.phrase;
    }
}
