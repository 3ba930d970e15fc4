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
        {28, 5, 1, ""},  // his line is shown above his first box only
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
    EXPECT_EQ(BoxText(8, 2, 4, 1), "");
    // On his own side the pointers name no side.
    EXPECT_EQ(BoxText(14, 1, 4, 1), "Stefan Kowal " + SeeNumber(8));
}
