#include <gtest/gtest.h>

#include "BookPdfTools.h"
#include "BookSectionsTestSupport.h"
#include "book/PageRoom.h"

namespace {

const BookTrace::SchemaBox* boxOf(const BookTrace::SchemaPage& page, const QString& number) {
    for (const BookTrace::SchemaBox& box : page.Boxes)
        if (box.Number == number)
            return &box;
    return nullptr;
}

QStringList markers(const BookTrace::SchemaPage& page) {
    QStringList out;
    for (const BookTrace::SchemaMarker& m : page.Markers)
        out << (m.Onward ? ">" : "<") + m.Number + ":" + QString::number(m.Page);
    return out;
}

constexpr double kMm = 72 / 25.4;
const QString NB = QString(QChar(0x00A0));
const QString kEllipsis = QString(QChar(0x2026));

// Five generations of ancestors, every one born, dead and married on full
// dates (the widest month's too) in long places, written with blanks and
// without them, as real files write them.
void datedPedigree(BookSectionsRun& book) {
    book.FullPedigree(5);
    const QStringList places = {"Worthington, Derbyshire, England", "Christiansborg, Copenhagen, Denmark",
                                "Westminster,Abbey,London,England", "Hampton Court Palace, Middlesex"};
    for (int n = 1; n <= 31; ++n) {
        const int generation = int(std::log2(n)) + 1;
        VK_Osoba& person = book.Model(n);
        person.DataUr.First.Set(28, 3 + n % 3, 1930 - 27 * generation);
        person.MiejsceUr = places[n % 4];
        person.Zmarla = 1;
        person.DataZg.First.Set(1 + n % 28, 11, 1990 - 27 * generation);
        person.MiejsceZg = places[(n + 1) % 4];
    }
    for (VK_Rodzina& family : GenealogyModel().Rodziny) {
        family.DataSlubu.First.Set(10, 8, 1920 - 27 * int(std::log2(family.Maz)));
        family.MiejsceSlubu = places[family.Maz % 4];
    }
}

// Life lines without the marks that begin them, joined.
QString withoutMarks(const QStringList& lines) {
    static const QRegularExpression mark(QStringLiteral("^[*+\\x{221E}\\x{00F8}]"));
    QString out;
    for (QString line : lines)
        out += line.remove(mark) + QLatin1Char(' ');
    return out;
}

// What the schema pages of the book print inside its person boxes: every
// word a whole word of the boxes' texts (no date, number or name broken
// between its characters) or one cut with an ellipsis, and nothing of a
// box's life lines left out without that mark. Returns the boxes with a cut.
int expectWholeWordsAndMarkedCuts(BookSectionsRun& book, const QString& name) {
    QStringList vocabulary = {"*", "+", QString(QChar(0x221E)), QString(QChar(0x00F8))};
    for (const VK_Osoba& entry : book.tree().Osoby)
        vocabulary << WordsAndParts(entry.SchemaName) << WordsAndParts(entry.SchemaText)
                   << WordsAndParts(QString(entry.SchemaText).remove(QRegularExpression("(^|\\n)[*+]")));
    book.run.pdf().FinishDocument();
    const QString path = book.run.Save(name);
    const std::vector<PdfPageWords> pages = DocumentWords(path);
    int cut = 0;
    for (const BookTrace::SchemaPage& page : book.trace.SchemaPages) {
        const std::vector<PdfWord>& words = pages.at(size_t(page.LibraryPage - 2)).words;
        for (const BookTrace::SchemaBox& box : page.Boxes) {
            if (!box.Drawn || box.Repeat)
                continue;
            std::vector<PdfWord> inside;
            for (const PdfWord& w : words)
                if (box.Box.contains(QPointF((w.xMin + w.xMax) / 2, (w.yMin + w.yMax) / 2)))
                    inside.push_back(w);
            EXPECT_EQ(BrokenWords(inside, vocabulary).join(" | ").toStdString(), "")
                << name.toStdString() << " box " << box.Number.toStdString();
            const VK_Osoba* entry = book.Entry(box.Number.toLongLong());
            EXPECT_TRUE(entry) << box.Number.toStdString();
            if (!entry)
                continue;
            const QString whole = withoutMarks(entry->SchemaText.split(QRegularExpression("\\r\\n|\\n")));
            const QString shown = withoutMarks(box.Lines);
            EXPECT_TRUE(ShownWithCuts(shown, whole)) << name.toStdString() << " box " << box.Number.toStdString()
                                                     << ": " << box.Lines.join(" | ").toStdString();
            cut += shown.contains(kEllipsis);
        }
    }
    return cut;
}

}  // namespace

