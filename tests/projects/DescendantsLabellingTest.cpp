/*
 * Checks how the builder of PersonSetsFixture turns families into the labelled list of a
 * descendants book. A typical test records persons and families in the model, sets project
 * options, builds from a probant and reads the entries in order. A descendant's label is the
 * generation and a counter within it; a spouse's entry instead adds a letter to the partner's
 * label. Labels are also written back to the model's records. Options have to be set before Build,
 * since they decide whether spouses appear, how deep the walk goes and which union is followed.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <set>

#include "PersonSetsTestSupport.h"
#include "tools/KinmaraGenerator.h"

namespace {
// "label:id" of every entry, spouse entries with "s".
QStringList walk(const PersonSetsFixture& f) {
    // The s is added here, not stored in the label: a spouse labelled 1.a prints as 1.as, which
    // tells her from a descendant's entry.
    QStringList out;
    for (const VK_Osoba& e : f.Entries())
        out << e.Etykieta + (e.KopiaMalzonka ? "s" : "");
    return out;
}

// A probant with unions A (two children) and B (one child).
struct TwoUnions {
    // The families are recorded in this order, so Anna's union takes letter a and number 1,
    // Beata's b and 2.
    explicit TwoUnions(PersonSetsFixture& f) {
        probant = f.Person("Probant", 1);
        wifeA = f.Person("Anna", 0);
        wifeB = f.Person("Beata", 0);
        c1 = f.Person("C1", 1);
        c2 = f.Person("C2", 0);
        c3 = f.Person("C3", 1);
        unionA = f.Family(probant, wifeA, {c1, c2});
        unionB = f.Family(probant, wifeB, {c3});
    }
    int probant, wifeA, wifeB, c1, c2, c3, unionA, unionB;
};
}  // namespace

TEST(DescendantsLabelling, DepthFirstWithOneCounterPerGeneration) {
    PersonSetsFixture f("QJ");
    f.project.PageSchematNarracyjnyPokazWspolmalzonkow = false;
    const int probant = f.Person("P", 1), a = f.Person("A", 1), b = f.Person("B", 0);
    const int a1 = f.Person("A1", 1), a2 = f.Person("A2", 0), b1 = f.Person("B1", 1);
    // -1 stands for a parent not recorded; children still descend through the one who is, so B1 is
    // reached through his mother B.
    f.Family(probant, -1, {a, b});
    f.Family(a, -1, {a1, a2});
    f.Family(-1, b, {b1});
    ASSERT_EQ(f.Build(probant), 1);
    // The counter belongs to the generation, not the parent: A1 and A2 take 3.1 and 3.2, so B1,
    // the only child of 2.2, is 3.3.
    EXPECT_EQ(f.Labels(), QStringList({"1", "2.1", "3.1", "3.2", "2.2", "3.3"}));
    const auto& e = f.Entries();
    EXPECT_EQ(e[2].EtykietaRodzica, "2.1");
    EXPECT_EQ(e[5].EtykietaRodzica, "2.2");
    EXPECT_EQ(e[5].Matka, b);
    EXPECT_EQ(e[5].Ojciec, -1);
    EXPECT_EQ(e[0].LiczbaDzieci, 2);
    EXPECT_EQ(e[1].LiczbaDzieci, 2);
    EXPECT_EQ(e[2].LiczbaDzieci, 0);
    for (const VK_Osoba& entry : e)
        EXPECT_EQ(entry.Numer, 1);
    EXPECT_EQ(f.project.UkladStron.PokoleniaNaPierwszejStronie, 2);  // the descendants book's split
    EXPECT_EQ(f.project.UkladStron.PokoleniaNaKolejnychStronach, 2);
    EXPECT_EQ(f.model.FindPerson(b1)->Etykieta, "3.3");
}

TEST(DescendantsLabelling, UnionsChildNumbersAndSpouseEntries) {
    PersonSetsFixture f("QJ");
    TwoUnions u(f);
    ASSERT_EQ(f.Build(u.probant), 1);
    // Each spouse entry comes right before the children of that union. The generation counter runs
    // on across unions, so Beata's child is 2.3.
    EXPECT_EQ(walk(f), QStringList({"1", "1.as", "2.1", "2.2", "1.bs", "2.3"}));
    const auto& e = f.Entries();
    struct Expected {
        int index, unionNumber, childNumber, parentsUnion;
    };
    // The child number also runs on across the probant's unions: C3 is the only child of union 2
    // but the third child overall.
    for (const Expected& x : {Expected{2, 1, 1, u.unionA}, Expected{3, 1, 2, u.unionA}, Expected{5, 2, 3, u.unionB}}) {
        EXPECT_EQ(e[x.index].NumerZwiazkuRodzica, x.unionNumber);
        EXPECT_EQ(e[x.index].NrDziecka, x.childNumber);
        EXPECT_EQ(e[x.index].IdRodzinyRodzicow, x.parentsUnion);
        EXPECT_EQ(e[x.index].Ojciec, u.probant);
    }
    EXPECT_EQ(e[1].ID, u.wifeA);
    EXPECT_EQ(e[1].IdRodzinyMalzonka, u.unionA);
    EXPECT_EQ(e[1].EtykietaRodzica, "1");
    EXPECT_EQ(e[1].NumerZwiazkuRodzica, 0);
    EXPECT_EQ(e[1].NrDziecka, 0);
    EXPECT_EQ(e[1].Pokolenie, 1);
    EXPECT_EQ(e[0].LiczbaDzieci, 3);
    EXPECT_EQ(e[0].RodzinyWsk, std::vector<int>({u.unionA, u.unionB}));
    // The model keeps the spouse's values but not the spouse flag.
    EXPECT_EQ(f.model.FindPerson(u.wifeA)->Etykieta, "1.a");
    EXPECT_FALSE(f.model.FindPerson(u.wifeA)->KopiaMalzonka);
    EXPECT_EQ(f.project.UkladStron.FindPersonById(u.wifeA)->Etykieta, "1.a");
}

TEST(DescendantsLabelling, MaritalBookWalksTheChosenUnion) {
    for (bool spouses : {true, false}) {
        PersonSetsFixture f("QJ");
        TwoUnions u(f);
        f.project.ProbanKsiegaMalzenska = true;
        f.project.PageSchematNarracyjnyPokazWspolmalzonkow = spouses;
        std::vector<UnionChoiceRequest> asked;
        // AskUnion returns an index into Items; the builder stores the family and spouse it stands
        // for in the project.
        f.builder.AskUnion = [&](const UnionChoiceRequest& r) {
            asked.push_back(r);
            return 1;  // Beata
        };
        ASSERT_EQ(f.Build(u.probant), 1);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].Items, QStringList({"Anna Nowak", "Beata Nowak"}));
        EXPECT_EQ(asked[0].Caption, QString::fromUtf8("Wybór związku"));
        EXPECT_EQ(f.project.WybranyZwiazekID, u.unionB);
        EXPECT_EQ(f.project.WybranyMalzonekID, u.wifeB);
        if (spouses) {
            // Only the chosen union is walked, so Beata takes letter a and C3 becomes 2.1, where
            // the full book gives 1.b and 2.3.
            EXPECT_EQ(walk(f), QStringList({"1", "1.as", "2.1"}));
            EXPECT_EQ(f.Entries()[1].ID, u.wifeB);
        } else {
            // The partner stands beside the probant, also labelled 1.
            EXPECT_EQ(walk(f), QStringList({"1", "1", "2.1"}));
            EXPECT_EQ(f.Entries()[1].ID, u.wifeB);
            EXPECT_EQ(f.Entries()[1].Pokolenie, 1);
        }
        // C3 comes of the probant's second union, as the union lines number it.
        EXPECT_EQ(f.Entries().back().ID, u.c3);
        EXPECT_EQ(f.Entries().back().NumerZwiazkuRodzica, 2);
    }
}

TEST(DescendantsLabelling, GenerationLimitTwo) {
    PersonSetsFixture f("QJ");
    TwoUnions u(f);
    const int grandchild = f.Person("W", 1);
    const int spouse = f.Person("Z", 0);
    f.Family(u.c1, spouse, {grandchild});
    // W belongs to generation 3 and is cut off. C1, in the last generation allowed, also loses his
    // wife's entry, child count and family list, so the walk equals that of the two unions alone.
    f.project.DanePrzodkowMaxGeneration = 2;
    ASSERT_EQ(f.Build(u.probant), 1);
    EXPECT_EQ(walk(f), QStringList({"1", "1.as", "2.1", "2.2", "1.bs", "2.3"}));
    EXPECT_EQ(f.Entries()[2].LiczbaDzieci, 0);
    EXPECT_TRUE(f.Entries()[2].RodzinyWsk.empty());
}

TEST(DescendantsLabelling, MissingPartnerUsesUpItsLetter) {
    PersonSetsFixture f("QJ");
    const int probant = f.Person("P", 1), second = f.Person("Druga", 0), c = f.Person("C", 1);
    f.Family(probant, 404, {});  // the partner is not in the data
    f.Family(probant, second, {c});
    f.model.PersonAt(0).AddFamilyId(9999);  // a union the data does not hold takes no letter
    ASSERT_EQ(f.Build(probant), 1);
    // The first union yields no entry but still takes letter a and number 1, so Druga is 1.b and
    // her child reports union 2.
    EXPECT_EQ(walk(f), QStringList({"1", "1.bs", "2.1"}));
    EXPECT_EQ(f.Entries()[2].NumerZwiazkuRodzica, 2);
}

TEST(DescendantsLabelling, LettersGoOnPastZ) {
    PersonSetsFixture f("QJ");
    const int probant = f.Person("P", 1);
    for (int i = 0; i < 28; ++i)
        f.Family(probant, f.Person("Z" + QString::number(i), 0), {});
    ASSERT_EQ(f.Build(probant), 1);
    const QStringList labels = f.Labels();
    // Entry 0 is the probant, so index 26 is the 26th spouse with z, and the 27th starts
    // two-letter labels with aa.
    EXPECT_EQ(labels[26], "1.z");
    EXPECT_EQ(labels[27], "1.aa");
    EXPECT_EQ(labels[28], "1.ab");
}

TEST(DescendantsLabelling, ReachedTwiceListsTheChildrenOnce) {
    for (bool spouses : {true, false}) {
        PersonSetsFixture f("QJ");
        f.project.PageSchematNarracyjnyPokazWspolmalzonkow = spouses;
        // Cousins X (through A) and Y (through B) marry; their child K has a
        // child of its own with an outsider.
        const int p = f.Person("P", 1), a = f.Person("A", 1), b = f.Person("B", 0);
        const int x = f.Person("X", 1), y = f.Person("Y", 0), k = f.Person("K", 1), o = f.Person("O", 0),
                  g = f.Person("G", 1);
        f.Family(p, -1, {a, b});
        f.Family(a, -1, {x});
        f.Family(-1, b, {y});
        // K can be reached through both parents: as 4.1 from X and, once the walk comes to B's
        // line, as 4.2 from Y.
        f.Family(x, y, {k});
        f.Family(k, o, {g});
        ASSERT_EQ(f.Build(p), 1);
        // Y's earlier spouse entry 3.1.a does not stop her own entry 3.2 from listing K. K was
        // already expanded at 4.1, so 4.2 still gets O as spouse but not G again.
        if (spouses)
            EXPECT_EQ(walk(f), QStringList({"1", "2.1", "3.1", "3.1.as", "4.1", "4.1.as", "5.1", "2.2", "3.2",
                                            "3.2.as", "4.2", "4.2.as"}));
        else
            EXPECT_EQ(walk(f), QStringList({"1", "2.1", "3.1", "4.1", "5.1", "2.2", "3.2", "4.2"}));
        // K's second entry keeps no children; the model keeps K's first label.
        const VK_Osoba* second = f.project.UkladStron.FindPersonByLabel("4.2");
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(second->ID, k);
        EXPECT_EQ(second->LiczbaDzieci, 0);
        EXPECT_EQ(f.project.UkladStron.FindPersonByLabel("4.1")->LiczbaDzieci, 1);
        EXPECT_EQ(f.model.FindPerson(k)->Etykieta, "4.1");
    }
}

// The same couple recorded in 2,000 unions: the wife has a spouse entry for
// each, and every entry reads her 2,000 unions from one store (a list per
// entry grew with the square of the unions: 1.6 GB for 20,000).
TEST(DescendantsLabelling, ASpouseInManyUnionsKeepsOneListOfThemForAllHerEntries) {
    PersonSetsFixture f("QJ");
    const int probant = f.Person("P", 1), wife = f.Person("W", 0), child = f.Person("C", 1);
    constexpr int kUnions = 2000;
    for (int i = 0; i < kUnions; ++i)
        f.Family(probant, wife, {child});
    ASSERT_EQ(f.Build(probant), 1);
    const VK_Osoba& herRecord = *f.model.FindPerson(wife);
    ASSERT_EQ(herRecord.IdRodzin.size(), size_t(kUnions));
    int spouseEntries = 0;
    for (const VK_Osoba& e : f.Entries()) {
        if (!e.KopiaMalzonka)
            continue;
        ++spouseEntries;
        // Equal contents would hold for separate copies too; sharing the store is what keeps
        // memory in line with the number of unions.
        EXPECT_TRUE(e.IdRodzin.SharesStoreWith(herRecord.IdRodzin)) << e.Etykieta.toStdString();
        EXPECT_EQ(e.IdRodzin, herRecord.IdRodzin);
    }
    EXPECT_EQ(spouseEntries, kUnions);
    // A changed copy takes a list of its own and leaves the record's alone.
    VK_Osoba copy = herRecord;
    // The add must detach the copy first, or the record and the spouse entries reading the shared
    // store would change with it.
    copy.AddFamilyId(-5);
    EXPECT_EQ(copy.IdRodzin.size(), size_t(kUnions + 1));
    EXPECT_EQ(herRecord.IdRodzin.size(), size_t(kUnions));
    EXPECT_FALSE(copy.IdRodzin.SharesStoreWith(herRecord.IdRodzin));
}

TEST(DescendantsLabelling, OwnGrandchildEndsTheCycle) {
    PersonSetsFixture f("QJ");
    f.project.PageSchematNarracyjnyPokazWspolmalzonkow = false;
    const int p = f.Person("P", 1), c = f.Person("C", 1);
    f.Family(p, -1, {c});
    // P becomes a child of his own child, so a walk without a check for repeats would never end.
    f.Family(c, -1, {p});
    ASSERT_EQ(f.Build(p), 1);
    EXPECT_EQ(f.Labels(), QStringList({"1", "2.1", "3.1"}));
    // P appears once more at 3.1, but without children there, and his model record keeps label 1
    // from the first visit.
    EXPECT_EQ(f.Entries()[2].ID, p);
    EXPECT_EQ(f.Entries()[2].LiczbaDzieci, 0);
    EXPECT_EQ(f.model.FindPerson(p)->Etykieta, "1");
}

TEST(DescendantsLabelling, TwentyThousandGenerationsNeedNoDeepStack) {
    PersonSetsFixture f("QJ");
    int parent = f.Person("G1", 1);
    const int probant = parent;
    // One child a generation gives a chain 20,000 deep; a walk that called itself for each
    // generation would nest as deep.
    for (int g = 2; g <= 20000; ++g) {
        const int child = f.Person("G", 1);
        f.Family(parent, -1, {child});
        parent = child;
    }
    ASSERT_EQ(f.Build(probant), 1);
    EXPECT_EQ(f.Entries().size(), 20000u);
    EXPECT_EQ(f.Entries().back().Etykieta, "20000.1");  // counters grow past 99
    EXPECT_EQ(f.Entries().front().LiczbaDzieci, 1);
}

TEST(DescendantsLabelling, MaritalChoiceUsesTheProbantFound) {
    PersonSetsFixture f("QJ");
    TwoUnions u(f);
    const int other = f.Person("Inny", 1);
    f.Family(other, u.wifeA, {});
    f.model.FindPerson(u.probant)->GedcomId = "@I1@";
    f.project.ProbanKsiegaMalzenska = true;
    f.project.ProbantID = other;  // stale: the cross-reference names the probant
    f.project.WybranyZwiazekID = u.unionB;  // the previous choice is preselected
    int preselected = -1;
    f.builder.AskUnion = [&](const UnionChoiceRequest& r) {
        preselected = r.Preselected;
        return r.Preselected;
    };
    // The cross-reference was written straight into the record, so indexes built earlier are
    // dropped before the search by it.
    f.model.InvalidateIndexes();
    // I1 is passed without the @ signs the record holds and still finds the probant, ahead of the
    // id of Inny passed beside it.
    ASSERT_EQ(f.builder.BuildProjectPersons(true, "dane.ged", other, "I1", true, 1), 1);
    EXPECT_EQ(preselected, 1);
    EXPECT_EQ(f.project.ProbantID, u.probant);
    EXPECT_EQ(walk(f), QStringList({"1", "1.as", "2.1"}));
}

TEST(DescendantsLabelling, EmptyBookAsksNothing) {
    ScriptedAnswers answers;
    PersonSetsFixture f("QJ");
    f.project.ProbanKsiegaMalzenska = true;
    f.project.DanePrzodkowTypKsiegi = 1;
    f.project.DanePrzodkowPustaKsiegaGenerationNum = 3;
    bool opened = false, asked = false;
    f.builder.OpenDataFile = [&](const QString&) { return opened = true; };
    f.builder.AskUnion = [&](const UnionChoiceRequest&) { return asked = true, 0; };
    ASSERT_EQ(f.builder.BuildProjectPersons(true, "x.ged", -1, QString(), true, 1), 1);
    EXPECT_FALSE(opened);
    EXPECT_FALSE(asked);
    EXPECT_TRUE(answers.Requests().empty());
    // Three empty generations hold 1 + 2 + 4 = 7 entries, although the marital option is on.
    EXPECT_EQ(f.Entries().size(), 7u);
}

// A Kinmara file whose children name their parents' family among their own:
// the descendants of a couple with ten children are the couple and the
// children, each once, not the children again in every generation below.
TEST(DescendantsLabelling, ChildrenNamingTheirParentsFamilyAsTheirOwnComeOnce) {
    QTemporaryDir dir;
    QFile file(dir.path() + "/rodzina.vk8");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(KinmaraGenerator::LargeFamily(10));
    file.close();
    PersonSetsFixture f("QJ");
    ASSERT_TRUE(f.model.Open(file.fileName(), false, QString())) << f.model.TekstBledu.toStdString();
    ASSERT_EQ(f.Build(1), 1);
    QStringList expected = {"1", "1.a"};
    for (int child = 1; child <= 10; ++child)
        expected << "2." + QString::number(child);
    EXPECT_EQ(f.Labels(), expected);
    // insert reports false for an id already present, so a person listed twice fails here even if
    // the labels looked right.
    std::set<int> persons;
    for (const VK_Osoba& e : f.Entries())
        EXPECT_TRUE(persons.insert(e.ID).second) << e.ID;
    EXPECT_EQ(f.Entries()[0].LiczbaDzieci, 10);
}
