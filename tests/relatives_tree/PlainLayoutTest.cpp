/*
 * Checks how VKDrzewo reads the plain text output of Graphviz: node lines become person and family
 * items, edge lines become relations, and the graph line gives the size. ReadPlainLayout() looks
 * the names up in the tree database, so a test that expects items fills a TreeDatabase first.
 * Limits, probant and the abort flag are set in Ustawienia before the reading, which acts on them.
 * The file lies in a temporary folder that has to live until the reading is done.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "TreeTestSupport.h"
#include "relatives_tree/GraphvizLayout.h"

namespace {

// Returns the path for ReadPlainLayout(). The local QFile closes on return, which flushes the
// text, so the reader finds the file complete.
QString writePlain(const QTemporaryDir& dir, const QString& text) {
    const QString path = dir.filePath("vk.dot.plain");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text.toUtf8());
    return path;
}

// Four generations, 1 inch apart: grandparents 20 and 21 (family 30), their
// son 10 with wife 11 (family 31), their children the probant 1 and 2
// (family 32 of 1 and 3 below), and the probant's child 5.
void buildGenerations(TreeDatabase& d) {
    for (const int id : {1, 2, 3, 5, 10, 11, 20, 21})
        d.Person(id);
    d.Family(30, 20, 21, {10});
    // Person 1 is a child here and a partner in family 32, which links the upper generations to
    // the lower ones.
    d.Family(31, 10, 11, {1, 2});
    d.Family(32, 1, 3, {5});
    d.Prepare();
}

const char* kGenerations =
    "graph 1 10 8\n"
    "node 20 1 0.5 1 0.5 20 solid box black lightgrey\n"
    "node 21 3 0.5 1 0.5 21 solid box black lightgrey\n"
    "node f_30 2 1.25 0.5 0.3 F_30 solid box black lightgrey\n"
    "node 10 1.5 2.5 1 0.5 10 solid box black lightgrey\n"
    "node 11 4 2.5 1 0.5 11 solid box black lightgrey\n"
    "node f_31 3 3.25 0.5 0.3 F_31 solid box black lightgrey\n"
    "node 1 2 4.5 1 0.5 1 solid box black lightgrey\n"
    "node 2 5 4.5 1 0.5 2 solid box black lightgrey\n"
    "node 3 0.75 4.5 1 0.5 3 solid box black lightgrey\n"
    "node f_32 1.5 5.25 0.5 0.3 F_32 solid box black lightgrey\n"
    "node 5 1.5 6.5 1 0.5 5 solid box black lightgrey\n"
    "edge 20 f_30 4 1 0.75 1 1 1 1 1 1.1 solid black\n"
    "edge 21 f_30 4 1 0.75 1 1 1 1 1 1.1 solid black\n"
    "edge f_30 10 4 1 0.75 1 1 1 1 1 1.1 solid black\n"
    "edge 10 f_31 4 1 0.75 1 1 1 1 1 1.1 solid black\n"
    "edge 11 f_31 4 1 0.75 1 1 1 1 1 1.1 solid black\n"
    "edge f_31 1 4 1 0.75 1 1 1 1 1 1.1 solid black\n"
    "edge f_31 2 4 1 0.75 1 1 1 1 1 1.1 solid black\n"
    "edge 1 f_32 4 1 0.75 1 1 1 1 1 1.1 solid black\n"
    "edge 3 f_32 4 1 0.75 1 1 1 1 1 1.1 solid black\n"
    "edge f_32 5 4 1 0.75 1 1 1 1 1 1.1 solid black\n"
    "stop\n";

// Joins persons and families into one list, sorted as text, so a comparison does not depend on the
// reading order. Sorted this way "10" comes before "2", and the f_ names follow the numbers.
QStringList names(const VKDrzewo& tree) {
    QStringList list;
    for (int i = 0; i < tree.GetPersonCount(); ++i)
        list << tree.GetPerson(i).Nazwa;
    for (int i = 0; i < tree.GetFamilyCount(); ++i)
        list << tree.GetFamily(i).Nazwa;
    list.sort();
    return list;
}

}  // namespace

TEST(PlainLayout, GraphLineAndNodeCentresWithoutLimits) {
    TreeDatabase d;
    d.Person(12);
    d.Family(7, 12, -1, {});
    QTemporaryDir dir;
    // The lines end in \r\n, and one label stands in quotes; neither may disturb the fields.
    const QString path = writePlain(dir,
                                    "graph 1 10.5 7.25\r\n"
                                    "node 12 1.5 2.0 1.0 0.5 12 solid box black lightgrey\r\n"
                                    "node f_7 3 3 0.5 0.25 \"F_7\" solid box black lightgrey\r\n"
                                    "edge 12 f_7 4 1.5 2.25 1.5 2.5 3 2.7 3 2.875 solid black\r\n"
                                    "stop\r\n");
    VKDrzewo tree;
    ASSERT_TRUE(tree.ReadPlainLayout(path));
    EXPECT_DOUBLE_EQ(tree.Szerokosc, 10.5);
    EXPECT_DOUBLE_EQ(tree.Wysokosc, 7.25);
    ASSERT_EQ(tree.GetPersonCount(), 1);
    const VKDrzewoItem& p = tree.GetPerson(0);
    EXPECT_EQ(p.Nazwa, "12");
    EXPECT_EQ(p.IdOsoby, 12);
    // The file gives centres, the item keeps its top left corner: 1.5 - 1.0 / 2 = 1.0 across and
    // 2.0 - 0.5 / 2 = 1.75 down.
    EXPECT_DOUBLE_EQ(p.X, 1.0);
    EXPECT_DOUBLE_EQ(p.Y, 1.75);
    EXPECT_DOUBLE_EQ(p.BazoweY, 1.75);
    EXPECT_DOUBLE_EQ(p.Szerokosc, 1.0);
    EXPECT_DOUBLE_EQ(p.Wysokosc, 0.5);
    // The description is the chart label from the database, not the label field of the node line.
    EXPECT_EQ(p.Opis, d.db.FindPersonById(12)->GetChartLabel(gDaneOsobyDisplayStyle, false, false));
    ASSERT_EQ(tree.GetFamilyCount(), 1);
    EXPECT_EQ(tree.GetFamily(0).IdRodziny, 7);
    EXPECT_TRUE(tree.GetFamily(0).IsFamily());
    EXPECT_EQ(tree.GetFamily(0).Opis, d.db.FindFamilyById(7)->GetChartLabel(gDaneOsobyDisplayStyle));
    ASSERT_EQ(tree.GetRelationCount(), 1);
    EXPECT_EQ(tree.GetRelation(0).NazwaPoczatku, "12");
    EXPECT_EQ(tree.GetRelation(0).NazwaKonca, "f_7");
    EXPECT_EQ(tree.GetRelation(0).TorLinii, -1);
}

TEST(PlainLayout, ShortLinesAndUnknownNamesAreSkipped) {
    TreeDatabase d;
    d.Person(12);
    QTemporaryDir dir;
    // The graph line lacks its size, and the first line of person 12 lacks width and height. There
    // is no stop line either: the reading ends with the file and still succeeds.
    const QString path = writePlain(dir,
                                    "graph 1\n"
                                    "node 12 1 1\n"
                                    "node 99 1 1 1 1\n"        // no such person
                                    "node f_5 1 1 1 1\n"       // no such family
                                    "node x7 1 1 1 1\n"        // not a name of this tree
                                    "node 12 2 2 1 1 12\n"
                                    "edge 12\n"
                                    "\n"
                                    "node\n");
    VKDrzewo tree;
    ASSERT_TRUE(tree.ReadPlainLayout(path));
    EXPECT_EQ(tree.Szerokosc, 0);
    ASSERT_EQ(tree.GetPersonCount(), 1);
    // 2 - 1 / 2 = 1.5 comes from the complete line of person 12, so the short one before it left
    // nothing behind.
    EXPECT_DOUBLE_EQ(tree.GetPerson(0).X, 1.5);
    EXPECT_EQ(tree.GetFamilyCount(), 0);
    EXPECT_EQ(tree.GetRelationCount(), 0);
}

TEST(PlainLayout, MissingResultFileIsReported) {
    VKDrzewo tree;
    // A failed reading returns false and leaves a message in Ustawienia for the caller to show.
    EXPECT_FALSE(tree.ReadPlainLayout("/nonexistent/vk.dot.plain"));
    EXPECT_FALSE(tree.Ustawienia.Komunikat.isEmpty());
}

// Each single space separates, so two in a row enclose an empty field. Quotes keep a text with
// spaces together and are dropped themselves. An empty line gives no fields at all, not one empty
// field.
TEST(PlainLayout, SplitFields) {
    EXPECT_EQ(SplitPlainLine("node 12 1.5"), (QStringList{"node", "12", "1.5"}));
    EXPECT_EQ(SplitPlainLine("node \"a b\" 1"), (QStringList{"node", "a b", "1"}));
    EXPECT_EQ(SplitPlainLine("a  b"), (QStringList{"a", "", "b"}));
    EXPECT_TRUE(SplitPlainLine("").isEmpty());
}

TEST(PlainLayout, LimitsKeepEveryBoxAndMoveTheTreeToTheOrigin) {
    const QStringList all = {"1", "10", "11", "2", "20", "21", "3", "5", "f_30", "f_31", "f_32"};
    // A limit of -1 means none. The limited sizes are right edge less left edge, 5.5 - 0.25, and
    // bottom less top, 6.75 - 0.25.
    struct Case {
        int ancestors;
        int descendants;
        double width;
        double height;
    } cases[] = {
        // No limit: nothing moves, the size is the graph line's.
        {-1, -1, 10, 8},
        // The walk has left out what lies beyond the limits: every box dot
        // placed stays, whatever its row; the size is the boxes' extent.
        {0, -1, 5.5 - 0.25, 6.75 - 0.25},
        {1, 0, 5.5 - 0.25, 6.75 - 0.25},
        {7, 9, 5.5 - 0.25, 6.75 - 0.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ancestors << " / " << c.descendants);
        TreeDatabase d;
        buildGenerations(d);
        QTemporaryDir dir;
        VKDrzewo tree;
        tree.Ustawienia.Probant = 1;
        tree.Ustawienia.OgraniczPokoleniaPrzodkow = c.ancestors;
        tree.Ustawienia.OgraniczPokoleniaPotomkow = c.descendants;
        ASSERT_TRUE(tree.ReadPlainLayout(writePlain(dir, kGenerations)));
        EXPECT_EQ(names(tree), all);
        EXPECT_EQ(tree.GetRelationCount(), 10);
        EXPECT_NEAR(tree.Szerokosc, c.width, 1e-9);
        EXPECT_NEAR(tree.Wysokosc, c.height, 1e-9);
        const VKDrzewoItem* top = tree.FindPersonItem(20);
        ASSERT_NE(top, nullptr);
        // With a limit set, the outermost left and top edges move to 0. Both lie at 0.25 in this
        // layout, so one shift serves x and y. Testing the ancestors alone is enough because no
        // case limits only the descendants; such a new case would need this condition changed.
        const double shift = c.ancestors < 0 ? 0 : 0.25;
        EXPECT_DOUBLE_EQ(top->Y, 0.25 - shift);
        // BazoweY has to move along with Y.
        EXPECT_DOUBLE_EQ(top->BazoweY, 0.25 - shift);
        EXPECT_DOUBLE_EQ(tree.FindPersonItem(3)->X, 0.25 - shift);
    }
}

TEST(PlainLayout, AGraphSizeTheBoxesContradictBecomesTheirExtent) {
    TreeDatabase d;
    d.Person(1);
    d.Person(2, 0);
    d.Family(10, 1, 2, {});
    const char* boxes =
        "node f_10 1.0897 1.6458 0.97222 0.31944 F_10 solid box black lightgrey\n"
        "node 1 1.0897 2.7431 0.75 1.0972 1 solid box black lightgrey\n"
        "node 2 1.0897 0.54861 0.79167 1.0972 2 solid box black lightgrey\n"
        "edge 2 f_10 4 1.0897 1.103 1.0895 4636.8 0.034134 2.9826e+07 0.034134 2.9826e+07 solid black\n"
        "stop\n";
    // The widest box is the family, 0.97222, and all three share one centre line, so it alone sets
    // the width. The height runs from the top of person 2, 0.54861 - 0.5486 = 0.00001, to the
    // bottom of person 1, 2.7431 + 0.5486 = 3.2917. One bad measure replaces both: in the first
    // case the width 1.5758 would fit, yet it becomes 0.97222 as well. The last size holds the
    // boxes, which end near 1.5758 and 3.2917, and so it stays.
    const struct {
        const char* graph;
        double width;
        double height;
    } cases[] = {
        // A wild edge curve: the height is absurd.
        {"graph 1 1.5758 2.9826e+07\n", 0.97222, 3.2917 - 0.00001},
        // Boxes outside the graph; a size that is no number.
        {"graph 1 0.2 0.3\n", 0.97222, 3.2917 - 0.00001},
        {"graph 1 nan inf\n", 0.97222, 3.2917 - 0.00001},
        // A sound size stays, margin included.
        {"graph 1 1.6 3.4\n", 1.6, 3.4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.graph);
        QTemporaryDir dir;
        VKDrzewo tree;
        ASSERT_TRUE(tree.ReadPlainLayout(writePlain(dir, QString(c.graph) + boxes)));
        // The numbers in the text are rounded to about five digits, hence a coarser tolerance than
        // elsewhere.
        EXPECT_NEAR(tree.Szerokosc, c.width, 1e-4);
        EXPECT_NEAR(tree.Wysokosc, c.height, 1e-4);
        // A corrected size is of use only if the boxes moved with it, so each person must lie
        // within the new bounds.
        for (int i = 0; i < tree.GetPersonCount(); ++i) {
            const VKDrzewoItem& b = tree.GetPerson(i);
            EXPECT_GE(b.X, -1e-9);
            EXPECT_LE(b.X + b.Szerokosc, tree.Szerokosc + 1e-9);
            EXPECT_LE(b.Y + b.Wysokosc, tree.Wysokosc + 1e-9);
        }
    }
}

// Person 77 has no node in the layout. Even with an ancestor limit of 0 the reading must succeed
// and drop nothing.
TEST(PlainLayout, ProbantWithoutABoxKeepsEverything) {
    TreeDatabase d;
    buildGenerations(d);
    QTemporaryDir dir;
    VKDrzewo tree;
    tree.Ustawienia.Probant = 77;
    tree.Ustawienia.OgraniczPokoleniaPrzodkow = 0;
    ASSERT_TRUE(tree.ReadPlainLayout(writePlain(dir, kGenerations)));
    EXPECT_EQ(tree.GetPersonCount(), 8);
    EXPECT_EQ(tree.GetFamilyCount(), 3);
}

TEST(PlainLayout, AbortStopsTheReading) {
    TreeDatabase d;
    buildGenerations(d);
    QTemporaryDir dir;
    VKDrzewo tree;
    // The flag is raised before the reading starts. The same text reads without trouble in other
    // tests, so the failure and the empty tree come from the flag alone.
    tree.Ustawienia.Przerwane = true;
    EXPECT_FALSE(tree.ReadPlainLayout(writePlain(dir, kGenerations)));
    EXPECT_EQ(tree.GetPersonCount(), 0);
}