TEST(SchemaPages, PagesOfTheSampleProbantWithTheirArrowsAndBanners) {
    BookSectionsRun book;
    ASSERT_EQ(book.Build(17, BookSectionsRun::Sample()), 1);
    book.run.engine.PageNumberOffset = 3;  // three numbered pages before the schema
    book.SchemaPages();
    ASSERT_EQ(book.trace.SchemaPages.size(), 2u);
    const BookTrace::SchemaPage& first = book.trace.SchemaPages[0];
    const BookTrace::SchemaPage& second = book.trace.SchemaPages[1];
    EXPECT_EQ(first.Root, "1");
    EXPECT_EQ(second.Root, "4");
    EXPECT_EQ(QStringList({first.From, first.To, second.From, second.To}), QStringList({"4", "7", "16", "19"}));
    EXPECT_EQ(markers(first), QStringList({">4:5"}));   // box 4 goes on on the second schema page
    EXPECT_EQ(markers(second), QStringList({"<4:4"}));  // and comes back to the first
    EXPECT_EQ(first.Banners, QStringList({"(Dziadkowie)\r\nIII POKOLENIE", "(Rodzice)\r\nII POKOLENIE",
                                          "(Probant)\r\nI POKOLENIE"}));
    EXPECT_EQ(second.Banners.first(), "V POKOLENIE");
    EXPECT_EQ(TrimBlanks(SchemaGenerationCaption(40)), "40 POKOLENIE");
    EXPECT_EQ(TrimBlanks(SchemaGenerationCaption(39)), "XXXIX POKOLENIE");

    const BookTrace::SchemaBox* tadeusz = boxOf(first, "4");
    ASSERT_TRUE(tadeusz);
    EXPECT_EQ(tadeusz->Lines, QStringList({"*28-paź-1935" + NB + "r. Kraków", "+17-mar-2010" + NB + "r. Kraków",
                                           QString(QChar(0x221E)) + " 15-sie-1961" + NB + "r. Kraków"}));
}

// A book of many pages before its schema: the markers' page numbers of four
// digits show whole, centred under their arrows, and stand with every other
// word inside the page's margins.
TEST(SchemaPages, PageNumbersOfFourDigitsShowWholeInsideTheMargins) {
    if (!PopplerAvailable())
        GTEST_SKIP() << "poppler-utils are not installed";
    BookSectionsRun book;
    ASSERT_EQ(book.Build(17, BookSectionsRun::Sample()), 1);
    book.run.engine.PageNumberOffset = 1575;
    book.SchemaPages();
    ASSERT_EQ(markers(book.trace.SchemaPages[0]), QStringList({">4:1577"}));
    ASSERT_EQ(markers(book.trace.SchemaPages[1]), QStringList({"<4:1576"}));
    book.run.pdf().FinishDocument();
    const QString path = book.run.Save("schemat.pdf");
    ASSERT_FALSE(path.isEmpty());
    const std::vector<PdfPageWords> pages = DocumentWords(path);
    GF_WachlarzDraw& e = book.run.engine;
    const double left = e.LeftMargin(), right = e.PageWidth - e.RightMargin();
    for (const BookTrace::SchemaPage& page : book.trace.SchemaPages) {
        // The library's blank first page is not written.
        ASSERT_LE(page.LibraryPage - 1, int(pages.size()));
        const std::vector<PdfWord>& words = pages[size_t(page.LibraryPage - 2)].words;
        for (const BookTrace::SchemaMarker& marker : page.Markers) {
            const PdfWord* number = FindWord(words, QString::number(marker.Page));
            ASSERT_TRUE(number) << marker.Page;
            EXPECT_NEAR((number->xMin + number->xMax) / 2, marker.X + 7 * kMm, 0.5);
        }
        for (const PdfWord& w : words) {
            EXPECT_GE(w.xMin, left - 0.5) << w.text.toStdString();
            EXPECT_LE(w.xMax, right + 0.5) << w.text.toStdString();
        }
    }
}

