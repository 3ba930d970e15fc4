#include <gtest/gtest.h>

#include "BookPdfTools.h"
#include "BookSectionsTestSupport.h"
#include "sources/PersonLifeTexts.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <utility>

namespace {

QStringList labels(const BookSectionsRun& book) {
    QStringList out;
    for (const BookTrace::DescendantEntry& e : book.trace.DescendantEntries)
        out << e.Label;
    return out;
}

// The marriage mark, held to the date after it.
const QString kMarriageMark = QString(QChar(0x221E)) + QChar(0x00A0);

__VKData StoredDate(const QString& stored) {
    __VKData date;
    date.FromStorageText(stored);
    return date;
}

// A6 with the default margins of a new book.
void OnA6WithDefaultMargins(BookSectionsRun& book) {
    GF_WachlarzProjekt& p = book.run.project;
    p.Szerokosc = 10.5;
    p.Wysokosc = 14.8;
    p.PageMarginLeft = 2.5;
    p.PageMarginRight = p.PageMarginTop = p.PageMarginBottom = 1.5;
}

// A line of generations, each but the last with a second child, whose
// deepest person has `leaves` children: every generation's connector runs
// over the pages of the leaves, so each page break carries a label of every
// generation at either end. The generations from `onlyChildren.first` to
// `.second` have no second child: their connectors stay by their entries.
// Returns the probant.
int LineWithLeaves(BookSectionsRun& book, int generations, int leaves, std::pair<int, int> onlyChildren = {0, -1}) {
    int parent = book.Person("G1", "Nowak", 1);
    const int probant = parent;
    for (int g = 2; g <= generations; ++g) {
        const int next = book.Person("G" + QString::number(g), "Nowak", 1);
        if (g >= onlyChildren.first && g <= onlyChildren.second) {
            book.Family(parent, -1, {next});
        } else {
            const int last = book.Person("L" + QString::number(g), "Nowak", 1);
            book.Family(parent, -1, {next, last});
        }
        parent = next;
    }
    std::vector<int> children;
    for (int i = 0; i < leaves; ++i)
        children.push_back(book.Person("W" + QString::number(i), "Nowak", 1));
    book.Family(parent, -1, children);
    return probant;
}

const QRegularExpression kLabel("^\\d+(\\.\\d+)*$");

}  // namespace

TEST(DescendantsList, SampleProbantsDescendantsInBookOrderWithSpousesBesideThem) {
    BookSectionsRun book("QJ");
    ASSERT_EQ(book.Build(1, BookSectionsRun::Sample()), 1);
    book.DescendantsList();
    EXPECT_EQ(labels(book), QStringList({"1", "2.1", "3.1", "4.1", "5.1", "4.2", "3.2", "2.2"}));
    // The spouse stands in the union lines with the label of her entry.
    const VK_Osoba* probant = book.tree().FindPersonByLabel("1");
    ASSERT_TRUE(probant);
    DescendantFamilyText(book.run.engine, *probant);
    const QStringList lines = book.run.engine.SchemaWorkList;
    EXPECT_EQ(lines.value(0), "");
    EXPECT_TRUE(lines.value(1).startsWith(kMarriageMark)) << lines.value(1).toStdString();
    EXPECT_EQ(lines.value(2), "Maria Anna Nowak z d. Lis [1.a]");
    EXPECT_EQ(lines.last(), "");
    EXPECT_EQ(probant->SchemaName, "Stanisław Nowak (2)");
    // Entries go down the page, each below the one before.
    for (size_t i = 1; i < book.trace.DescendantEntries.size(); ++i)
        EXPECT_GT(book.trace.DescendantEntries[i].Y, book.trace.DescendantEntries[i - 1].Y);

    // In the index the probant's label has no bracket, a child's names its parent.
    QHash<QString, QString> brackets;
    for (const KR_IndeksItem& item : Indeks().Grupy)
        for (const KR_IndeksPozycja& entry : item.Wpisy)
            brackets[entry.EtykietaGlowa] = IndexBracketText(entry);
    EXPECT_EQ(brackets.value("1", "-"), "");
    EXPECT_EQ(brackets.value("2.1"), "[1]");
    EXPECT_EQ(brackets.value("1.a"), "[1]");
}

