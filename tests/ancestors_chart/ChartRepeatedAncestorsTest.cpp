#include <QFile>
#include <QHash>
#include <QMap>
#include <algorithm>

#include "ChartWindowsFixture.h"
#include "ancestors_chart/ChartDataImport.h"
#include "ancestors_chart/ChartPage.h"
#include "ancestors_chart/ChartPersonBox.h"
#include "core/LangManager.h"

// Ancestors reached on two lines (pedigree collapse). In kuzyni.ged Jan's
// parents are second cousins: his father's father Adam (4) and his mother's
// mother Maria (7) are children of Stefan and Anna, who stand at 8 and 9
// and again at 14 and 15. His wife Ola is Adam's granddaughter.

namespace {

// A box of the chart as the editor's screen draws it.
ChartBoxDrawing Box(qint64 number, int kind, int generation, int sex) {
    GF_WachlarzDraw& engine = WachlarzDraw();
    BeginChartPage(engine, Projekt(), true);
    const ChartBoxDrawing box = DrawPersonBox(engine, {100, 100, 400, 120, sex, generation, number, kind});
    EXPECT_TRUE(box.Drawn) << number;
    return box;
}

// Its text, the lines joined by blanks; a box that points to a first box
// shows no picture (the photo or silhouette stands in the first box).
QString BoxText(qint64 number, int kind, int generation, int sex) {
    const ChartBoxDrawing box = Box(number, kind, generation, sex);
    EXPECT_TRUE(box.Picture.isEmpty()) << number;
    return box.Lines.join(' ').simplified();
}

QString SeeNumber(int n) {
    return LangManager().FormatText(QStringLiteral("LABEL_YV_POWTORZONY_PRZODEK"), QString::number(n));
}

// The text of an empty box above a pointer to box n.
QString FurtherAt(int n) {
    return LangManager().FormatText(QStringLiteral("LABEL_YV_DALSI_PRZODKOWIE"), QString::number(n));
}

}  // namespace