TEST(SchemaPages, ColumnsOfThreeAndFourGenerationPagesOnA4) {
    struct Case {
        int split;        // PageSchematGraficznyLiczbaPokolen
        int persons;      // generations of the pedigree
        double x, width, rowHeight;
        int rows;
        int generations;  // as laid out
    };
    // The columns share 17 cm less the room of the onward markers (11.65 mm:
    // the arrow and half its line, the page numbers being short).
    const Case cases[] = {
        {0, 3, 366, 153.40, 165.83, 4, 3},
        {1, 4, 396, 123.56, 82.91, 8, 4},
        // Four generations asked for, the outermost all empty: laid out with three.
        {1, 3, 366, 153.40, 165.83, 4, 3},
    };
    for (const Case& c : cases) {
        BookSectionsRun book;
        book.FullPedigree(c.persons);
        book.run.project.PageSchematGraficznyLiczbaPokolen = c.split;
        book.run.project.PageSchematGraficznyZdjeciaPokazAvatarPlci = true;
        ASSERT_EQ(book.Build(1), 1);
        book.SchemaPages();
        ASSERT_FALSE(book.trace.SchemaPages.empty());
        const BookTrace::SchemaPage& page = book.trace.SchemaPages[0];
        EXPECT_EQ(page.Generations, c.generations) << c.split << "/" << c.persons;
        EXPECT_NEAR(PageReferenceRoom(book.run.engine), 11.65 * kMm, 0.01);
        // The column of the outermost boxes drawn.
        const auto outer = std::find_if(page.Columns.begin(), page.Columns.end(),
                                        [](const BookTrace::SchemaColumn& col) { return col.Generation > 0; });
        ASSERT_NE(outer, page.Columns.end());
        EXPECT_EQ(outer->X, c.x);
        EXPECT_NEAR(outer->Width, c.width, 0.01);
        EXPECT_NEAR(outer->RowHeight, c.rowHeight, 0.01);
        EXPECT_EQ(outer->Rows, c.rows);
        for (const BookTrace::SchemaBox& box : page.Boxes) {
            if (!box.WithPhoto || !box.Drawn)
                continue;
            // Photos 7:9 above their boxes, ending 1 mm above them.
            EXPECT_NEAR(box.Photo.width(), 49.61, 0.01) << box.Number.toStdString();
            EXPECT_NEAR(box.Photo.height(), 63.78, 0.01);
            EXPECT_NEAR(box.Photo.bottom(), box.Box.top() - kMm, 0.01);
            EXPECT_TRUE(box.PhotoDrawn);  // the avatar of the person's sex
        }
    }
}

TEST(SchemaPages, AncestorReachedTwiceIsASmallBoxWithThePagesOfItsFirstPlace) {
    BookSectionsRun book;
    // The parents are first cousins: the father's father and the mother's
    // mother are siblings, children of grandparents 30 and 31.
    const int gf = book.Person("Wojciech", "Nowak", 1, 30), gm = book.Person("Anna", "Nowak", 0, 31);
    const int a = book.Person("Adam", "Nowak", 1, 20), b = book.Person("Barbara", "Nowak", 0, 21);
    book.Family(gf, gm, {a, b});
    const int fm = book.Person("Ewa", "Lis", 0, 22), mf = book.Person("Piotr", "Kos", 1, 23);
    const int f = book.Person("Jan", "Nowak", 1, 10), m = book.Person("Maria", "Kos", 0, 11);
    book.Family(a, fm, {f});
    book.Family(mf, b, {m});
    const int probant = book.Person("Paweł", "Nowak", 1, 1);
    book.Family(f, m, {probant});
    ASSERT_EQ(book.Build(probant), 1);
    book.run.engine.PageNumberOffset = 10;
    book.SchemaPages();
    // Page 1 (root 1), page 2 (root 4, grandparents 8 and 9), page 3 (root 7,
    // where 14 and 15 repeat 8 and 9).
    ASSERT_EQ(book.trace.SchemaPages.size(), 3u);
    const BookTrace::SchemaPage& third = book.trace.SchemaPages[2];
    EXPECT_EQ(third.Root, "7");
    for (const QString& number : {QString("14"), QString("15")}) {
        const BookTrace::SchemaBox* box = boxOf(third, number);
        ASSERT_TRUE(box) << number.toStdString();
        EXPECT_TRUE(box->Repeat);
        EXPECT_EQ(box->Text, (number == "14" ? "8" : "9") + QString("\r\nstr. 12"));
        EXPECT_DOUBLE_EQ(box->Box.height(), book.Cm(3));  // drawn small inside its slot
    }
    // Each ancestor is indexed once.
    int wojciech = 0;
    for (const KR_IndeksItem& item : Indeks().Grupy)
        for (const KR_IndeksPozycja& entry : item.Wpisy)
            wojciech += entry.OsobaID == gf;
    EXPECT_EQ(wojciech, 1);
}