TEST(DescendantsList, UnionLinesOfSeveralAndOfEndedUnions) {
    BookSectionsRun book("QJ");
    const int probant = book.Person("Jan", "Nowak", 1);
    const int first = book.Person("Anna", "Lis", 0), second = book.Person("Ewa", "Kos", 0);
    const int a = book.Person("Adam", "Nowak", 1), b = book.Person("Basia", "Nowak", 0),
              c = book.Person("Cezary", "Nowak", 1);
    const int f1 = book.Family(probant, first, {a, b});
    const int f2 = book.Family(probant, second, {c});
    book.FamilyRecord(f1).DataSlubu.ParseText("1920");
    book.FamilyRecord(f1).MiejsceSlubu = "Kraków";
    book.FamilyRecord(f2).Koniec = 2;  // divorced, no date or place
    book.Model(second).DataUr.ParseText("1901");
    ASSERT_EQ(book.Build(probant), 1);
    DescendantFamilyText(book.run.engine, *book.tree().FindPersonByLabel("1"));
    const QString nb = QString(QChar(0x00A0));
    EXPECT_EQ(book.run.engine.SchemaWorkList,
              QStringList({"", "#1 (2) ", kMarriageMark + "1920" + nb + "r. Kraków", "Anna Lis [1.a]", "",
                           "#2 (1) ", QString(QChar(0x00F8)) + nb + "?", "Ewa Kos [1.b]", "*1901" + nb + "r., +", ""}));

    // The lines' height: the header narrows the later lines once.
    GF_WachlarzDraw& e = book.run.engine;
    const QStringList lines = {"", "#12 (3) ", "x", "#2 (1) ", "y", ""};
    const double line = e.FontLineHeight(e.DescendantDescriptionFont, e.DescendantDescriptionSize);
    EXPECT_DOUBLE_EQ(FamilyLinesHeight(e, e.DescendantDescriptionFont, e.DescendantDescriptionSize, lines, 300, 5),
                     10 + 2 * line);

    book.DescendantsList();
    EXPECT_EQ(labels(book), QStringList({"1", "2.1", "2.2", "2.3"}));
}

TEST(DescendantsList, IndentOfTwelveGenerations) {
    BookSectionsRun book("QJ");
    int parent = book.Person("G1", "Nowak", 1);
    const int probant = parent;
    for (int g = 2; g <= 12; ++g) {
        const int child = book.Person("G" + QString::number(g), "Nowak", 1);
        book.Family(parent, -1, {child});
        parent = child;
    }
    ASSERT_EQ(book.Build(probant), 1);
    book.DescendantsList();
    EXPECT_NEAR(book.run.engine.PointsToCm(book.trace.DescendantIndent), 11.0 / 12, 1e-9);
    EXPECT_EQ(book.trace.DescendantEntries.size(), 12u);
}

TEST(DescendantsList, ConnectorCrossingPagesIsLabelledAtBothEndsOfEveryPage) {
    BookSectionsRun book("QJ");
    const int probant = book.Person("Jan", "Nowak", 1);
    const int a = book.Person("Adam", "Nowak", 1), b = book.Person("Bogdan", "Nowak", 1);
    book.Family(probant, -1, {a, b});
    std::vector<int> grandchildren;
    for (int i = 0; i < 110; ++i)
        grandchildren.push_back(book.Person("Wnuk" + QString::number(i), "Nowak", 1));
    book.Family(a, -1, grandchildren);
    ASSERT_EQ(book.Build(probant), 1);
    book.DescendantsList();
    const int parentPage = book.trace.DescendantEntries.front().LibraryPage;
    const int childPage = book.trace.DescendantEntries.back().LibraryPage;
    ASSERT_EQ(book.trace.DescendantEntries.back().Label, "2.2");
    ASSERT_EQ(childPage, parentPage + 2);
    QStringList marks;
    for (const BookTrace::ConnectorMark& m : book.trace.ConnectorMarks)
        if (m.Label == "1" || m.Label == "2.2")
            marks << QString("%1:%2:%3").arg(m.LibraryPage - parentPage).arg(m.Label).arg(m.Top ? "top" : "bottom");
    marks.sort();
    // The child's page: the parent's label at the top. The page between:
    // both. The parent's page: the child's label at the bottom.
    EXPECT_EQ(marks, QStringList({"0:2.2:bottom", "1:1:top", "1:2.2:bottom", "2:1:top"}));
    EXPECT_EQ(book.Pages(), 3);
}

TEST(DescendantsList, LabelsOfCloseConnectorsOnASmallPageStandClearOfEachOther) {
    if (!PopplerAvailable())
        GTEST_SKIP() << "no poppler";
    // A6: the generations stand a millimetre apart. Every generation's
    // connector runs over the pages of the deepest person's children, so
    // each page break carries ten labels at either end.
    BookSectionsRun book("QJ");
    OnA6WithDefaultMargins(book);
    const int probant = LineWithLeaves(book, 11, 30);
    ASSERT_EQ(book.Build(probant), 1);
    book.DescendantsList();
    ASSERT_GE(book.Pages(), 4);
    std::map<int, int> tops;
    for (const BookTrace::ConnectorMark& m : book.trace.ConnectorMarks)
        tops[m.LibraryPage] += m.Top;
    ASSERT_GE(std::max_element(tops.begin(), tops.end(), [](auto& a, auto& b) { return a.second < b.second; })->second,
              10);
    const QString path = book.run.Save("a6.pdf");
    ASSERT_FALSE(path.isEmpty());
    const double cm = book.Cm(1), width = 10.5 * cm;
    for (int page = 2; page <= book.Pages() + 1; ++page) {
        const std::vector<PdfWord> words = PageWords(path, page);
        for (size_t i = 0; i < words.size(); ++i) {
            const PdfWord& a = words[i];
            EXPECT_TRUE(a.xMin >= 2.5 * cm - 1 && a.xMax <= width - 1.5 * cm + 1)
                << "page " << page << ": " << a.text.toStdString() << " outside the margins";
            for (size_t j = i + 1; j < words.size(); ++j) {
                const PdfWord& b = words[j];
                const double dx = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin);
                const double dy = std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin);
                EXPECT_FALSE(dx > 1 && dy > 1)
                    << "page " << page << ": " << a.text.toStdString() << " / " << b.text.toStdString();
            }
        }
    }
}

