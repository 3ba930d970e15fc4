// The page rule: a page too small for a book is refused, naming a page at
// which the same book is made.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <utility>

#include "BookPartsTestSupport.h"
#include "BookPdfTools.h"
#include "BookSectionsTestSupport.h"
#include "DeepestAncestry.h"
#include "book/BookBuilder.h"
#include "book/PageRoom.h"
#include "tools/RoyalPedigree.h"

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

namespace {

// The ancestors books the one-way rule is tried on: pedigrees shaped like a
// royal house's (3,000 persons, at most 16 in a generation) of 70 and 100
// generations, whose numbers of 22 and 31 digits need the person list's
// room, and the deepest ancestry of every shared file.
struct DeepBook {
    QString name, file, xref;
};
std::vector<DeepBook> deepBooks(const QString& folder) {
    std::vector<DeepBook> books;
    for (int generations : {70, 100}) {
        const QString file = folder + QStringLiteral("/royal%1.ged").arg(generations);
        QFile out(file);
        if (out.open(QIODevice::WriteOnly))
            out.write(RoyalPedigree::Generate(3000, 16, generations));
        books.push_back({QStringLiteral("royal %1").arg(generations), file, QStringLiteral("@I1@")});
    }
    if (SharedDataAvailable()) {
        QStringList shared;
        for (QDirIterator it(SharedDataPath("gedcom"), {"*.ged"}, QDir::Files, QDirIterator::Subdirectories);
             it.hasNext();)
            shared << it.next();
        shared.sort();
        for (const QString& file : shared) {
            VK_Baza model;
            if (!model.Open(file, false, QString()))
                continue;
            if (const VK_Osoba* deepest = DeepestAncestry(model))
                books.push_back({QFileInfo(file).fileName(), file, deepest->GedcomId});
        }
    }
    return books;
}

// The book of `book` at the defaults (A4, every section), its persons built.
void buildDeepBook(BookParts& parts, const DeepBook& book) {
    ASSERT_TRUE(GenealogyModel().Open(book.file, false, QString())) << book.file.toStdString();
    const VK_Osoba* probant = GenealogyModel().FindPerson(-1, book.xref);
    ASSERT_TRUE(probant) << book.xref.toStdString();
    ASSERT_EQ(parts.Build(probant->ID, book.file), 1);
}

}  // namespace

// Whatever page makes a book, every page at least as wide and as tall makes
// it too, at the same margins: over a grid of pages from 10 × 13 to 21 ×
// 30 cm, the pages that make each deep ancestors book are closed upward
// (the person list's entries grow with the page; their numbers' room has
// to grow alike). The pages the grid spans make some of these books and
// refuse others, so that the edge lies inside it.
TEST(PageRule, APageAtLeastAsLargeAsOneThatMakesTheBookMakesItToo) {
    TempHome home;
    GlobalGedcomReader().PokazBledy = false;
    int refused = 0, made = 0;
    for (const DeepBook& book : deepBooks(home.Path())) {
        SCOPED_TRACE(book.name.toStdString());
        BookParts parts;
        ASSERT_NO_FATAL_FAILURE(buildDeepBook(parts, book));
        BookPageRule rule(parts.project());
        constexpr int kWidths = 12, kHeights = 18;  // 10 .. 21 and 13 .. 30 cm
        bool grid[kWidths][kHeights];
        for (int i = 0; i < kWidths; ++i)
            for (int j = 0; j < kHeights; ++j) {
                grid[i][j] = rule.Made(10.0 + i, 13.0 + j);
                (grid[i][j] ? made : refused) += 1;
            }
        for (int i = 0; i < kWidths; ++i)
            for (int j = 0; j < kHeights; ++j) {
                if (!grid[i][j])
                    continue;
                EXPECT_TRUE(i + 1 == kWidths || grid[i + 1][j])
                    << "made on " << 10 + i << " × " << 13 + j << ", refused on " << 11 + i << " × " << 13 + j;
                EXPECT_TRUE(j + 1 == kHeights || grid[i][j + 1])
                    << "made on " << 10 + i << " × " << 13 + j << ", refused on " << 10 + i << " × " << 14 + j;
            }
    }
    GlobalGedcomReader().PokazBledy = true;
    EXPECT_GT(made, 0);
    EXPECT_GT(refused, 0);
}