TEST(SchemaPages, SiblingsBesideTheProbantShrinkAndLoseTheirPhotos) {
    struct Case {
        int children;
        double boxCm, photoCm;
    };
    // 3 fit at full size; 12 on A4 shrink five times, still do not fit and
    // lose their photos: room / 12 - 0.4 cm; 70 stay 0.5 cm high.
    for (const Case& c : {Case{3, 3.0, 2.0}, Case{12, 23.9 / 12 - 0.4, 0}, Case{70, 0.5, 0}}) {
        BookSectionsRun book;
        const int father = book.Person("Jan", "Nowak", 1), mother = book.Person("Anna", "Nowak", 0);
        std::vector<int> children;
        for (int i = 0; i < c.children; ++i)
            children.push_back(book.Person("Dziecko" + QString::number(i), "Nowak", i % 2));
        book.Family(father, mother, children);
        book.run.project.ProbantAddRodzenstwo = true;
        ASSERT_EQ(book.Build(children[1]), 1);
        book.SchemaPages();
        const BookTrace::SchemaPage& page = book.trace.SchemaPages.at(0);
        int stacked = 0;
        for (const BookTrace::SchemaBox& box : page.Boxes) {
            if (box.Number != "1")
                continue;
            ++stacked;
            EXPECT_NEAR(box.Box.height(), book.Cm(c.boxCm), 0.01) << c.children;
            EXPECT_EQ(box.WithPhoto, c.photoCm > 0);
            EXPECT_NEAR(box.PhotoHeight, book.Cm(c.photoCm), 0.01);
            EXPECT_DOUBLE_EQ(box.Box.width(),
                             (book.Cm(17) - PageReferenceRoom(book.run.engine) - 2 * book.Cm(0.6)) / 3);
            EXPECT_GE(box.Box.top(), book.Cm(2.5) - 0.01);  // never above the room
        }
        EXPECT_EQ(stacked, c.children);
    }
}

TEST(SchemaPages, EmptyBookOfSevenGenerationsHasTwentyOnePagesOfNumberedBoxes) {
    BookSectionsRun book;
    book.BuildEmpty(7, "Jan Kowalski");
    book.SchemaPages();
    EXPECT_EQ(book.trace.SchemaPages.size(), 21u);
    EXPECT_EQ(book.Pages(), 21);
    EXPECT_EQ(book.Entry(1)->SchemaName.simplified(), "1. Jan Kowalski");
    EXPECT_EQ(book.Entry(5)->SchemaName, "5.");
    EXPECT_EQ(book.Entry(5)->SchemaText, "");
    // Every box of every page is drawn.
    for (const BookTrace::SchemaPage& page : book.trace.SchemaPages)
        for (const BookTrace::SchemaBox& box : page.Boxes)
            EXPECT_TRUE(box.Drawn) << page.PageIndex << " " << box.Number.toStdString();
}

TEST(SchemaPages, BoxTextsKeepEveryCharacterAndShrinkLongNames) {
    BookSectionsRun book;
    const int father = book.Person("Jan", "Nowak", 1), mother = book.Person("Anna", "Kos", 0);
    const int probant = book.Person("Bartłomiej Maksymilian Wielkopolski-Przybyszewski", "Nowak", 1);
    book.Family(father, mother, {probant});
    book.Model(probant).DataUr.ParseText("1900");
    book.Model(probant).MiejsceUr = "Kraków #2";
    ASSERT_EQ(book.Build(probant), 1);
    book.SchemaPages();
    const BookTrace::SchemaBox* box = boxOf(book.trace.SchemaPages.at(0), "1");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->Lines, QStringList({"*1900" + NB + "r. Kraków #2", "+"}));  // born more than 110 years ago
    EXPECT_LT(box->NameSize, 10);
    EXPECT_GE(box->NameSize, 6);
    const BookTrace::SchemaBox* mothersBox = boxOf(book.trace.SchemaPages.at(0), "3");
    ASSERT_TRUE(mothersBox);
    EXPECT_EQ(mothersBox->NameSize, 10);
    // A person without dates: the birth mark alone, and the death mark on its own line.
    EXPECT_EQ(mothersBox->Lines, QStringList({"*"}));
}