namespace {

// A connector label's generation and number ("12.3"): the labels of a band
// come deepest line first.
std::pair<int, int> LabelOrder(const QString& label) {
    const QStringList parts = label.split('.');
    return {parts.value(0).toInt(), parts.value(1).toInt()};
}

// The rows of the labels drawn in a band of a page (its words), each left to
// right.
std::map<long, std::vector<const PdfWord*>> BandRows(const std::vector<PdfWord>& labels) {
    std::map<long, std::vector<const PdfWord*>> rows;
    for (const PdfWord& w : labels)
        rows[std::lround(w.yMin)].push_back(&w);
    for (auto& [y, row] : rows)
        std::sort(row.begin(), row.end(), [](const PdfWord* a, const PdfWord* b) { return a->xMin < b->xMin; });
    return rows;
}

// The rows of a band whose labels do not read in falling order.
QStringList RowsOutOfOrder(const std::vector<PdfWord>& labels) {
    QStringList found;
    for (const auto& [y, row] : BandRows(labels))
        for (size_t i = 1; i < row.size(); ++i)
            if (!(LabelOrder(row[i - 1]->text) > LabelOrder(row[i]->text))) {
                QStringList texts;
                for (const PdfWord* w : row)
                    texts << w->text;
                found << texts.join(' ');
                break;
            }
    return found;
}

// Whether a row of the labels drawn in a band of a page (its words) has a
// free place between the margins for `label`, `width` wide, 1 mm from the
// others, where it keeps the row's falling order.
bool BandHasRoom(const std::vector<PdfWord>& labels, double left, double right, const QString& label, double width,
                 double mm) {
    for (const auto& [y, row] : BandRows(labels)) {
        double from = left, to = right;
        for (const PdfWord* w : row)
            if (LabelOrder(w->text) > LabelOrder(label))
                from = std::max(from, w->xMax + mm);
            else
                to = std::min(to, w->xMin - mm);
        if (to - from > width + 1)
            return true;
    }
    return false;
}

// Every line of the connectors crossing the pages of a book is labelled at
// both ends where they run on from or to another page, wherever its page
// has room: each row of a band reads in falling order, a label is left out
// only where no row of its page's band has a free place for it in that
// order, and none runs past a margin or over another.
void ExpectEveryLineLabelledWhereItFits(BookSectionsRun& book, double height) {
    const double cm = book.Cm(1), top = 3.5 * cm, foot = height - 2.5 * cm;
    std::set<std::tuple<int, bool, double>> asked;
    for (const auto* marks : {&book.trace.ConnectorMarks, &book.trace.ConnectorMarksLeftOut})
        for (const BookTrace::ConnectorMark& m : *marks)
            asked.insert({m.LibraryPage, m.Top, m.X});
    QStringList unlabelled;
    for (const BookTrace::ConnectorLine& l : book.trace.ConnectorLines)
        for (const bool atTop : {true, false})
            if (std::abs((atTop ? l.Top : l.Bottom) - (atTop ? top : foot)) < 0.01 &&
                !asked.count({l.LibraryPage, atTop, l.X}))
                unlabelled << QString("page %1 %2 %3").arg(l.LibraryPage).arg(atTop ? "top" : "foot").arg(l.X);
    EXPECT_EQ(unlabelled.join(", ").toStdString(), "");

    const QString path = book.run.Save("labels.pdf");
    ASSERT_FALSE(path.isEmpty());
    const double left = 2.5 * cm, right = 10.5 * cm - 1.5 * cm;
    GF_WachlarzDraw& e = book.run.engine;
    std::map<int, std::vector<PdfWord>> words;
    for (int page = 2; page <= book.Pages() + 1; ++page) {
        std::vector<PdfWord>& body = words[page];
        for (const PdfWord& w : PageWords(path, page))
            if (w.yMin > 1.5 * cm && w.yMax < height - 1.5 * cm)
                body.push_back(w);
        EXPECT_EQ(OverlappingWords(body, left, right).join(" | ").toStdString(), "") << "page " << page;
    }
    const auto band = [&](int page, bool atTop) {
        std::vector<PdfWord> labels;
        for (const PdfWord& w : words[page])
            if (kLabel.match(w.text).hasMatch() && (atTop ? w.yMax < top + 1 : w.yMin > foot - 1))
                labels.push_back(w);
        return labels;
    };
    for (int page = 2; page <= book.Pages() + 1; ++page)
        for (const bool atTop : {true, false})
            EXPECT_EQ(RowsOutOfOrder(band(page, atTop)).join(" | ").toStdString(), "")
                << "page " << page << (atTop ? " top" : " foot");
    for (const BookTrace::ConnectorMark& m : book.trace.ConnectorMarksLeftOut)
        EXPECT_FALSE(BandHasRoom(band(m.LibraryPage, m.Top), left, right, m.Label,
                                 e.TextWidth(e.IndexReferenceFont, m.Label, e.IndexReferenceSize), book.Cm(0.1)))
            << "page " << m.LibraryPage << (m.Top ? " top: " : " foot: ") << m.Label.toStdString() << " left out";
}

}  // namespace

