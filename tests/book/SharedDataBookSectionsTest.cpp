/*
 * Builds whole books from one shared GEDCOM file and checks what the drawing recorded against
 * itself: index references against the schema pages that drew each number, and the descendants
 * list against the tree it was drawn from. The fixture skips when the file is absent and turns an
 * xref into a person ID. Each test makes its run, asks for the ID, calls Build with it, draws the
 * section under test and calls Index last.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QSet>

#include "BookSectionsTestSupport.h"

namespace {

class TudorBook : public ::testing::Test {
protected:
    // Skipping in SetUp keeps the test bodies from running, so missing data shows as a skip and
    // not as a failure.
    void SetUp() override {
        file = SharedDataPath("gedcom/EnglishTudorRoyalFamily.ged");
        if (!SharedDataAvailable() || !QFileInfo::exists(file))
            GTEST_SKIP() << "shared GEDCOM data not available";
    }
    // Opens the file into the shared model on each call; -1 stands both for a file that does not
    // open and for an xref that is not found.
    int idOf(const QString& xref) {
        VK_Baza& model = GenealogyModel();
        if (!model.Open(file, false, QString()))
            return -1;
        const VK_Osoba* person = model.FindPerson(-1, xref);
        return person ? person->ID : -1;
    }
    QString file;
};

// The page numbers of "str. 4, 5".
std::vector<int> referencedPages(const QString& references) {
    std::vector<int> pages;
    // Drops the text up to its first blank, so "str. 4, 5" gives 4 and 5. Without a blank indexOf
    // returns -1 and the whole text is kept; an empty text gives no pages.
    const QString list = references.mid(references.indexOf(' ') + 1);
    for (const QString& page : list.split(QStringLiteral(", "), Qt::SkipEmptyParts))
        pages.push_back(page.toInt());
    return pages;
}

}  // namespace

// The probants with the deepest ancestries of the file (ten generations,
// first cousins among the ancestors).
TEST_F(TudorBook, EveryIndexReferenceNamesASchemaPageThatDrawsTheNumber) {
    // Summed over all the books, so the last check needs a repeat box in at least one of them, not
    // in each.
    int repeats = 0;
    for (const QString& xref : {QStringLiteral("@I257@"), QStringLiteral("@I227@"), QStringLiteral("@I192@"), QStringLiteral("@I191@"), QStringLiteral("@I159@")}) {
        BookSectionsRun book;
        const int probant = idOf(xref);
        ASSERT_NE(probant, -1) << xref.toStdString();
        ASSERT_EQ(book.Build(probant, file), 1);
        // An offset other than 0 makes printed page numbers differ from page indices, so a
        // reference that left it out would not match.
        book.run.engine.PageNumberOffset = 7;
        book.SchemaPages();
        book.Index();
        const int offset = book.run.engine.PageNumberOffset;

        // Full boxes drawn, per schema page: page number -> numbers.
        QHash<int, QSet<QString>> drawn;
        for (const BookTrace::SchemaPage& page : book.trace.SchemaPages)
            for (const BookTrace::SchemaBox& box : page.Boxes) {
                // With the offset 7, PageIndex 0 is the printed page 8.
                if (box.Drawn && !box.Repeat)
                    drawn[offset + page.PageIndex + 1].insert(box.Number);
                repeats += box.Repeat;
            }
        QSet<int> indexed;
        for (const BookTrace::IndexRow& row : book.trace.IndexRows) {
            // Keeps what follows the first full stop, as "2.14" gives "14"; a number without one
            // stays whole.
            const QString number = row.Number.mid(row.Number.indexOf('.') + 1);
            const std::vector<int> pages = referencedPages(row.References);
            EXPECT_FALSE(pages.empty()) << xref.toStdString() << " " << row.Name.toStdString();
            // value() returns an empty set for a page not in the hash, so a wrong page fails here
            // and adds no key to drawn.
            for (int page : pages)
                EXPECT_TRUE(drawn.value(page).contains(number))
                    << xref.toStdString() << ": " << number.toStdString() << " not on page " << page;
            // And every page that draws the number is named.
            for (auto it = drawn.cbegin(); it != drawn.cend(); ++it)
                if (it.value().contains(number)) {
                    EXPECT_NE(std::find(pages.begin(), pages.end(), it.key()), pages.end())
                        << xref.toStdString() << ": " << number.toStdString() << " drawn on " << it.key();
                }
        }
        // Each person once (and once more under a different maiden name);
        // repeat markers never.
        QHash<int, int> entries;
        for (const KR_IndeksItem& item : Indeks().Grupy)
            for (const KR_IndeksPozycja& entry : item.Wpisy) {
                EXPECT_NE(entry.OsobaID, -1);
                ++entries[entry.OsobaID];
            }
        for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
            const VK_Osoba* person = GenealogyModel().FindPerson(it.key());
            // Asserted, not expected, because the pointer is dereferenced on the next line.
            ASSERT_TRUE(person);
            EXPECT_EQ(it.value(), person->MaidenDiffers() ? 2 : 1) << person->FormatName(4).toStdString();
        }
    }
    EXPECT_GT(repeats, 0);  // the collapse is drawn as small boxes
}

TEST_F(TudorBook, DescendantsListOfHenryTudorOverItsPages) {
    BookSectionsRun book("QJ");
    const int probant = idOf("@I1@");
    ASSERT_NE(probant, -1);
    ASSERT_EQ(book.Build(probant, file), 1);
    book.DescendantsList();
    book.Index();
    // Every descendant entry once, in book order, each below the one before
    // on its page.
    int listed = 0;
    // The expected count comes from the tree, not from a fixed number: one recorded entry for each
    // person not flagged KopiaMalzonka.
    for (const VK_Osoba& person : book.tree().Osoby)
        listed += !person.KopiaMalzonka;
    ASSERT_EQ(int(book.trace.DescendantEntries.size()), listed);
    for (size_t i = 1; i < book.trace.DescendantEntries.size(); ++i) {
        const BookTrace::DescendantEntry& a = book.trace.DescendantEntries[i - 1];
        const BookTrace::DescendantEntry& b = book.trace.DescendantEntries[i];
        // Y starts again on each page, so a smaller Y passes only with a larger LibraryPage. Equal
        // Y on one page fails, as two entries would stand on the same line.
        EXPECT_TRUE(b.LibraryPage > a.LibraryPage || (b.LibraryPage == a.LibraryPage && b.Y > a.Y));
    }
    EXPECT_FALSE(book.trace.IndexRows.empty());
}