// Five generations of dated ancestors with long places on A4, A5 and a
// page of A6's height as narrow as the page rule lets the schema be: the
// boxes' texts come down in size before a date or a word breaks, a place
// breaks after its commas, and a text a box cannot hold at the smallest
// size is cut with an ellipsis.
TEST(SchemaPages, BoxTextsShrinkBeforeAWordBreaksAndMarkWhatTheyCut) {
    if (!PopplerAvailable())
        GTEST_SKIP() << "poppler-utils are not installed";
    struct Case {
        double width, height;
        int split;  // PageSchematGraficznyLiczbaPokolen
    };
    for (const Case& c : {Case{21.0, 29.7, 0}, Case{14.8, 21.0, 1}, Case{0, 14.8, 0}, Case{0, 14.8, 1}}) {
        SCOPED_TRACE(QString("%1 × %2, split %3").arg(c.width).arg(c.height).arg(c.split).toStdString());
        BookSectionsRun book;
        GF_WachlarzProjekt& p = book.run.project;
        p.PageSchematGraficznyLiczbaPokolen = c.split;
        p.Wysokosc = c.height;
        p.Szerokosc = c.width;
        if (c.width == 0) {
            p.Szerokosc = 10.5;
            p.Szerokosc = MeasureBookPageRoom(p).Width;
        }
        ASSERT_TRUE(MeasureBookPageRoom(p).Fits);
        datedPedigree(book);
        ASSERT_EQ(book.Build(1), 1);
        book.SchemaPages();
        ASSERT_GE(book.trace.SchemaPages.size(), 2u);
        double smallest = 100;
        for (const BookTrace::SchemaPage& page : book.trace.SchemaPages)
            for (const BookTrace::SchemaBox& box : page.Boxes)
                if (box.Drawn && !box.Repeat) {
                    smallest = std::min(smallest, box.TextSize);
                    // A box cuts its life lines only where the smallest size cannot hold them either.
                    if (box.Lines.join(' ').contains(kEllipsis)) {
                        EXPECT_EQ(box.TextSize, GF_WachlarzDraw::kSmallestFittedSize) << box.Number.toStdString();
                    }
                }
        EXPECT_GE(smallest, GF_WachlarzDraw::kSmallestFittedSize);
        const int cut = expectWholeWordsAndMarkedCuts(book, "schemat.pdf");
        if (c.width == 0) {
            EXPECT_GT(cut, 0);  // the smallest page holds the dates, not every place
        }
    }
}

// The schema's boxes at their narrowest must hold a date whole at the
// smallest size: the page rule refuses a page on which they would not (A6
// at the default margins), only while the schema is shown, and more width
// for four generations on a page than for three.
TEST(SchemaPages, PageRuleKeepsRoomForADateInTheNarrowestBox) {
    BookSectionsRun book;
    GF_WachlarzProjekt& p = book.run.project;
    p.Szerokosc = 10.5;
    p.Wysokosc = 14.8;
    const BookPageRoom three = MeasureBookPageRoom(p);
    EXPECT_FALSE(three.Fits);
    EXPECT_GT(three.Width, 10.5);
    p.PageSchematGraficznyLiczbaPokolen = 1;
    const BookPageRoom four = MeasureBookPageRoom(p);
    EXPECT_GT(four.Width, three.Width);
    p.ShowPageSchematGraficzny = false;
    EXPECT_TRUE(MeasureBookPageRoom(p).Fits);
    p.ShowPageSchematGraficzny = true;
    p.PageSchematGraficznyLiczbaPokolen = 0;
    p.PageMarginLeft = p.PageMarginRight = 1.0;
    EXPECT_TRUE(MeasureBookPageRoom(p).Fits);
    EXPECT_EQ(BookPageRoomProblem(p), QString());
}