// On A6 the connectors of forty generations stand closer than a line is
// wide, and crossing the pages of the deepest person's children they are
// drawn as one band. Each line of the band still carries its labels where
// the page has room for them: the parent's at the top of every page after
// the parent's (all forty have room there), the child's at the foot of
// every page before the child's.
TEST(DescendantsList, EveryLineOfABandCarriesItsLabels) {
    if (!PopplerAvailable())
        GTEST_SKIP() << "no poppler";
    BookSectionsRun book("QJ");
    OnA6WithDefaultMargins(book);
    ASSERT_EQ(book.Build(LineWithLeaves(book, 40, 60)), 1);
    book.DescendantsList();
    ASSERT_GE(book.Pages(), 4);
    ASSERT_LT(book.trace.DescendantIndent, book.Cm(0.015)) << "the lines touch";
    std::map<int, int> tops;
    for (const BookTrace::ConnectorMark& m : book.trace.ConnectorMarks)
        tops[m.LibraryPage] += m.Top;
    EXPECT_GE(std::max_element(tops.begin(), tops.end(), [](auto& a, auto& b) { return a.second < b.second; })->second,
              40);
    for (const BookTrace::ConnectorMark& m : book.trace.ConnectorMarksLeftOut)
        EXPECT_FALSE(m.Top) << "page " << m.LibraryPage << ": " << m.Label.toStdString();
    ExpectEveryLineLabelledWhereItFits(book, 14.8 * book.Cm(1));
}

// On A6 the connectors of forty generations run as one band over the pages
// of the deepest person's children, more lines than a page's label bands
// have room for, and the connector of the fifth generation crosses the same
// pages apart from them, drawn after them. The labels of the lines that
// start or end on a page and of the lines that stand apart come first, so
// the fifth generation's line keeps its labels at both ends of every page
// it crosses; the lines of the band fill the room left.
TEST(DescendantsList, ALineApartKeepsItsLabelsOnPagesABandFills) {
    if (!PopplerAvailable())
        GTEST_SKIP() << "no poppler";
    BookSectionsRun book("QJ");
    OnA6WithDefaultMargins(book);
    ASSERT_EQ(book.Build(LineWithLeaves(book, 60, 40, {7, 20})), 1);
    book.DescendantsList();
    // The fifth generation's connector, from G5 down to L6.
    std::map<QString, QString> labelOf;
    for (const VK_Osoba& person : book.tree().Osoby)
        labelOf[person.Imie] = person.Etykieta;
    std::map<QString, int> pageOf;
    for (const BookTrace::DescendantEntry& entry : book.trace.DescendantEntries)
        pageOf[entry.Label] = entry.LibraryPage;
    const QString parent = labelOf["G5"], child = labelOf["L6"];
    const int parentPage = pageOf[parent], childPage = pageOf[child];
    ASSERT_GE(childPage - parentPage, 3);
    std::set<std::tuple<int, QString, bool>> set, leftOut;
    for (const BookTrace::ConnectorMark& m : book.trace.ConnectorMarks)
        set.insert({m.LibraryPage, m.Label, m.Top});
    for (const BookTrace::ConnectorMark& m : book.trace.ConnectorMarksLeftOut)
        leftOut.insert({m.LibraryPage, m.Label, m.Top});
    int fullEnds = 0;
    for (int page = parentPage; page <= childPage; ++page)
        for (const bool top : {true, false}) {
            if (page == (top ? parentPage : childPage))
                continue;
            const QString label = top ? parent : child;
            EXPECT_TRUE(set.count({page, label, top})) << "page " << page << (top ? " top: " : " foot: ")
                                                       << label.toStdString() << " left out";
            fullEnds += std::any_of(leftOut.begin(), leftOut.end(), [&](const auto& m) {
                return std::get<0>(m) == page && std::get<2>(m) == top;
            });
        }
    EXPECT_GE(fullEnds, 2) << "the band's labels fill the pages";
    ExpectEveryLineLabelledWhereItFits(book, 14.8 * book.Cm(1));
}

