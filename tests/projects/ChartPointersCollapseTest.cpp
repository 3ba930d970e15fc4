#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <bit>
#include <map>

#include "PersonSetsTestSupport.h"
#include "TestSupport.h"
#include "projects/ChartPointers.h"
#include "tools/RoyalPedigree.h"

// The ancestors chart of every person of a file (and of every couple), with
// 16 and 32 slots: what its pointers and the empty boxes above them tell a
// reader holds.

namespace {

int GenerationOf(qint64 number) { return int(std::bit_width(quint64(number))); }

// The data's ancestor of `person` up the path of `number`'s bits below
// `from` (a 0 the father, a 1 the mother); -1 when the data lacks him.
int AncestorInData(const VK_Baza& model, int person, qint64 number, qint64 from) {
    for (int up = GenerationOf(number) - GenerationOf(from) - 1; up >= 0 && person != -1; --up) {
        const VK_Rodzina* family = model.FindParentsFamily(person);
        if (family == nullptr)
            return -1;
        const int parent = (number >> up) & 1 ? family->Zona : family->Maz;
        person = model.FindPerson(parent) != nullptr ? parent : -1;
    }
    return person;
}

bool HasParentsInData(const VK_Baza& model, int person) {
    const VK_Rodzina* family = model.FindParentsFamily(person);
    return family != nullptr && (model.FindPerson(family->Maz) != nullptr || model.FindPerson(family->Zona) != nullptr);
}

struct Findings {
    int pointers = 0, marks = 0;
    QStringList faults;
    void Fault(bool holds, const QString& what) {
        if (!holds)
            faults << what;
    }
};

// Every box of the chart's sides as drawn with the slots set now.
void CheckChart(const PersonSetsFixture& f, const QString& what, Findings& found) {
    const GF_WachlarzProjekt& p = f.project;
    const YV_Baza& chart = p.OsobyWykresu;
    const int last = p.ChartGenerationCount();
    for (int kind = 1; kind <= (p.ProbanKsiegaMalzenska ? 2 : 1); ++kind) {
        for (qint64 number = 2; GenerationOf(number) <= last; ++number) {
            const YV_Osoba* box = chart.FindPerson(number, kind);
            const QString where = QString("%1: box %2 of side %3").arg(what).arg(number).arg(kind);
            if (box != nullptr && box->IsRepeat() && &ChartShownPerson(p, *box) == box) {
                ++found.pointers;
                // It names a drawn box that shows the person in full ...
                const YV_Osoba* first = chart.FindPerson(box->NumerPierwszegoWystapienia, box->TypPierwszegoWystapienia);
                const bool full = first != nullptr && !first->IsRepeat() && first->OsobaID != -1 &&
                                  p.ChartDrawsAncestorBox(box->NumerPierwszegoWystapienia, first->Type);
                found.Fault(full, where + QString(" names %1").arg(box->NumerPierwszegoWystapienia));
                // ... and when that box stands in the last generation, with
                // no room for his parents, the person has none in the data
                // or is met there no further out than here.
                if (full && GenerationOf(first->Numer) == last && GenerationOf(number) < last) {
                    found.Fault(!HasParentsInData(f.model, first->OsobaID),
                                where + QString(" names %1 in the last generation").arg(first->Numer));
                }
            } else if (box != nullptr && box->IsRepeat()) {
                // Shown as the person of a box the chart does not draw: his
                // parents have no place on the chart, though this one has
                // room for them.
                found.Fault(GenerationOf(number) == last ||
                                !HasParentsInData(f.model, ChartShownPerson(p, *box).OsobaID),
                            where + QString(" shows the person of %1 without his parents")
                                        .arg(box->NumerPierwszegoWystapienia));
            } else if (box == nullptr) {
                const YV_Osoba* pointer = ChartPointerBelow(p, number, kind);
                if (pointer == nullptr)
                    continue;
                ++found.marks;
                // "dalsi przodkowie: zob. nr N": the data has an ancestor at
                // this place of N's line, and the chart draws him.
                qint64 below = number;
                while (chart.FindPerson(below, kind) == nullptr)
                    below /= 2;
                const YV_Osoba& first =
                    *chart.FindPerson(pointer->NumerPierwszegoWystapienia, pointer->TypPierwszegoWystapienia);
                const int up = GenerationOf(number) - GenerationOf(below);
                const qint64 there = (first.Numer << up) | (number - (below << up));
                const bool leads = AncestorInData(f.model, first.OsobaID, there, first.Numer) != -1 &&
                                   p.ChartDrawsAncestorBox(there, first.Type);
                found.Fault(leads, where + QString(" says the line goes on at %1").arg(first.Numer));
            }
        }
    }
}

// Every person's chart (and every couple's) of the model, as the chart's
// import builds it: as deep as 32 slots draw.
void CheckEveryChart(PersonSetsFixture& f, const QString& source, Findings& found) {
    std::vector<int> persons;
    for (const VK_Osoba& person : f.model.Osoby)
        persons.push_back(person.ID);
    std::vector<std::pair<int, int>> couples;
    for (const VK_Rodzina& family : f.model.Rodziny)
        if (f.model.FindPerson(family.Maz) != nullptr && f.model.FindPerson(family.Zona) != nullptr)
            couples.push_back({family.Maz, family.Zona});
    auto checkBothSlots = [&](const QString& what) {
        for (bool thirtyTwo : {false, true}) {
            f.project.AddOneGeneration = thirtyTwo;
            CheckChart(f, QString("%1: %2 with %3 slots").arg(source, what).arg(thirtyTwo ? 32 : 16), found);
        }
    };
    for (int person : persons) {
        f.project.ProbanKsiegaMalzenska = false;
        f.project.DanePrzodkowMaxGeneration = GF_WachlarzProjekt::ChartGenerationCount(false, true);
        ASSERT_EQ(f.Build(person, false), 1);
        checkBothSlots(QString("probant %1").arg(person));
    }
    for (const auto& [husband, wife] : couples) {
        f.project.ProbanKsiegaMalzenska = true;
        f.project.DanePrzodkowMaxGeneration = GF_WachlarzProjekt::ChartGenerationCount(true, true);
        ASSERT_EQ(f.Build(husband, false, YV_Osoba::KindProbantSide), 1);
        ASSERT_EQ(f.Build(wife, false, YV_Osoba::KindWifeSide, false), 1);
        checkBothSlots(QString("couple %1 and %2").arg(husband).arg(wife));
    }
}

void CheckEveryChart(const QString& file, Findings& found) {
    PersonSetsFixture f("YV");
    ASSERT_TRUE(f.model.Open(file, false, QString())) << file.toStdString();
    CheckEveryChart(f, file, found);
}

// A pedigree whose lines skip generations: `width` couples a generation,
// each person the child of a couple of the generation above or, one time
// in three, of the one above that, so that an ancestor is met at different
// depths on different lines (an uncle marrying his niece does that).
void SkewedPedigree(PersonSetsFixture& f, int generations, int width) {
    QRandomGenerator random(7);
    std::vector<std::vector<std::pair<int, int>>> couples(size_t(generations) + 2);
    for (int g = 0; g < generations + 2; ++g)
        for (int i = 0; i < width; ++i)
            couples[size_t(g)].push_back({f.Person(QString("M%1_%2").arg(g).arg(i), 1),
                                          f.Person(QString("K%1_%2").arg(g).arg(i), 0)});
    std::map<std::pair<int, int>, std::vector<int>> children;
    for (int g = 0; g < generations; ++g)
        for (const auto& [man, woman] : couples[size_t(g)])
            for (int child : {man, woman}) {
                const int up = random.bounded(3) == 0 ? 2 : 1;
                children[couples[size_t(g + up)][size_t(random.bounded(width))]].push_back(child);
            }
    for (const auto& [parents, kids] : children)
        f.Family(parents.first, parents.second, kids);
    for (int g = 0; g < generations + 2; ++g)
        for (const auto& [man, woman] : couples[size_t(g)])
            if (!children.contains({man, woman}))
                f.Family(man, woman, {});
}

}  // namespace