TEST(SchemaPages, PageQueriesFollowTheFathersLineToTheOutermostGeneration) {
    OV_Tree tree;
    OV_Page first, second, third;
    first.SetNumbers(AncestorNumber(1), AncestorNumber(4), AncestorNumber(7));
    second.SetNumbers(AncestorNumber(4), AncestorNumber(16), AncestorNumber(19));
    third.SetNumbers(AncestorNumber(7), AncestorNumber(28), AncestorNumber(31));
    for (const OV_Page& page : {first, second, third})
        tree.AddPage(page);
    const BookMaps maps(tree);
    struct Case {
        quint64 number;
        std::vector<int> pages;
        int byRoot, byOuter;
    };
    for (const Case& c : {Case{1, {1}, 1, 0}, Case{2, {1}, 0, 0}, Case{4, {1, 2}, 2, 1}, Case{7, {1, 3}, 3, 1},
                          Case{8, {2}, 0, 0}, Case{9, {2}, 0, 0}, Case{10, {}, 0, 0}, Case{19, {2}, 0, 2},
                          Case{15, {3}, 0, 0}, Case{31, {3}, 0, 3}, Case{32, {}, 0, 0}, Case{6, {1}, 0, 1}}) {
        const AncestorNumber n(c.number);
        EXPECT_EQ(maps.PagesContaining(n), c.pages) << c.number;
        EXPECT_EQ(maps.FindPageByRoot(n), c.byRoot) << c.number;
        EXPECT_EQ(maps.FindPageByOuterNumber(n), c.byOuter) << c.number;
        for (size_t i = 0; i < tree.Strony.size(); ++i)
            EXPECT_EQ(BookMaps::PageContains(tree.Strony[i], n),
                      std::find(c.pages.begin(), c.pages.end(), int(i) + 1) != c.pages.end())
                << c.number << " page " << i + 1;
    }
    EXPECT_EQ(maps.NextPageContaining(0, AncestorNumber(4)), 1);
    EXPECT_EQ(maps.NextPageContaining(1, AncestorNumber(4)), 2);
    EXPECT_EQ(maps.NextPageContaining(2, AncestorNumber(4)), 0);
    // Numbers beyond 64 bits: a page high up a line.
    const AncestorNumber root = AncestorNumber::PowerOfTwo(100).Plus(5);
    OV_Page high;
    high.SetNumbers(root, root.Shifted(2), root.Shifted(2).Plus(3));
    tree.AddPage(high);
    const BookMaps bigger(tree);
    EXPECT_EQ(bigger.PagesContaining(root.Shifted(1).Plus(1)), std::vector<int>({4}));
    EXPECT_EQ(bigger.FindPageByRoot(root), 4);
    EXPECT_EQ(bigger.FindPageByOuterNumber(root.Shifted(2).Plus(2)), 4);
}

namespace {

// A line of couples `generations` deep, each husband the son of the couple
// above; every third generation the wife is his sister, an ancestor the
// schema reaches twice (a repeat's small box).
int deepLineWithSisters(BookSectionsRun& book, int generations) {
    const int probant = book.Person("Jan", "Lipski", 1);
    int child = probant, sister = -1;
    for (int g = 2; g <= generations; ++g) {
        const int husband = book.Person("Jan", "Lipski", 1);
        const int wife = book.Person("Anna", "Lipska", 0);
        std::vector<int> children = {child};
        if (sister != -1)
            children.push_back(sister);
        book.Family(husband, wife, children);
        child = husband;
        sister = g % 3 == 0 ? wife : -1;
    }
    return probant;
}

// The number a box shows at the start of its lines: its groups of digits
// across thin spaces, blanks and line breaks, up to the first other mark.
QStringList shownGroups(const QStringList& lines) {
    QStringList groups{QString()};
    for (const QChar c : lines.join(QLatin1Char('\n'))) {
        if (c.isDigit())
            groups.last() += c;
        else if (c == QChar(0x2009) || c == QLatin1Char(' ') || c == QLatin1Char('\n'))
            groups << QString();
        else
            break;
    }
    groups.removeAll(QString());
    return groups;
}

}  // namespace

