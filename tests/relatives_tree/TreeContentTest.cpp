#include <gtest/gtest.h>

#include "TestSupport.h"
#include "TreeTestSupport.h"

namespace {

// Probant 1 with parents 2 and 3 and siblings 4 and 5; sibling 4 married 40
// and has child 41. The probant married 6 (whose parents are 9 and 10) and
// has children 7 and 8. Father 2 is a son of 11 and 12, whose other son 13
// (the uncle) married 14 and has children 15 and 16 (the cousins).
void buildFamily(TreeDatabase& d) {
    for (const int id : {1, 2, 4, 7, 9, 11, 13, 15, 40})
        d.Person(id, 1);
    for (const int id : {3, 5, 6, 8, 10, 12, 14, 16, 41})
        d.Person(id, 0);
    d.Family(100, 2, 3, {1, 4, 5});
    d.Family(101, 1, 6, {7, 8});
    d.Family(102, 9, 10, {6});
    d.Family(103, 11, 12, {2, 13});
    d.Family(104, 4, 40, {41});
    d.Family(105, 13, 14, {15, 16});
    d.Prepare();
}

QSet<int> ids(std::initializer_list<int> list) { return QSet<int>(list.begin(), list.end()); }

struct ContentCase {
    int type;
    bool siblings;
    QSet<int> persons;
};

}  // namespace

TEST(TreeContent, PersonsOfEveryTreeTypeWithAndWithoutSiblings) {
    const QSet<int> ancestors = ids({1, 2, 3, 11, 12});
    const QSet<int> ancestorsAndDescendants = ancestors + ids({6, 7, 8});
    const QSet<int> relatives = ids({1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 40, 41});
    const ContentCase cases[] = {
        {0, false, ancestors},
        {0, true, ancestors + ids({4, 5})},
        {1, false, ancestorsAndDescendants},
        {1, true, ancestorsAndDescendants + ids({4, 5, 40, 41})},
        {2, false, ids({1, 6, 7, 8})},
        {2, true, ids({1, 6, 7, 8})},
        {3, false, relatives},
        {3, true, relatives},
        {4, false, relatives + ids({9, 10})},
        {4, true, relatives + ids({9, 10})},
    };
    for (const ContentCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << (c.siblings ? " with siblings" : ""));
        TreeDatabase d;
        buildFamily(d);
        TreeUnderTest t(1, c.type);
        t.tree.Ustawienia.ProbantRodzenstwo = c.siblings;
        ASSERT_TRUE(t.WriteGraph());
        EXPECT_EQ(DotPersons(t.Graph()), c.persons);
        EXPECT_EQ(QSet<int>(t.tree.Ustawienia.ZapisaneOsoby.Items().begin(), t.tree.Ustawienia.ZapisaneOsoby.Items().end()),
                  c.persons);
    }
}