// On A6 with the default margins: a descendant of eight unions with long
// places is taller than a page, and the generations stand a fraction of a
// millimetre apart, so the "#n" of a child of a second union has no room
// between its parent's line and its own label. Every word stays on its page
// above the footer, between the margins and clear of the others, and none
// is lost.
TEST(DescendantsList, EntriesOfASmallPageStayOnTheirPagesClearOfEachOther) {
    if (!PopplerAvailable())
        GTEST_SKIP() << "no poppler";
    BookSectionsRun book("QJ");
    OnA6WithDefaultMargins(book);
    const int probant = book.Person("Henryk", "Tudor", 1);
    QStringList expected;
    // Eight unions, each with its child.
    int child = -1;
    for (int u = 1; u <= 8; ++u) {
        const int wife = book.Person("Katarzyna" + QString::number(u), "Aragońska" + QString::number(u), 0);
        child = book.Person("Dziecko" + QString::number(u), "Tudor", u % 2);
        const int f = book.Family(probant, wife, {child});
        book.FamilyRecord(f).DataSlubu.ParseText(QString::number(1500 + u));
        book.FamilyRecord(f).MiejsceSlubu = "Frankfurt an der Oder, Brandenburg, Preußen, Heiliges Römisches Reich "
                                            "Deutscher Nation, Kapelle" + QString::number(u);
        expected << "Aragońska" + QString::number(u) << "Kapelle" + QString::number(u);
    }
    // A line of ten generations below the last child, each of two unions.
    int parent = child;
    for (int g = 0; g < 10; ++g) {
        const int first = book.Person("Pierwsza" + QString::number(g), "Lis", 0);
        const int second = book.Person("Druga" + QString::number(g), "Kos", 0);
        // A date joined to its "r." by a no-break space is one word.
        book.Model(second).DataUr.ParseText("17 MAR 1473");
        book.Model(second).DataZg.ParseText("9 SEP 1513");
        book.Model(second).MiejsceZg = "Flodden";
        book.Model(second).Zmarla = 1;
        const int a = book.Person("A" + QString::number(g), "Tudor", 1);
        const int b = book.Person("B" + QString::number(g), "Tudor", 1);
        book.Family(parent, first, {a});
        book.Family(parent, second, {b});
        parent = b;
    }
    ASSERT_EQ(book.Build(probant), 1);
    book.DescendantsList();
    const QString path = book.run.Save("a6.pdf");
    ASSERT_FALSE(path.isEmpty());
    const double cm = book.Cm(1), width = 10.5 * cm, height = 14.8 * cm;
    QStringList shown;
    for (int page = 2; page <= book.Pages() + 1; ++page) {
        std::vector<PdfWord> body;
        for (const PdfWord& w : PageWords(path, page)) {
            shown << w.text;
            EXPECT_LT(w.yMax, height + 1) << "page " << page << ": " << w.text.toStdString() << " off the page";
            // The running header and the footer stand in the margins.
            if (w.yMin > 1.5 * cm && w.yMin < height - 1.5 * cm)
                body.push_back(w);
        }
        for (const PdfWord& w : body)
            EXPECT_LT(w.yMax, height - 1.5 * cm + 1) << "page " << page << ": " << w.text.toStdString() << " over the footer";
        EXPECT_EQ(OverlappingWords(body, 2.5 * cm, width - 1.5 * cm).join(" | ").toStdString(), "") << "page " << page;
    }
    for (const QString& word : expected)
        EXPECT_TRUE(shown.contains(word)) << word.toStdString() << " in " << shown.join(' ').toStdString();
    // No word is broken between its characters to fit its column.
    EXPECT_EQ(shown.count("r.,"), 10) << shown.join(' ').toStdString();
    EXPECT_EQ(shown.filter(QRegularExpression("^[.,]")), QStringList());
}

// The section's heading never stands alone on its page: a first entry too
// tall for the room under the heading goes on from there, whether a fresh
// page would hold it whole (four unions on A6) or not (fourteen).
TEST(DescendantsList, HeadingKeepsTheFirstEntryOnItsPage) {
    for (const int unions : {1, 4, 14}) {
        SCOPED_TRACE(unions);
        BookSectionsRun book("QJ");
        OnA6WithDefaultMargins(book);
        const int probant = book.Person("Henryk", "Tudor", 1);
        for (int u = 1; u <= unions; ++u) {
            const int f = book.Family(probant, book.Person("Katarzyna", "Aragońska", 0), {});
            book.FamilyRecord(f).DataSlubu.ParseText("1509");
            book.FamilyRecord(f).MiejsceSlubu = "Greenwich";
        }
        ASSERT_EQ(book.Build(probant), 1);
        const int headingPage = book.run.pdf().PageCount() + 1;
        book.DescendantsList();
        ASSERT_EQ(book.trace.DescendantEntries.size(), 1u);
        EXPECT_EQ(book.trace.DescendantEntries.front().LibraryPage, headingPage);
    }
}

