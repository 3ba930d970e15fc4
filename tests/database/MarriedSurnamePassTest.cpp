#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "RecordTestDatabase.h"
#include "database/MarriedSurnamePass.h"

namespace {

// The rule as plainly stated: after each union, every person in list order.
void fullWalk(VKBaza& db) {
    for (const auto& person : db.Osoby) {
        if (!MarriedSurnamePass::Qualifies(*person))
            continue;
        const TRodzina* last = db.FindFamilyById(person->Rodziny.back());
        if (last && last->IdZona == person->ID)
            db.ApplyHusbandSurnameToWife(*last, false);
    }
}

struct Scenario {
    struct Person {
        int id;
        int sex;
        QString surname, maiden;
        int marriedName;
        std::vector<int> ownFamilies;  // unions from before the import (may name none)
    };
    std::vector<Person> persons;
    std::vector<std::pair<int, int>> unions;  // husband and wife IDs (-1 or unknown IDs too)
};

Scenario randomScenario(QRandomGenerator& random) {
    // Few persons and few names, so that chains of changes (a wife waiting
    // for her husband, herself the wife of a later union) come up often.
    static const char* const names[] = {"Lipski", "Lipska", "Wrona", "WRONA", "Ski", ""};
    const auto name = [&] { return QString::fromUtf8(names[random.bounded(int(std::size(names)))]); };
    Scenario s;
    const int count = 2 + random.bounded(4);
    for (int i = 0; i < count; ++i) {
        // Now and then an ID repeats, as in a loaded database.
        const int id = i > 0 && random.bounded(10) == 0 ? 1 + random.bounded(i) : i + 1;
        Scenario::Person p{id, random.bounded(3), name(), QString(), random.bounded(10) == 0 ? 1 : 0, {}};
        p.maiden = random.bounded(2) ? p.surname : name();
        if (random.bounded(4) == 0)
            p.ownFamilies.push_back(random.bounded(2) ? 900 : 1000 + random.bounded(3));
        s.persons.push_back(p);
    }
    const int unions = random.bounded(12);
    const auto spouse = [&] { return random.bounded(8) == 0 ? -1 : 1 + random.bounded(count + 1); };
    for (int u = 0; u < unions; ++u)
        s.unions.emplace_back(spouse(), spouse());
    return s;
}

// Builds the persons, then adds the unions one by one as the import does,
// calling `afterUnion` after each.
template <typename AfterUnion, typename Start>
std::vector<QString> run(const Scenario& s, Start start, AfterUnion afterUnion) {
    CurrentDatabase c;
    for (size_t i = 0; i < s.persons.size(); ++i) {
        TDaneOsoby* p = c.AddPerson(s.persons[i].id);
        p->Plec = s.persons[i].sex;
        p->Nazwisko = s.persons[i].surname;
        p->Rodowe = s.persons[i].maiden;
        p->GedcomNazwiskoPoSlubie = s.persons[i].marriedName;
        p->Rodziny = s.persons[i].ownFamilies;
    }
    auto state = start(c.db);
    int id = 1000;
    for (const auto& [husband, wife] : s.unions) {
        TRodzina* family = c.AddFamily(id++);
        family->IdMaz = husband;
        family->IdZona = wife;
        if (TDaneOsoby* h = c.db.FindPersonById(husband))
            h->AddRodzinaId(family->ID);
        if (TDaneOsoby* w = c.db.FindPersonById(wife))
            w->AddRodzinaId(family->ID);
        afterUnion(c.db, state, *family);
    }
    std::vector<QString> surnames;
    for (const auto& p : c.db.Osoby)
        surnames.push_back(p->Nazwisko);
    return surnames;
}

}  // namespace

namespace {

std::vector<QString> withPass(const Scenario& s) {
    return run(
        s, [](VKBaza& db) { return std::make_unique<MarriedSurnamePass>(db); },
        [](VKBaza&, std::unique_ptr<MarriedSurnamePass>& pass, const TRodzina& family) { pass->AfterUnion(family); });
}

std::vector<QString> withFullWalk(const Scenario& s) {
    return run(
        s, [](VKBaza&) { return 0; }, [](VKBaza& db, int&, const TRodzina&) { fullWalk(db); });
}

}  // namespace

TEST(MarriedSurnamePass, AWifeFollowsHerHusbandsLaterChange) {
    // Ewa's husband in the first union is Anna (recorded as a woman); when
    // Anna becomes Lipska in a later union, Ewa's form turns into Lipski:
    // in the same walk when Ewa comes after Anna, else after the next union.
    const Scenario::Person anna{1, 0, "Wrona", "Wrona", 0, {}};
    const Scenario::Person ewa{2, 0, "Wrona", "Wrona", 0, {}};
    const Scenario::Person jan{3, 1, "Lipski", "Lipski", 0, {}};
    struct Case {
        Scenario scenario;
        std::vector<QString> surnames;
    } cases[] = {
        {{{anna, ewa, jan}, {{1, 2}, {3, 1}}}, {"Lipska", "Lipski", "Lipski"}},
        {{{ewa, anna, jan}, {{1, 2}, {3, 1}}}, {"Wrona", "Lipska", "Lipski"}},
        {{{ewa, anna, jan}, {{1, 2}, {3, 1}, {-1, -1}}}, {"Lipski", "Lipska", "Lipski"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(withFullWalk(c.scenario), c.surnames);
        EXPECT_EQ(withPass(c.scenario), c.surnames);
    }
}

TEST(MarriedSurnamePass, SameOutcomeAsWalkingEveryPersonAfterEveryUnion) {
    QRandomGenerator random(7);
    for (int trial = 0; trial < 2000; ++trial) {
        const Scenario s = randomScenario(random);
        ASSERT_EQ(withPass(s), withFullWalk(s)) << "trial " << trial;
    }
}