TEST(TreeContent, ProbantsWithoutLinksFailWithTheirMessage) {
    struct Case {
        int probant;
        int type;
        QString message;
    } cases[] = {
        {17, 3, "Brak danych osoby o ID: 17"},
        {50, 3, "Osoba o ID: [50] nie ma powiązań z innymi osobami!"},
        {50, 0, "Osoba o ID: [50] nie ma powiązań z innymi osobami!"},
        {6, 3, ""},  // 6 has parents and a family: fine
        {2, 0, ""},
        {9, 0, "Osoba o ID: [9] nie ma przodków!"},
        {7, 2, "Osoba o ID: [7] nie ma potomków!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.probant);
        TreeDatabase d;
        buildFamily(d);
        d.Person(50);
        TreeUnderTest t(c.probant, c.type);
        EXPECT_EQ(t.WriteGraph(), c.message.isEmpty());
        EXPECT_EQ(t.tree.Ustawienia.Komunikat, c.message);
        // The file is written also after a failed walk, as a closed graph.
        EXPECT_TRUE(t.Graph().endsWith("}\r\n"));
    }
}

TEST(TreeContent, HighlightRangeFollowsTheKeyAndTheTreeType) {
    struct Case {
        int type;
        QString range;  // empty: key absent
        std::vector<int> highlighted;
    } cases[] = {
        {3, "", {1}},
        {3, "0", {}},
        {3, "2", {1, 4, 5}},
        {2, "2", {}},  // the parents' family is not walked
        {2, "1", {1}},
    };
    for (const Case& c : cases) {
        TreeDatabase d;
        buildFamily(d);
        TreeUnderTest t(1, c.type);
        if (!c.range.isEmpty())
            t.SetKey("WyroznijZakres", c.range);
        ASSERT_TRUE(t.WriteGraph());
        EXPECT_EQ(t.tree.Ustawienia.WyroznioneOsoby.Items(), c.highlighted) << c.type << " " << c.range.toStdString();
    }
}

TEST(TreeContent, RepeatedChildrenAndOneParentFamilies) {
    TreeDatabase d;
    d.Person(1);
    d.Person(2, 0);
    d.Person(3);
    d.Family(10, -1, 2, {1, 1, 3});  // only a wife; child 1 listed twice
    d.Prepare();
    TreeUnderTest t(1, 3);
    ASSERT_TRUE(t.WriteGraph());
    const QString dot = t.Graph();
    EXPECT_EQ(dot.count(QRegularExpression("^1 \\[", QRegularExpression::MultilineOption)), 1);
    EXPECT_EQ(dot.count("f_10 -> 1\r\n"), 1);
    EXPECT_TRUE(dot.contains("2 -> f_10\r\n"));
    EXPECT_EQ(DotPersons(dot), ids({1, 2, 3}));
}

TEST(TreeContent, FamilyWithoutSpousesIsSkippedWithAllBeyondIt) {
    TreeDatabase d;
    d.Person(1);
    d.Person(2);
    d.Person(3, 0);
    d.Person(4);
    d.Family(10, -1, -1, {1, 2});  // parents unknown
    d.Family(11, 1, 3, {4});
    d.Prepare();
    TreeUnderTest t(1, 3);
    ASSERT_TRUE(t.WriteGraph());
    EXPECT_EQ(DotPersons(t.Graph()), ids({1, 3, 4}));
    EXPECT_FALSE(t.Graph().contains("f_10"));
}

TEST(TreeContent, AbortBetweenWavesStopsTheWalk) {
    TreeDatabase d;
    buildFamily(d);
    TreeUnderTest t(1, 3);
    int families = 0;
    t.tree.SetProgress([&](const QString& text, int, int) {
        if (text.startsWith("Dodawanie do drzewa rodziny o ID: ") && ++families == 1)
            t.tree.Ustawienia.Przerwane = true;
    });
    EXPECT_FALSE(t.tree.CreateTree());
    // The first wave (the parents' family and the probant's own) was finished.
    EXPECT_EQ(t.tree.Ustawienia.ZapisaneRodziny.Items(), (std::vector<int>{100, 101}));
}

namespace {
// Two descendants of the probant of different generations married: grandchild
// C1 (via A) married C2, a great-great-great-grandchild (via B, B2, B3, B4).
// B4's wife X has parents XF and XM; C2 has a sister S2; C1 and C2 have K,
// who married KW and has KK.
enum CrossGenerations {
    P = 1, PW, A, AW, B, BW, C1, B2, B2W, B3, B3W, B4, X, XF, XM, C2, S2, K, KW, KK
};
void buildCrossGenerations(TreeDatabase& d) {
    for (const int id : {P, A, B, C1, B2, B3, B4, XF, K, KK})
        d.Person(id, 1);
    for (const int id : {PW, AW, BW, B2W, B3W, X, XM, C2, S2, KW})
        d.Person(id, 0);
    d.Family(100, P, PW, {A, B});
    d.Family(101, A, AW, {C1});
    d.Family(102, B, BW, {B2});
    d.Family(103, B2, B2W, {B3});
    d.Family(104, B3, B3W, {B4});
    d.Family(105, XF, XM, {X});
    d.Family(106, B4, X, {C2, S2});
    d.Family(107, C1, C2, {K});
    d.Family(108, K, KW, {KK});
    d.Prepare();
}
}  // namespace

TEST(TreeContent, BothPassesWalkTheSamePersons) {
    const QSet<int> descendants = ids({P, PW, A, AW, B, BW, C1, B2, B2W, B3, B3W, B4, X, C2, S2, K, KW, KK});
    for (const int type : {1, 3})
        for (const bool siblings : {false, true}) {
            SCOPED_TRACE(testing::Message() << "type " << type << (siblings ? " with siblings" : ""));
            TreeDatabase d;
            buildCrossGenerations(d);
            TreeUnderTest t(P, type);
            t.tree.Ustawienia.ProbantRodzenstwo = siblings;
            t.tree.Ustawienia.PrzebiegPomiarowy = true;
            ASSERT_TRUE(t.tree.CreateTree());
            const QSet<int> measured = DotPersons(t.Graph());
            t.tree.Ustawienia.PrzebiegPomiarowy = false;
            ASSERT_TRUE(t.tree.CreateTree());
            EXPECT_EQ(measured, descendants);
            EXPECT_EQ(DotPersons(t.Graph()), descendants);
        }
}

TEST(TreeContent, GenerationLimitsCountFromTheProbantAsTheWalkGoes) {
    struct Case {
        int type;
        int ancestors;
        int descendants;
        QSet<int> persons;
        QSet<int> families;
    } cases[] = {
        // The grandparents' generation and beyond are not walked: no
        // grandparents, no uncle and cousins.
        {3, 1, -1, ids({1, 2, 3, 4, 5, 6, 7, 8, 40, 41}), ids({100, 101, 104})},
        {1, 1, -1, ids({1, 2, 3, 6, 7, 8}), ids({100, 101})},
        // The probant's family stays, the children go.
        {1, -1, 0, ids({1, 2, 3, 6, 11, 12}), ids({100, 101, 103})},
        {4, 1, 0, ids({1, 2, 3, 4, 5, 6, 9, 10, 40}), ids({100, 101, 102, 104})},
        // Nothing above the probant: a tree of ancestors is the probant alone.
        {3, 0, -1, ids({1, 6, 7, 8}), ids({101})},
        {0, 0, -1, ids({1}), {}},
        // Limits beyond the tree keep all of it.
        {4, 9, 9, ids({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 40, 41}),
         ids({100, 101, 102, 103, 104, 105})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", limits " << c.ancestors << " / " << c.descendants);
        TreeDatabase d;
        buildFamily(d);
        TreeUnderTest t(1, c.type);
        t.tree.Ustawienia.OgraniczPokoleniaPrzodkow = c.ancestors;
        t.tree.Ustawienia.OgraniczPokoleniaPotomkow = c.descendants;
        ASSERT_TRUE(t.WriteGraph());
        const QString dot = t.Graph();
        EXPECT_EQ(DotPersons(dot), c.persons);
        const std::vector<int>& written = t.tree.Ustawienia.ZapisaneRodziny.Items();
        EXPECT_EQ(QSet<int>(written.begin(), written.end()), c.families);
        // Every edge joins two written nodes: dot makes up no box.
        static const QRegularExpression edge(QStringLiteral("^(f_)?(\\d+) -> (f_)?(\\d+)\r$"),
                                             QRegularExpression::MultilineOption);
        for (auto it = edge.globalMatch(dot); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            for (const int i : {1, 3}) {
                const int id = m.captured(i + 1).toInt();
                EXPECT_TRUE(m.captured(i).isEmpty() ? c.persons.contains(id) : c.families.contains(id))
                    << m.captured(0).toStdString();
            }
        }
    }
}

TEST(TreeContent, GenerationOfAPersonIsTheOneFirstReached) {
    // C1 is the probant's grandchild; his wife C2 joins in his generation
    // although her own line puts her three generations lower.
    TreeDatabase d;
    buildCrossGenerations(d);
    TreeUnderTest t(P, 2);
    t.tree.Ustawienia.OgraniczPokoleniaPotomkow = 2;
    ASSERT_TRUE(t.WriteGraph());
    EXPECT_EQ(DotPersons(t.Graph()), ids({P, PW, A, AW, B, BW, C1, C2, B2, B2W}));
}

TEST(TreeContent, LongChainBeyondTheLimitIsNotWalked) {
    // 100,000 generations of fathers above the probant 0.
    constexpr int kGenerations = 100000;
    TreeDatabase d;
    for (int id = 0; id <= kGenerations; ++id)
        d.Person(id);
    for (int id = 0; id < kGenerations; ++id)
        d.Family(1000000 + id, id + 1, -1, {id});
    d.Prepare();
    TreeUnderTest t(0, 0);
    t.tree.Ustawienia.OgraniczPokoleniaPrzodkow = 10;
    ASSERT_TRUE(t.WriteGraph());
    QSet<int> persons;
    for (int id = 0; id <= 10; ++id)
        persons.insert(id);
    EXPECT_EQ(DotPersons(t.Graph()), persons);
    EXPECT_EQ(t.tree.Ustawienia.ZapisaneRodziny.Count(), 10);
}

TEST(TreeContent, APersonListedAsHisOwnChildIsNoLoop) {
    // 1 is husband and child of family 10, and married again (family 11).
    TreeDatabase d;
    d.Person(1);
    d.Person(2, 0);
    d.Person(3, 0);
    d.Person(4);
    d.Family(10, 1, 2, {1});
    d.Family(11, 1, 3, {4});
    d.Prepare();
    for (const int type : {0, 1, 3, 4}) {
        SCOPED_TRACE(type);
        TreeUnderTest t(1, type);
        ASSERT_TRUE(t.WriteGraph());
        const QString dot = t.Graph();
        EXPECT_TRUE(dot.contains("1 -> f_10\r\n"));
        EXPECT_FALSE(dot.contains("f_10 -> 1\r\n"));
        EXPECT_EQ(t.tree.Ustawienia.LiczbaRelacjiWGore, 1);
        EXPECT_EQ(DotPersons(dot), type == 0 ? ids({1, 2}) : ids({1, 2, 3, 4}));
    }
}

// Children whose own lists name the families they are children of, as some
// Kinmara files have them: 3 names his parents' family 10, 4 it and her
// mother's family 11 and nothing else. Those are never their unions: 4 has
// no descendants, 3 only those of his marriage 12, and no walk draws a child
// as a partner of a family he is a child of.
TEST(TreeContent, FamiliesAChildIsOfAreNeverHisUnions) {
    TreeDatabase d;
    for (const int id : {1, 3, 7})
        d.Person(id, 1);
    for (const int id : {2, 4, 5})
        d.Person(id, 0);
    d.Family(10, 1, 2, {3, 4});
    d.Family(11, -1, 2, {4});
    d.Family(12, 3, 5, {7});
    d.db.FindPersonById(3)->Rodziny = {10, 12};
    d.db.FindPersonById(4)->Rodziny = {11, 10};
    d.Prepare();
    struct Case {
        int probant;
        int type;
        QSet<int> persons;  // empty: the walk fails
    } cases[] = {
        {1, 2, ids({1, 2, 3, 4, 5, 7})}, {3, 2, ids({3, 5, 7})}, {4, 2, {}},
        {4, 0, ids({1, 2, 4})},          {4, 1, ids({1, 2, 4})}, {1, 3, ids({1, 2, 3, 4, 5, 7})},
        {7, 4, ids({1, 2, 3, 4, 5, 7})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "probant " << c.probant << " type " << c.type);
        TreeUnderTest t(c.probant, c.type);
        ASSERT_EQ(t.WriteGraph(), !c.persons.isEmpty());
        const QString dot = t.Graph();
        if (c.persons.isEmpty()) {
            EXPECT_EQ(t.tree.Ustawienia.Komunikat, "Osoba o ID: [4] nie ma potomków!");
        }
        EXPECT_EQ(DotPersons(dot), c.persons);
        for (const char* edge : {"3 -> f_10\r\n", "4 -> f_10\r\n", "4 -> f_11\r\n"})
            EXPECT_FALSE(dot.contains(edge)) << edge;
    }
}