// Ancestor numbers of a pedigree 93 and 164 generations deep in the
// schema's boxes, on the page the rule names for A6 and on A4: every box,
// a repeat's too, shows its number whole, in groups of three digits (the
// first of one to three) on the lines it needs, never cut; a number of
// five digits or more in groups even where it stands on one line.
TEST(SchemaPages, BoxesShowTheirNumbersWholeOnThePageTheRuleNames) {
    struct Case {
        int generations;
        double width, height;
    };
    for (const Case& c : {Case{93, 10.5, 14.8}, Case{164, 10.5, 14.8}, Case{93, 21.0, 29.7}}) {
        SCOPED_TRACE(QString("%1 generations, %2 × %3").arg(c.generations).arg(c.width).arg(c.height).toStdString());
        BookSectionsRun book;
        GF_WachlarzProjekt& p = book.run.project;
        ASSERT_EQ(book.Build(deepLineWithSisters(book, c.generations)), 1);
        p.Szerokosc = c.width;
        p.Wysokosc = c.height;
        const QString refusal = BookPageRoomProblem(p);
        if (!refusal.isEmpty()) {
            double width = 0, height = 0;
            ASSERT_TRUE(PageNamedByRefusal(refusal, width, height)) << refusal.toStdString();
            p.Szerokosc = width;
            p.Wysokosc = height;
        }
        book.SchemaPages();
        int repeats = 0, grouped = 0;
        for (const BookTrace::SchemaPage& page : book.trace.SchemaPages)
            for (const BookTrace::SchemaBox& box : page.Boxes) {
                if (!box.Drawn)
                    continue;
                const QString number = box.Repeat ? box.Text.section(QStringLiteral("\r\n"), 0, 0) : box.Number;
                repeats += box.Repeat;
                const QStringList groups = shownGroups(box.NameLines);
                EXPECT_EQ(groups.join(QString()).toStdString(), number.toStdString())
                    << box.NameLines.join(" | ").toStdString();
                // From five digits on in groups, on one line or more, as the
                // person list writes them.
                EXPECT_EQ(groups.size() > 1, number.size() >= 5) << box.NameLines.join(" | ").toStdString();
                if (groups.size() > 1) {
                    ++grouped;
                    EXPECT_TRUE(groups.first().size() <= 3 && groups.first().size() == (number.size() - 1) % 3 + 1)
                        << box.NameLines.join(" | ").toStdString();
                    for (qsizetype i = 1; i < groups.size(); ++i)
                        EXPECT_EQ(groups[i].size(), 3) << box.NameLines.join(" | ").toStdString();
                }
            }
        EXPECT_GT(repeats, 0);
        if (c.width < 21) {
            EXPECT_GT(grouped, 0);
        }
    }
}

// The banner's text keeps clear of its frame on both sides, at any width
// of its column: it wraps or comes down in size before it touches it.
TEST(SchemaPages, BannerTextKeepsClearOfItsFrame) {
    if (!PopplerAvailable())
        GTEST_SKIP() << "poppler-utils are not installed";
    BookSectionsRun book;
    ASSERT_EQ(book.Build(17, BookSectionsRun::Sample()), 1);
    GF_WachlarzDraw& e = book.run.engine;
    e.SetSection(5);
    book.NewPage();
    struct Banner {
        int page;
        double x, yBottom, width;
    };
    std::vector<Banner> banners;
    const double step = book.Cm(1.5);
    double y = book.Cm(3);
    for (int generation : {2, 11, 12, 18, 38})
        for (double width = 40; width <= 110; width += 1.5) {
            y += step;
            if (y > e.PageHeight - book.Cm(3)) {
                book.NewPage();
                y = book.Cm(3) + step;
            }
            DrawGenerationBanner(e, generation, 100, y, width);
            banners.push_back({e.Pdf->SelectedPage(), 100, y, width});
        }
    e.Pdf->FinishDocument();
    const std::vector<PdfPageWords> pages = DocumentWords(book.run.Save(QStringLiteral("banners.pdf")));
    int words = 0;
    for (const Banner& b : banners)
        for (const PdfWord& w : pages.at(size_t(b.page - 2)).words)
            if (w.yMax <= b.yBottom + 1 && w.yMin >= b.yBottom - step + 1) {
                ++words;
                EXPECT_GE(w.xMin - b.x, 0.5 * kMm) << w.text.toStdString() << " in " << b.width;
                EXPECT_GE(b.x + b.width - w.xMax, 0.5 * kMm) << w.text.toStdString() << " in " << b.width;
            }
    EXPECT_GT(words, int(banners.size()));
}