TEST_F(ChartWindows, ARepeatedAncestorsBoxPointsToHisFirstBox) {
    const QString file = Fixture("kuzyni.ged");
    Projekt().ZdjeciaOsobyStyle = 1;  // silhouettes for persons without a photo
    ASSERT_TRUE(ImportChartPersons(file, PersonId(file, "I1")));
    const YV_Baza& chart = Projekt().OsobyWykresu;
    EXPECT_EQ(BoxPerson(8, 1), PersonId(file, "I8"));
    EXPECT_EQ(BoxPerson(9, 1), PersonId(file, "I9"));
    // Every person of the data still has one box of his own.
    for (const char* person : {"I8", "I9", "I10"})
        EXPECT_EQ(std::count_if(chart.Osoby.begin(), chart.Osoby.end(),
                                [&](const YV_Osoba& box) { return box.OsobaID == PersonId(file, person); }),
                  1)
            << person;

    struct Case {
        qint64 number;
        int generation, sex;
        QString text;
    };
    const Case cases[] = {
        {14, 4, 1, "Stefan Kowal " + SeeNumber(8)},
        {15, 4, 0, "Anna Sowa " + SeeNumber(9)},
        // His line is shown above his first box only; the boxes above the
        // pointer say where it goes on, where it does: Stefan's father Józef
        // is known, his mother and Józef's parents are not, nor Anna's.
        {28, 5, 1, FurtherAt(8)},
        {29, 5, 0, ""},
        {56, 6, 1, ""},
        {57, 6, 0, ""},
        {30, 5, 1, ""},
        {31, 5, 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BoxText(c.number, 1, c.generation, c.sex), c.text) << c.number;

    // The pointers are kept in the chart's project file.
    const QString path = ProjectsFolder + "/Kuzyni.qvx";
    ASSERT_TRUE(ExchangeChartProjectFile(Projekt(), false, path, true));
    Projekt().SetDefaults(true);
    ASSERT_TRUE(ExchangeProjectFile(Projekt(), true, path, true));
    for (const Case& c : cases)
        EXPECT_EQ(BoxText(c.number, 1, c.generation, c.sex), c.text) << "reopened " << c.number;

    // A person typed into the box takes the pointer's place.
    boxEditor->SetPerson(14, 1);
    boxEditor->show();
    QApplication::processEvents();
    EXPECT_TRUE(boxEditor->AdvComboBoxNazwisko->text().isEmpty());
    boxEditor->AdvComboBoxImie->setText("Tomasz");
    boxEditor->AdvComboBoxNazwisko->setText("Nowak");
    boxEditor->ButtonSave->click();
    const ChartBoxDrawing typed = Box(14, 1, 4, 1);
    EXPECT_EQ(typed.Lines.join(' ').simplified(), "Tomasz Nowak");
    EXPECT_TRUE(typed.Silhouette);
}

TEST_F(ChartWindows, InTheCouplesChartAPointerNamesTheOtherSide) {
    const QString file = Fixture("kuzyni.ged");
    Projekt().ProbanKsiegaMalzenska = true;
    ASSERT_TRUE(ImportChartPersons(file, PersonId(file, "I1")));
    // Ola's grandfather Adam stands at 4 on Jan's side.
    EXPECT_EQ(BoxPerson(4, 1), PersonId(file, "I4"));
    EXPECT_EQ(BoxPerson(2, 2), PersonId(file, "I12"));
    EXPECT_EQ(BoxText(4, 2, 3, 1), "Adam Kowal " + SeeNumber(4) + ' ' + GetText("LABEL_ANCESTORS_HUSBAND"));
    EXPECT_EQ(BoxText(8, 2, 4, 1), FurtherAt(4) + ' ' + GetText("LABEL_ANCESTORS_HUSBAND"));
    // On his own side the pointers name no side.
    EXPECT_EQ(BoxText(14, 1, 4, 1), "Stefan Kowal " + SeeNumber(8));
}

namespace {

// A GEDCOM file of a pedigree given by ancestor numbers: a name given at
// two numbers is one person (implex); a person's parents are the persons at
// 2n and 2n + 1 of the numbers where he stands.
QString WritePedigree(const QString& path, const std::vector<std::pair<qint64, QString>>& places) {
    QMap<QString, QString> xref;
    QHash<qint64, QString> at;
    QStringList order;
    for (const auto& [number, name] : places) {
        at[number] = name;
        if (!xref.contains(name)) {
            xref[name] = QString("@I%1@").arg(xref.size() + 1);
            order << name;
        }
    }
    QMap<QString, QStringList> children;  // "father|mother" -> children
    for (const auto& [number, name] : places) {
        const QString key = at.value(2 * number) + '|' + at.value(2 * number + 1);
        if (key != "|" && !children[key].contains(name))
            children[key] << name;
    }
    QString text = "0 HEAD\n1 CHAR UTF-8\n1 GEDC\n2 VERS 5.5.1\n";
    QMap<QString, QString> familyOf;  // child -> family xref
    QString families;
    int f = 0;
    for (auto it = children.begin(); it != children.end(); ++it) {
        const QString fam = QString("@F%1@").arg(++f);
        const QString father = it.key().section('|', 0, 0), mother = it.key().section('|', 1, 1);
        families += "0 " + fam + " FAM\n";
        if (!father.isEmpty())
            families += "1 HUSB " + xref[father] + "\n";
        if (!mother.isEmpty())
            families += "1 WIFE " + xref[mother] + "\n";
        for (const QString& child : it.value()) {
            families += "1 CHIL " + xref[child] + "\n";
            familyOf[child] = fam;
        }
    }
    for (const QString& name : order) {
        const qint64 first =
            std::find_if(places.begin(), places.end(), [&](const auto& p) { return p.second == name; })->first;
        text += "0 " + xref[name] + " INDI\n1 NAME " + name + " /Kowal/\n1 SEX " +
                (first == 1 || first % 2 == 0 ? "M" : "F") + "\n";
        if (familyOf.contains(name))
            text += "1 FAMC " + familyOf[name] + "\n";
    }
    text += families + "0 TRLR\n";
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    return path;
}

// Jerzy and Zofia stand at 68 and 69 (seventh generation, on the father's
// father's line, walked first), again at 70 and 71, and at 44 and 45
// (sixth generation); Jerzy's parents are known.
// A box on the probant's side of a chart of 16 or 32 slots, and the text
// it should show.
struct SlotBox {
    bool thirtyTwo;
    qint64 number;
    int generation, sex;
    QString text;

    ChartBoxDrawing Draw() const {
        Projekt().AddOneGeneration = thirtyTwo;
        return Box(number, 1, generation, sex);
    }
};

const std::vector<std::pair<qint64, QString>> kTwoDepths = {
    {1, "Jan"},    {2, "Piotr"},  {3, "Ewa"},    {4, "Adam"},   {5, "Maria"},  {8, "Karol"},  {17, "Ada"},
    {34, "Olek"},  {35, "Ola"},   {68, "Jerzy"}, {69, "Zofia"}, {70, "Jerzy"}, {71, "Zofia"}, {11, "Lena"},
    {22, "Igor"},  {44, "Jerzy"}, {45, "Zofia"}, {88, "Tomasz"}, {89, "Anna"}};

}  // namespace

// A pointer names only a box the chart draws: the chart of 63 boxes (six
// generations) shows Jerzy in full at 44 with his line above, and the
// boxes of the seventh generation, which only the chart of 127 draws, point
// to him.
TEST_F(ChartWindows, APointerNamesOnlyABoxTheChartDraws) {
    const QString file = WritePedigree(home.Path() + "/dwie_glebokosci.ged", kTwoDepths);
    ASSERT_TRUE(ImportChartPersons(file, PersonId(file, "I1")));
    const SlotBox cases[] = {
        {false, 44, 6, 1, "Jerzy Kowal"}, {false, 45, 6, 0, "Zofia Kowal"},
        {true, 44, 6, 1, "Jerzy Kowal"},  {true, 68, 7, 1, "Jerzy Kowal " + SeeNumber(44)},
        {true, 70, 7, 1, "Jerzy Kowal " + SeeNumber(44)}, {true, 71, 7, 0, "Zofia Kowal " + SeeNumber(45)},
        {true, 88, 7, 1, "Tomasz Kowal"}, {true, 89, 7, 0, "Anna Kowal"},
    };
    for (const SlotBox& c : cases)
        EXPECT_EQ(c.Draw().Lines.join(' ').simplified(), c.text) << c.number << " with 32 slots " << c.thirtyTwo;
    // Every pointer of either chart names a box of that chart.
    for (bool thirtyTwo : {false, true}) {
        Projekt().AddOneGeneration = thirtyTwo;
        for (const YV_Osoba& box : Projekt().OsobyWykresu.Osoby) {
            if (!box.IsRepeat() || !Projekt().ChartDrawsAncestorBox(box.Numer, box.Type))
                continue;
            EXPECT_TRUE(
                Projekt().ChartDrawsAncestorBox(box.NumerPierwszegoWystapienia, box.TypPierwszegoWystapienia))
                << box.Numer << " names " << box.NumerPierwszegoWystapienia;
        }
    }
}

// Jerzy is met first at 36, in the last generation a chart of 16 slots
// draws, and again nearer at 28: the chart shows him in full at 28 with his
// parents and grandfather above him, and 36 points there. Leon stands at 10
// and again at 26; of his parents only his father Stefan is known, so only
// the box above 26 where Stefan's place lies says where the line goes on.
TEST_F(ChartWindows, AnAncestorFirstMetInTheLastGenerationIsShownNearerWithHisParents) {
    const std::vector<std::pair<qint64, QString>> places = {
        {1, "Jan"},     {2, "Piotr"},   {3, "Ewa"},    {4, "Adam"},   {9, "Maria"},  {18, "Ada"},
        {36, "Jerzy"},  {72, "Tomasz"}, {73, "Anna"},  {144, "Karol"}, {5, "Zofia"}, {10, "Leon"},
        {20, "Stefan"}, {6, "Roman"},   {13, "Ola"},   {26, "Leon"},  {7, "Olek"},   {14, "Igor"},
        {28, "Jerzy"}};
    const QString file = WritePedigree(home.Path() + "/ostatnie_pokolenie.ged", places);
    ASSERT_TRUE(ImportChartPersons(file, PersonId(file, "I1")));
    const SlotBox cases[] = {
        {false, 28, 5, 1, "Jerzy Kowal"},
        {false, 56, 6, 1, "Tomasz Kowal"},
        {false, 57, 6, 0, "Anna Kowal"},
        {false, 36, 6, 1, "Jerzy Kowal " + SeeNumber(28)},
        {true, 36, 6, 1, "Jerzy Kowal " + SeeNumber(28)},
        {true, 112, 7, 1, "Karol Kowal"},
        {true, 72, 7, 1, FurtherAt(28)},
        {true, 73, 7, 0, FurtherAt(28)},
        {false, 26, 5, 1, "Leon Kowal " + SeeNumber(10)},
        {false, 52, 6, 1, FurtherAt(10)},
        {false, 53, 6, 0, ""},
        {true, 104, 7, 1, ""},
        {true, 107, 7, 0, ""},
    };
    for (const SlotBox& c : cases)
        EXPECT_EQ(c.Draw().Lines.join(' ').simplified(), c.text) << c.number << " with 32 slots " << c.thirtyTwo;
}

// A chart saved with a pointer to a box it does not draw (or whose slots
// were changed since): the box shows the person of that box. The empty boxes
// above a pointer say where its line goes on where the chart draws it, up to
// a box somebody typed in; above a person the chart does not know of, or
// where it draws nobody of the line, boxes stay empty.
TEST_F(ChartWindows, ABoxBeyondTheChartIsShownWhereItsPointerStands) {
    YV_Baza& chart = Projekt().OsobyWykresu;
    auto person = [&](qint64 number, const QString& name, int sex) {
        YV_Osoba box;
        box.Numer = number;
        box.Type = YV_Osoba::KindProbantSide;
        box.Imie = name;
        box.Nazwisko = "Nowak";
        box.Plec = sex;
        chart.Add(box);
    };
    auto pointer = [&](qint64 number, qint64 first) {
        chart.AddRepeat(number, YV_Osoba::KindProbantSide, number % 2 == 0 ? 1 : 0, first, YV_Osoba::KindProbantSide);
    };
    person(68, "Jerzy", 1);  // seventh generation
    pointer(22, 68);         // fifth
    person(40, "Adam", 1);   // sixth, the last a chart of 16 slots draws
    pointer(23, 40);
    person(47, "Typed", 0);  // typed in above the pointer at 23
    person(80, "Ojciec", 1);  // Adam's father, in the seventh generation
    const SlotBox cases[] = {
        {false, 22, 5, 1, "Jerzy Nowak"},  // the box it names is not drawn
        {false, 44, 6, 1, ""},             // his parents: not known to the chart
        {true, 22, 5, 1, "Jerzy Nowak " + SeeNumber(68)},
        {true, 44, 6, 1, ""},  // his parents would stand beyond the chart
        {true, 89, 7, 0, ""},
        {false, 23, 5, 0, "Adam Nowak " + SeeNumber(40)},  // its first box in the last generation drawn
        {false, 46, 6, 1, ""},  // his father stands in a generation not drawn
        {true, 46, 6, 1, FurtherAt(40)},
        {true, 93, 7, 0, ""},  // his father's mother: beyond the chart
        {false, 47, 6, 0, "Typed Nowak"},
        {true, 94, 7, 1, ""},  // above the typed person
    };
    for (const SlotBox& c : cases) {
        const ChartBoxDrawing box = c.Draw();
        EXPECT_EQ(box.Lines.join(' ').simplified(), c.text) << c.number << " with 32 slots " << c.thirtyTwo;
        EXPECT_EQ(box.HasPerson, c.text.contains("Nowak")) << c.number;
    }

    // In an export that leaves empty boxes out, the boxes above a pointer
    // are left out too: they hold nobody.
    Projekt().SkipEmptyFrames = true;
    Projekt().AddOneGeneration = false;
    GF_WachlarzDraw& engine = WachlarzDraw();
    BeginChartPage(engine, Projekt(), false);
    EXPECT_FALSE(DrawPersonBox(engine, {100, 100, 400, 120, 1, 6, 46, 1}).Drawn);
    EXPECT_TRUE(DrawPersonBox(engine, {100, 100, 400, 120, 0, 5, 23, 1}).Drawn);
}