// A date of a union line keeps its words together on a line at any width
// that holds them, the two ends of a range too (joined by kRangeJoint,
// which the box never draws): where it must, the line breaks between the
// two ends of a range, never after "od" or "do", nor before a year's "r.",
// and the union's mark stands with the date.
TEST(DescendantsList, AUnionDateStaysWholeOnALine) {
    BookSectionsRun book("QJ");
    const int probant = book.Person("Jan", "Nowak", 1);
    const int f = book.Family(probant, book.Person("Anna", "Lis", 0), {});
    book.FamilyRecord(f).DataSlubu = StoredDate("#400000969#00000981");
    book.FamilyRecord(f).MiejsceSlubu = "Kraków";
    ASSERT_EQ(book.Build(probant), 1);
    GF_WachlarzDraw& e = book.run.engine;
    DescendantFamilyText(e, *book.tree().FindPersonByLabel("1"));
    const QString nb = QString(QChar(0x00A0));
    const QString line = e.SchemaWorkList.value(1);
    EXPECT_EQ(line, kMarriageMark + "od" + nb + "969" + nb + "r." + kRangeJoint + "do" + nb + "981" + nb + "r. Kraków");
    PdfLibrary& pdf = book.run.pdf();
    pdf.SelectFont(e.DescendantDescriptionFont);
    pdf.SetTextSize(GF_WachlarzDraw::kSmallestFittedSize);
    for (double width = pdf.TextWidth(line.section(kRangeJoint, 0, 0)); width < 200; width += 0.5) {
        const GF_WachlarzDraw::BoxText fitted =
            e.FitTextInBox(line, e.DescendantDescriptionSize, width, std::numeric_limits<double>::infinity());
        EXPECT_FALSE(fitted.Joined().contains(kRangeJoint)) << width;
        for (const PdfTextLine& fittedLine : fitted.Lines) {
            const QString& l = fittedLine.text;
            const QStringList words = l.split(QRegularExpression("[ \\x{00A0}]"), Qt::SkipEmptyParts);
            EXPECT_NE(words.last(), "od") << width;
            EXPECT_NE(words.last(), "do") << width;
            EXPECT_NE(words.first(), "r.") << width;
            EXPECT_NE(words.last(), QString(QChar(0x221E))) << width;
        }
    }
}

// In an entry that goes on over several pages, each of its texts stands
// whole on one page: a union line (with its date) is never cut between two
// pages, and a union's "#n" heading stands with its first line.
TEST(DescendantsList, TextsOfAnEntryOverSeveralPagesStayWholeOnTheirPages) {
    if (!PopplerAvailable())
        GTEST_SKIP() << "no poppler";
    BookSectionsRun book("QJ");
    OnA6WithDefaultMargins(book);
    const int probant = book.Person("Henryk", "Tudor", 1);
    const int unions = 16;
    for (int u = 1; u <= unions; ++u) {
        const int f = book.Family(probant, book.Person("Katarzyna", "Aragońska", 0), {});
        // From 900 + u to 950 + u.
        book.FamilyRecord(f).DataSlubu = StoredDate(QString("#400000%1#00000%2").arg(900 + u).arg(950 + u));
        book.FamilyRecord(f).MiejsceSlubu = QString("Miasto%1a, Miasto%1b, Miasto%1c, Miasto%1d, Miasto%1e").arg(u);
    }
    ASSERT_EQ(book.Build(probant), 1);
    book.DescendantsList();
    ASSERT_GE(book.Pages(), 3);
    const QString path = book.run.Save("a6.pdf");
    ASSERT_FALSE(path.isEmpty());
    std::map<QString, std::set<int>> pagesOf;  // a union's number: the pages of its line and heading
    const QRegularExpression place("^Miasto(\\d+)[a-e],?$"), heading("^#(\\d+)$");
    for (int page = 2; page <= book.Pages() + 1; ++page)
        for (const PdfWord& w : PageWords(path, page))
            for (const QRegularExpression& re : {place, heading})
                if (const auto m = re.match(w.text); m.hasMatch())
                    pagesOf[m.captured(1)].insert(page);
    EXPECT_EQ(pagesOf.size(), size_t(unions));
    for (const auto& [number, pages] : pagesOf)
        EXPECT_EQ(pages.size(), 1u) << "union " << number.toStdString();
}

