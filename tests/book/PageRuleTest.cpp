// The page rule: a page too small for a book is refused, naming a page at
// which the same book is made.
#include <gtest/gtest.h>


#include "BookSectionsTestSupport.h"
#include "book/BookBuilder.h"
#include "book/PageRoom.h"

namespace {

// A line of couples, each husband the son of the couple above: the
// ancestor numbers of generation g have about g × 0.3 digits.
int deepLine(BookSectionsRun& book, int generations) {
    const int probant = book.Person("Jan", "Lipski", 1);
    int child = probant;
    for (int g = 2; g <= generations; ++g) {
        const int husband = book.Person("Jan", "Lipski", 1);
        book.Family(husband, book.Person("Anna", "Lipska", 0), {child});
        child = husband;
    }
    return probant;
}

}  // namespace

// Books the rule refuses on A6 (at 1.25 cm side margins unless the case
// says otherwise): a descendants book whose probant's name of 500
// characters needs a taller title page on a narrower page; the ancestors
// schema's boxes at the default margins; a person list whose ancestor
// numbers (80 generations) find no room at 5 pt; a person list on a page
// too low for its rows at 5 pt. Each refusal names a page; the same book is
// made on it.
TEST(PageRule, TheBookIsMadeOnThePageARefusalNames) {
    struct Case {
        const char* what;
        const char* edition;
        double width, height, sides;
        int generations;  // of a line of ancestors; 0: a probant with parents and a child
    };
    const Case cases[] = {
        {"long name", "QJ", 10.5, 14.8, 1.25, 0},
        {"schema", "UQ", 10.5, 14.8, 0, 0},
        {"numbers", "UQ", 10.5, 14.8, 1.25, 80},
        {"low page", "UQ", 10.5, 9.0, 1.25, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BookSectionsRun book(c.edition);
        GF_WachlarzProjekt& p = book.run.project;
        int probant = -1;
        if (c.generations > 0) {
            probant = deepLine(book, c.generations);
        } else {
            probant = book.Person("Jan", "Nowak", 1);
            const int child = book.Person("Piotr", "Nowak", 1);
            book.Family(book.Person("Adam", "Nowak", 1), book.Person("Ewa", "Nowak", 0), {probant});
            book.Family(probant, book.Person("Maria", "Nowak", 0), {child});
        }
        ASSERT_EQ(book.Build(probant), 1);
        if (QString(c.what) == "long name")
            p.ProbantText = QString("Jan Nowak herbu Nałęcz, ").repeated(25).left(500);
        if (QString(c.what) == "low page") {
            // Only the person list needs more than this page.
            p.ShowPageStronaGlowna = p.ShowPageWprowadzenie = p.ShowPageSchematGraficzny = false;
            p.ShowPageSchematNarracyjny = p.ShowPageStatystyka = p.ShowPageIndeks = p.ShowPageDodatkoweStrony = false;
        }
        p.Szerokosc = c.width;
        p.Wysokosc = c.height;
        if (c.sides > 0)
            p.PageMarginLeft = p.PageMarginRight = c.sides;
        const QString refusal = BookPageRoomProblem(p);
        ASSERT_FALSE(refusal.isEmpty());
        double width = 0, height = 0;
        ASSERT_TRUE(PageNamedByRefusal(refusal, width, height)) << refusal.toStdString();
        p.Szerokosc = width;
        p.Wysokosc = height;
        EXPECT_EQ(BookPageRoomProblem(p), QString()) << width << " × " << height;
        BookBuildReport report;
        EXPECT_TRUE(BuildBook(book.run.engine, p, book.run.home.Path() + "/ksiega.pdf", &report))
            << width << " × " << height << ": " << report.Error.toStdString();
        EXPECT_GT(report.PageCount, 0);
    }
}