// Generated royal houses, whose lines collapse within a few generations, a
// pedigree whose lines skip generations, and the real files at hand.
TEST(ChartPointers, OnCollapsingPedigreesLeadToAncestorsTheChartDraws) {
    TempHome home;
    Findings found;
    {
        PersonSetsFixture f("YV");
        SkewedPedigree(f, 14, 6);
        ASSERT_NO_FATAL_FAILURE(CheckEveryChart(f, "skewed", found));
    }
    std::vector<QString> files;
    for (const auto& [width, generations] : std::vector<std::pair<int, int>>{{4, 10}, {8, 12}, {16, 20}}) {
        const QString path = home.Path() + QString("/royal_%1_%2.ged").arg(width).arg(generations);
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(RoyalPedigree::Generate(0, width, generations));
        files.push_back(path);
    }
    if (SharedDataAvailable())
        for (const char* name : {"royal-subset.ged", "EnglishTudorRoyalFamily.ged", "kennedy/kennedy.ged",
                                 "gramps-sample.ged"})
            if (QFileInfo::exists(SharedDataPath(QString("gedcom/") + name)))
                files.push_back(SharedDataPath(QString("gedcom/") + name));
    for (const QString& file : files)
        ASSERT_NO_FATAL_FAILURE(CheckEveryChart(file, found));
    EXPECT_GT(found.pointers, 0);
    EXPECT_GT(found.marks, 0);
    EXPECT_TRUE(found.faults.isEmpty()) << found.faults.size() << " faults, the first: "
                                        << found.faults.mid(0, 10).join("\n").toStdString();
}