// The labels at the top of a page stand below the running header: its rule
// (a curve's low ends) and the section's caption under it; and on A6 the
// generations stand closer than the connectors' inset, yet no connector
// runs through an entry's label.
TEST(DescendantsList, LabelsStandBelowTheHeaderAndClearOfTheConnectors) {
    if (!PopplerAvailable())
        GTEST_SKIP() << "no poppler";
    struct Case {
        int ruleStyle;
        bool caption;
    };
    for (const Case& c : {Case{0, true}, Case{1, false}}) {
        SCOPED_TRACE(c.ruleStyle);
        BookSectionsRun book("QJ");
        OnA6WithDefaultMargins(book);
        GF_WachlarzProjekt& p = book.run.project;
        p.HeaderLineStyle = c.ruleStyle;
        p.HeaderAddSectionName = c.caption;
        ASSERT_EQ(book.Build(LineWithLeaves(book, 13, 40)), 1);
        book.DescendantsList();
        ASSERT_GE(book.Pages(), 4);
        GF_WachlarzDraw& e = book.run.engine;
        const QString path = book.run.Save("a6.pdf");
        ASSERT_FALSE(path.isEmpty());
        const double cm = book.Cm(1), top = 1.5 * cm, entriesTop = top + 2 * cm, entriesFoot = 14.8 * cm - 2.5 * cm;
        const double rule = c.ruleStyle == 0 ? top : top + e.FontLineHeight(e.HeaderFont, e.HeaderTextSize) / 2;
        const QStringList caption = GetText("SEKCJA_SCHEMAT_GRAFICZNY").split(' ');
        int labelsAtTop = 0, entryLabels = 0;
        for (int page = 3; page <= book.Pages() + 1; ++page) {
            const std::vector<PdfWord> words = PageWords(path, page);
            double headerFoot = rule;
            for (const PdfWord& w : words)
                if (c.caption && caption.contains(w.text) && w.yMin < entriesTop)
                    headerFoot = std::max(headerFoot, w.yMax);
            for (const PdfWord& w : words) {
                if (!kLabel.match(w.text).hasMatch() || w.yMin < top - cm || w.yMax > entriesFoot)
                    continue;
                if (w.yMax <= entriesTop + 1) {
                    ++labelsAtTop;
                    EXPECT_GE(w.yMin, headerFoot) << "page " << page << ": " << w.text.toStdString();
                    continue;
                }
                ++entryLabels;
                for (const BookTrace::ConnectorLine& l : book.trace.ConnectorLines) {
                    if (l.LibraryPage == page && l.Top < w.yMax && l.Bottom > w.yMin) {
                        EXPECT_FALSE(l.X > w.xMin - 0.5 && l.X < w.xMax)
                            << "page " << page << ": " << w.text.toStdString() << " crossed at " << l.X;
                    }
                }
            }
        }
        EXPECT_GE(labelsAtTop, 13 * (book.Pages() - 2));
        EXPECT_GT(entryLabels, 40);
    }
}

// On A6 a deep descendant's column is a few centimetres wide: its places
// come down in size before a word breaks, break after their commas, and a
// word even the smallest size cannot hold is cut with "…", as the schema
// boxes of the ancestors book set their texts.
TEST(DescendantsList, NarrowEntriesShrinkBreakAfterCommasAndMarkWhatTheyCut) {
    if (!PopplerAvailable())
        GTEST_SKIP() << "no poppler";
    BookSectionsRun book("QJ");
    OnA6WithDefaultMargins(book);
    const QStringList places = {"Llanfairpwllgwyngyllgogerychwyrndrobwllllantysiliogogogoch, Anglesey, Wales",
                                "Llanidloes, Montgomeryshire, Wales", "Saint-Denis-en-Lyons,Rhône,France",
                                "Caernarfon, Caernarfonshire, Wales"};
    int parent = book.Person("Gwilym", "Pryce-Montgomery", 1);
    const int probant = parent;
    for (int g = 1; g <= 12; ++g) {
        const int first = book.Person("Gwenllian", "Vaughan", 0), second = book.Person("Angharad", "Jones", 0);
        const int child = book.Person("Gwilym" + QString::number(g), "Pryce-Montgomery", 1);
        const int other = book.Person("Dafydd" + QString::number(g), "Pryce-Montgomery", 1);
        for (const int id : {first, second, child}) {
            book.Model(id).DataUr.ParseText(QString("17 MAR %1").arg(1600 + 25 * g));
            book.Model(id).MiejsceUr = places[(id + g) % 4];
            book.Model(id).DataZg.ParseText(QString("9 SEP %1").arg(1660 + 25 * g));
            book.Model(id).MiejsceZg = places[(id + g + 1) % 4];
            book.Model(id).Zmarla = 1;
        }
        const int f = book.Family(parent, first, {child});
        book.FamilyRecord(f).DataSlubu.ParseText(QString("%1").arg(1620 + 25 * g));
        book.FamilyRecord(f).MiejsceSlubu = places[g % 4];
        book.Family(parent, second, {other});
        parent = child;
    }
    ASSERT_EQ(book.Build(probant), 1);
    book.DescendantsList();
    const QString path = book.run.Save("a6.pdf");
    ASSERT_FALSE(path.isEmpty());
    GF_WachlarzDraw& e = book.run.engine;
    QStringList vocabulary = WordsAndParts(book.run.project.PageSchematListaPotomkowTitle);
    for (const VK_Osoba& entry : book.tree().Osoby) {
        vocabulary << entry.Etykieta << WordsAndParts(entry.SchemaName) << WordsAndParts(entry.SchemaText);
        DescendantFamilyText(e, entry);
        for (const QString& line : e.SchemaWorkList)
            vocabulary << WordsAndParts(line);
    }
    const double cm = book.Cm(1), height = 14.8 * cm;
    int cut = 0;
    for (int page = 2; page <= book.Pages() + 1; ++page) {
        std::vector<PdfWord> body;
        for (const PdfWord& w : PageWords(path, page))
            if (w.yMin > 1.5 * cm && w.yMax < height - 1.5 * cm)
                body.push_back(w);
        EXPECT_EQ(BrokenWords(body, vocabulary).join(" | ").toStdString(), "") << "page " << page;
        for (const PdfWord& w : body)
            cut += w.text.endsWith(QChar(0x2026));
    }
    EXPECT_GT(cut, 0);  // the Welsh village even at the smallest size
}

