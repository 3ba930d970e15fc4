// The page rule: a page too small for a book is refused, naming a page at
// which the same book is made.
#include <gtest/gtest.h>

#include <QLocale>
#include <QRegularExpression>
#include <utility>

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
        // The smallest page at the hundredth of a centimetre it is named to.
        for (const auto& [w, h] : {std::pair{width - 0.01, height}, std::pair{width, height - 0.01}}) {
            p.Szerokosc = w;
            p.Wysokosc = h;
            EXPECT_FALSE(BookPageRoomProblem(p).isEmpty()) << w << " × " << h << " is made too";
        }
        p.Szerokosc = width;
        p.Wysokosc = height;
        EXPECT_EQ(BookPageRoomProblem(p), QString()) << width << " × " << height;
        BookBuildReport report;
        EXPECT_TRUE(BuildBook(book.run.engine, p, book.run.home.Path() + "/ksiega.pdf", &report))
            << width << " × " << height << ": " << report.Error.toStdString();
        EXPECT_GT(report.PageCount, 0);
    }
}

// A refusal says what to change: the part that finds no room, which side
// of the page is short, the nearest page of the width asked for when a
// taller one makes the book (and of the height, when a wider one does),
// smaller margins when all four at 1 cm make the book on the page asked
// for, and the smallest page. Each page it names makes the book.
TEST(PageRule, ARefusalSaysWhatDoesNotFitAndWhatToChange) {
    struct Case {
        const char* what;
        double width, height;
        const char *part, *side;
        bool sameWidth, sameHeight, margins;
    };
    const Case cases[] = {
        // Only the person list, whose rows need a taller page.
        {"low page", 10.5, 9.0, "Brakuje miejsca na wykaz osób", "strona jest za niska.", true, false, false},
        // The schema's columns need a wider page at any height.
        {"narrow page", 7.0, 29.7, "pola schematu", "strona jest za wąska.", false, true, false},
        // A6: the schema's boxes hold a date whole between margins of 1 cm.
        {"A6", 10.5, 14.8, "pola schematu", "strona jest za wąska.", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BookSectionsRun book;
        GF_WachlarzProjekt& p = book.run.project;
        const int probant = book.Person("Jan", "Nowak", 1);
        book.Family(book.Person("Adam", "Nowak", 1), book.Person("Ewa", "Nowak", 0), {probant});
        ASSERT_EQ(book.Build(probant), 1);
        if (QString(c.what) == "low page") {
            p.ShowPageStronaGlowna = p.ShowPageWprowadzenie = p.ShowPageSchematGraficzny = false;
            p.ShowPageSchematNarracyjny = p.ShowPageStatystyka = p.ShowPageIndeks = p.ShowPageDodatkoweStrony = false;
        }
        p.Szerokosc = c.width;
        p.Wysokosc = c.height;
        const QString refusal = BookPageRoomProblem(p);
        ASSERT_TRUE(refusal.startsWith("Strona jest za mała dla księgi")) << refusal.toStdString();
        EXPECT_TRUE(refusal.contains(c.part)) << refusal.toStdString();
        EXPECT_TRUE(refusal.contains(c.side)) << refusal.toStdString();
        EXPECT_EQ(refusal.contains("gdy wszystkie marginesy będą mieć najwyżej"), c.margins) << refusal.toStdString();
        std::vector<std::pair<double, double>> named;
        double width = 0, height = 0;
        EXPECT_EQ(PageAfterWords(refusal, "Przy tej szerokości wystarczy strona", width, height), c.sameWidth)
            << refusal.toStdString();
        if (c.sameWidth) {
            EXPECT_EQ(width, c.width);
            EXPECT_GT(height, c.height);
            named.emplace_back(width, height);
        }
        EXPECT_EQ(PageAfterWords(refusal, "Przy tej wysokości wystarczy strona", width, height), c.sameHeight)
            << refusal.toStdString();
        if (c.sameHeight) {
            EXPECT_GT(width, c.width);
            EXPECT_EQ(height, c.height);
            named.emplace_back(width, height);
        }
        ASSERT_TRUE(PageNamedByRefusal(refusal, width, height)) << refusal.toStdString();
        named.emplace_back(width, height);
        for (const auto& [w, h] : named) {
            p.Szerokosc = w;
            p.Wysokosc = h;
            EXPECT_EQ(BookPageRoomProblem(p), QString()) << w << " × " << h;
        }
        if (c.margins) {
            p.Szerokosc = c.width;
            p.Wysokosc = c.height;
            p.PageMarginLeft = p.PageMarginRight = p.PageMarginTop = p.PageMarginBottom = 1;
            EXPECT_EQ(BookPageRoomProblem(p), QString());
        }
    }
}