// Books on pages near the edge of those that make them, among them pages a
// larger one of which was refused: the 70-generation pedigree's book at 12
// × 23 and 16 × 18 cm, and on the lowest page of width 12 cm; each made
// with no word over another in its schema and its person list (parts whose
// room depends on both sides of the page).
TEST(PageRule, BooksAtTheEdgeOfThePagesThatMakeThemHaveNoWordOverAnother) {
    if (!PopplerAvailable())
        GTEST_SKIP() << "poppler-utils are not installed";
    TempHome home;
    const DeepBook book = deepBooks(home.Path()).front();
    BookParts parts;
    ASSERT_NO_FATAL_FAILURE(buildDeepBook(parts, book));
    GF_WachlarzProjekt& p = parts.project();
    p.ShowPageSchematNarracyjny = p.ShowPageStatystyka = p.ShowPageIndeks = false;
    p.Szerokosc = 12;
    p.Wysokosc = 13;
    const QString refusal = BookPageRoomProblem(p);
    double lowestWidth = 0, lowestHeight = 0;
    ASSERT_TRUE(PageAfterWords(refusal, "Przy tej szerokości wystarczy strona", lowestWidth, lowestHeight))
        << refusal.toStdString();
    for (const auto& [width, height] : {std::pair{12.0, 23.0}, std::pair{16.0, 18.0}, std::pair{12.0, lowestHeight}}) {
        SCOPED_TRACE(QString("%1 × %2").arg(width).arg(height).toStdString());
        p.Szerokosc = width;
        p.Wysokosc = height;
        BookBuildReport report;
        const QString path = home.Path() + "/ksiega.pdf";
        ASSERT_TRUE(BuildBook(parts.run.engine, p, path, &report)) << report.Error.toStdString();
        const std::vector<PdfPageWords> pages = DocumentWords(path);
        const double cm = 72 / 2.54;
        const double left = p.PageMarginLeft * cm, right = (width - p.PageMarginRight) * cm;
        int checked = 0;
        for (const BookBuildReport::Section& s : report.Sections) {
            if (s.Name != "schema" && s.Name != "list")
                continue;
            for (int page = s.FirstPage; page < s.FirstPage + s.PageCount; ++page, ++checked)
                EXPECT_EQ(OverlappingWords(pages[size_t(page - 1)].words, left, right), QStringList())
                    << s.Name.toStdString() << " page " << page;
        }
        EXPECT_GT(checked, 100);
    }
}

// A refusal's advice follows the one-way rule, on every page of a grid that
// the 70-generation pedigree's book is refused on: at the width asked, a
// taller page; at the height asked, a wider one; the smallest page is
// larger on one side at least than the page refused, is made, and has the
// least area of the pages that make the book (none of the grid less).
TEST(PageRule, ARefusalNamesNoPageTheRuleContradicts) {
    TempHome home;
    const DeepBook book = deepBooks(home.Path()).front();
    BookParts parts;
    ASSERT_NO_FATAL_FAILURE(buildDeepBook(parts, book));
    GF_WachlarzProjekt& p = parts.project();
    BookPageRule rule(p);
    double leastMadeArea = 1e9;
    std::vector<std::pair<double, double>> refusedPages;
    for (double w = 10; w <= 21; w += 1)
        for (double h = 13; h <= 30; h += 1.5) {
            if (rule.Made(w, h))
                leastMadeArea = std::min(leastMadeArea, w * h);
            else
                refusedPages.emplace_back(w, h);
        }
    ASSERT_GE(refusedPages.size(), 4u);
    // Some of them, from the narrowest to the widest.
    for (size_t i = 0; i < refusedPages.size(); i += refusedPages.size() / 4) {
        const auto [w, h] = refusedPages[i];
        SCOPED_TRACE(QString("%1 × %2").arg(w).arg(h).toStdString());
        p.Szerokosc = w;
        p.Wysokosc = h;
        const QString refusal = BookPageRoomProblem(p);
        ASSERT_FALSE(refusal.isEmpty());
        double width = 0, height = 0;
        if (PageAfterWords(refusal, "Przy tej szerokości wystarczy strona", width, height)) {
            EXPECT_EQ(width, w);
            EXPECT_GT(height, h) << refusal.toStdString();
            EXPECT_TRUE(rule.Made(width, height));
        }
        if (PageAfterWords(refusal, "Przy tej wysokości wystarczy strona", width, height)) {
            EXPECT_EQ(height, h);
            EXPECT_GT(width, w) << refusal.toStdString();
            EXPECT_TRUE(rule.Made(width, height));
        }
        ASSERT_TRUE(PageNamedByRefusal(refusal, width, height)) << refusal.toStdString();
        EXPECT_TRUE(width > w || height > h) << refusal.toStdString();
        EXPECT_TRUE(rule.Made(width, height));
        EXPECT_LE(width * height, leastMadeArea + 1e-9) << refusal.toStdString();
    }
}

// The parts that find no room are listed as the language lists them, in
// the order the book shows them: the 70-generation pedigree's book on A6
// has neither room for its schema's boxes nor for its person list.
TEST(PageRule, ARefusalListsThePartsInTheBooksOrder) {
    TempHome home;
    BookParts parts;
    ASSERT_NO_FATAL_FAILURE(buildDeepBook(parts, deepBooks(home.Path()).front()));
    GF_WachlarzProjekt& p = parts.project();
    p.Szerokosc = 10.5;
    p.Wysokosc = 14.8;
    const QString refusal = BookPageRoomProblem(p);
    EXPECT_TRUE(refusal.contains("Brakuje miejsca na pola schematu i wykaz osób:")) << refusal.toStdString();
}