// A union's "#n (children)" heading stands left of its union's lines, and
// the lines of every union stand right of the widest heading: a later
// heading wider than the first (more children, a union number of two
// digits) never reaches into the marriage line beside it, on A6 where that
// line comes down to the smallest size.
TEST(DescendantsList, AUnionHeadingNeverSharesRoomWithTheLineBesideIt) {
    if (!PopplerAvailable())
        GTEST_SKIP() << "no poppler";
    struct Case {
        std::vector<int> children;  // per union
    };
    for (const Case& c : {Case{{1, 11}}, Case{{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}}}) {
        SCOPED_TRACE(c.children.size());
        BookSectionsRun book("QJ");
        OnA6WithDefaultMargins(book);
        const int probant = book.Person("Henryk", "Tudor", 1);
        for (size_t u = 0; u < c.children.size(); ++u) {
            std::vector<int> children;
            for (int i = 0; i < c.children[u]; ++i)
                children.push_back(book.Person("Dziecko", "Tudor", 1));
            const int f = book.Family(probant, book.Person("Katarzyna", "Aragońska", 0), children);
            book.FamilyRecord(f).DataSlubu.ParseText("11 JUN 1509");
            book.FamilyRecord(f).MiejsceSlubu = "Greenwich Palace, Kent";
        }
        ASSERT_EQ(book.Build(probant), 1);
        book.DescendantsList();
        const QString path = book.run.Save("a6.pdf");
        ASSERT_FALSE(path.isEmpty());
        const double cm = book.Cm(1), height = 14.8 * cm;
        for (int page = 2; page <= book.Pages() + 1; ++page) {
            std::vector<PdfWord> body;
            for (const PdfWord& w : PageWords(path, page))
                if (w.yMin > 1.5 * cm && w.yMax < height - 1.5 * cm)
                    body.push_back(w);
            EXPECT_EQ(OverlappingWords(body, 2.5 * cm, 10.5 * cm - 1.5 * cm).join(" | ").toStdString(), "")
                << "page " << page;
            // A heading's count run into the line beside it reads as one word: "(11)∞".
            for (const PdfWord& w : body)
                EXPECT_FALSE(w.text.contains(QRegularExpression("^\\(\\d+\\)\\S"))) << w.text.toStdString();
        }
    }
}

// A page crossed by the connectors of more generations than its label
// bands hold (sixty on A6) sets the labels it has room for and leaves out
// the rest: none runs past the right margin or over another, and the
// labels at the top of a page are far fewer than the lines crossing it.
TEST(DescendantsList, LabelsOfManyCrossingConnectorsStayBetweenTheMargins) {
    if (!PopplerAvailable())
        GTEST_SKIP() << "no poppler";
    BookSectionsRun book("QJ");
    OnA6WithDefaultMargins(book);
    const int generations = 60;
    ASSERT_EQ(book.Build(LineWithLeaves(book, generations, 40)), 1);
    book.DescendantsList();
    ASSERT_GE(book.Pages(), 4);
    const QString path = book.run.Save("a6.pdf");
    ASSERT_FALSE(path.isEmpty());
    const double cm = book.Cm(1), height = 14.8 * cm;
    int labels = 0;
    for (int page = 2; page <= book.Pages() + 1; ++page) {
        std::vector<PdfWord> body;
        for (const PdfWord& w : PageWords(path, page))
            if (w.yMin > 1.5 * cm && w.yMax < height - 1.5 * cm) {
                body.push_back(w);
                labels += kLabel.match(w.text).hasMatch();
            }
        EXPECT_EQ(OverlappingWords(body, 2.5 * cm, 10.5 * cm - 1.5 * cm).join(" | ").toStdString(), "")
            << "page " << page;
    }
    EXPECT_GT(labels, 0);
    std::map<int, int> tops;
    for (const BookTrace::ConnectorMark& m : book.trace.ConnectorMarks)
        tops[m.LibraryPage] += m.Top;
    for (const auto& [page, count] : tops)
        EXPECT_LT(count, generations) << "page " << page;
    ExpectEveryLineLabelledWhereItFits(book, height);
}
