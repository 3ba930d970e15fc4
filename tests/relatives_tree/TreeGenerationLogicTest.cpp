// The parts of a generation run that need no Graphviz: names, the output
// path, the roll choice, placeholders, statistics and generation counts.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "TreeTestSupport.h"
#include "core/FileNames.h"
#include "core/GenerationCountText.h"
#include "core/Globals.h"
#include "core/LangManager.h"
#include "projects/GFWachlarzProjekt.h"
#include "relatives_tree/ProbantChoice.h"
#include "relatives_tree/TWidok.h"
#include "relatives_tree/TreeGeneration.h"

TEST(TreeGenerationLogic, OutputPathNamesTypeAndProject) {
    const QString saved = PublicationsFolder;
    PublicationsFolder = "/dane/PDF";
    GF_WachlarzProjekt project;
    project.KsiegaFileName = "Projekt1";
    project.TypDrzewa = 3;
    EXPECT_EQ(TreeOutputPath(project), "/dane/PDF/Krewni - Projekt1.pdf");
    const QString savedExtension = ProjectExtension;
    ProjectExtension = "rlz";
    project.KsiegaFileName = "/dane/PROJEKTY/Nowak ID 12.rlz";
    project.TypDrzewa = 4;
    EXPECT_EQ(TreeOutputPath(project), "/dane/PDF/Krewni i Powinowaci - Nowak ID 12.pdf");
    // A name with dots of its own keeps them.
    project.KsiegaFileName = "Nowak Jan _1935 r. ID 10";
    EXPECT_EQ(TreeOutputPath(project), "/dane/PDF/Krewni i Powinowaci - Nowak Jan _1935 r. ID 10.pdf");
    // A name saved with the no-break space of a date text gives a plain blank.
    project.KsiegaFileName = QStringLiteral("Nowak Jan _1935\u00A0r. ID 10");
    EXPECT_EQ(TreeOutputPath(project), "/dane/PDF/Krewni i Powinowaci - Nowak Jan _1935 r. ID 10.pdf");
    ProjectExtension = savedExtension;
    EXPECT_EQ(TreeTypeName(0), "Drzewo Przodków");
    EXPECT_EQ(TreeTypeName(3), "Krewni");
    EXPECT_EQ(TreeTypeName(4), "Krewni i Powinowaci");
    EXPECT_EQ(TreeTypeName(5), "");
    PublicationsFolder = saved;
}

TEST(TreeGenerationLogic, RollChoiceByFitMode) {
    const struct {
        int mode, height, roll;
        bool fits;
    } cases[] = {
        {0, 500, 0, false},     // actual size
        {1, 500, 420, true},    // the narrowest roll that holds it
        {1, 1500, 610, true},
        {1, 3000, 914, false},  // none holds it: the widest, reduced
        {841, 2000, 841, true},
        {420, 2000, 420, false},
    };
    for (const auto& c : cases) {
        const TreeRollChoice choice = ChooseTreeRoll(c.mode, c.height);
        EXPECT_EQ(choice.Roll, c.roll) << c.mode << " " << c.height;
        EXPECT_EQ(choice.Fits, c.fits) << c.mode << " " << c.height;
    }
    EXPECT_EQ(ChooseTreeRoll(1, 500).RollPoints, 1190);
}

TEST(TreeGenerationLogic, PrintSizeOfARollAndOfTheChartItself) {
    // 5,000 x 3,000 points: no roll holds it, the 914 mm roll reduces it.
    const TreePrintSize roll = ComputeTreePrintSize(914, 5000, 3000);
    EXPECT_EQ(roll.PageName, "Ploter_914");
    EXPECT_EQ(roll.SkalaTekst, "86 %");
    EXPECT_EQ(roll.DlugoscCm, 152);
    EXPECT_NEAR(roll.Skala, 0.8636, 0.0001);
    const TreePrintSize own = ComputeTreePrintSize(0, 720, 360);
    EXPECT_EQ(own.PageName, "onepage");
    EXPECT_EQ(own.SkalaTekst, "100 %");
    EXPECT_EQ(own.DlugoscCm, 25);
    EXPECT_EQ(own.Szerokosc, FormatNumber(25.4, 2) + " cm");
}

TEST(TreeGenerationLogic, PlaceholdersIgnoreLetterCase) {
    EXPECT_EQ(ReplacePlaceholder("Typ: #typ_drzewa# i #TYP_DRZEWA#", "#TYP_DRZEWA#", "Relavo"),
              "Typ: Relavo i Relavo");
}

TEST(TreeGenerationLogic, GenerationCountsTakeThePluralForm) {
    LangManager().Load(BuiltInLanguageTable(), QStringLiteral("PL"));
    EXPECT_EQ(GenerationCountText(1), "1 pokolenie");
    EXPECT_EQ(GenerationCountText(3), "3 pokolenia");
    EXPECT_EQ(GenerationCountText(5), QStringLiteral("5 pokoleń"));
    EXPECT_EQ(GenerationCountText(0), QStringLiteral("więcej niż 21 pokoleń"));
}

TEST(TreeGenerationLogic, OldestAndYoungestSkipUnknownBirthDates) {
    TreeDatabase data;
    TDaneOsoby* unknown = data.Person(1, 1);
    unknown->DataUr.FromStorageText(QStringLiteral("#NN#"));
    data.Person(2, 0)->DataUr.First.Set(1, 1, 1900);
    data.Person(3, 1)->DataUr.First.Set(1, 1, 1950);
    TWidok view;
    for (int id : {1, 2, 3})
        view.Drzewo.AddPersonItem(*data.db.FindPersonById(id));
    view.ComputeStatistics();
    EXPECT_EQ(view.Statystyka.IdNajstarszejOsoby, 2);
    EXPECT_EQ(view.Statystyka.IdNajmlodszejOsoby, 3);

    // The person texts of the summary come from the family database.
    data.db.FindPersonById(2)->ImieDrugie = "Maria";
    EXPECT_TRUE(TreePersonText(2).startsWith("Osoba2 Maria Nowak"));
    data.db.FindPersonById(2)->Sufiks = "Jr.";
    EXPECT_TRUE(TreePersonText(2).startsWith("Osoba2 Maria Nowak Jr.")) << TreePersonText(2).toStdString();
    EXPECT_EQ(TreePersonText(99), "");
}

TEST(TreeGenerationLogic, RollMarginsAreStoredEvenWithoutTheKeys) {
    // A chart 500 points high on the 420 mm roll (1190 points): 345 points,
    // 12.17 cm, go to the top and to the bottom margin.
    const struct {
        XJ_AtrList keys;
        const char* top;
        const char* bottom;
    } cases[] = {
        {{}, "1417", "1417"},
        {{{"PageMarginTop", "500"}}, "1717", "1417"},
        {{{"PageMarginBottom", "200"}, {"PageMarginTop", "200"}}, "1417", "1417"},
    };
    for (const auto& c : cases) {
        VKDrzewoSettings settings;
        settings.Atrybuty = c.keys;
        AddRollMargins(settings, 1190 - 500);
        ASSERT_NE(settings.FindKey("PageMarginTop"), nullptr);
        ASSERT_NE(settings.FindKey("PageMarginBottom"), nullptr);
        EXPECT_EQ(settings.FindKey("PageMarginTop")->Wartosc, c.top);
        EXPECT_EQ(settings.FindKey("PageMarginBottom")->Wartosc, c.bottom);
        EXPECT_DOUBLE_EQ(settings.GetNumber("PageMarginTop", 2.0, 100), QString(c.top).toDouble() / 100);
    }
}

TEST(TreeGenerationLogic, UpwardRelationsAreCountedWithoutABox) {
    ScriptedAnswers answers;
    TreeDatabase d;
    d.Person(1);
    d.Family(10, 1, -1, {});
    VKDrzewo tree;
    // The family box stands above the person whose line leads down to it.
    VKDrzewoItem& person = tree.AddPersonItem(*d.db.FindPersonById(1));
    person.X = 0;
    person.Y = person.BazoweY = 2;
    person.Szerokosc = 1;
    person.Wysokosc = 0.5;
    VKDrzewoItem& family = tree.AddFamilyItem(*d.db.FindFamilyById(10));
    family.X = 0;
    family.Y = family.BazoweY = 0.5;
    family.Szerokosc = 0.5;
    family.Wysokosc = 0.2;
    tree.AddRelation("1", "f_10");
    tree.AddRelation("f_10", "1");
    tree.BuildFamilyLines();
    EXPECT_TRUE(answers.Requests().empty()) << answers.Texts().join("|").toStdString();
    EXPECT_EQ(tree.Ustawienia.LiczbaRelacjiWGore, 1);
    tree.Ustawienia.ResetBuildState();
    EXPECT_EQ(tree.Ustawienia.LiczbaRelacjiWGore, 0);

    EXPECT_EQ(TransitionCountText(3, 0), "3");
    EXPECT_EQ(TransitionCountText(0, 1), QStringLiteral("0 (linie w górę: 1)"));
}

// A probant whose name is longer than a file name may be: the project's
// name leaves room for a version number and the extension, the PDF's for
// the tree type before it; both keep the " ID" ending.
TEST(TreeGenerationLogic, LongNamesAreCutToFitAFileName) {
    const QString savedFolder = PublicationsFolder, savedExtension = ProjectExtension;
    PublicationsFolder = "/dane/PDF";
    ProjectExtension = "rlz";
    const QString longText = "Wielkopolski Janusz " + QString("Żółkiewski-Łęczycki ").repeated(13);
    const QString name = ProbantProjectBaseName(longText, QStringLiteral("I1"), 1);
    EXPECT_TRUE(name.endsWith(" ID I1")) << name.toStdString();
    // With the save's temporary name.
    EXPECT_LE((name + " (200).rlz").toUtf8().size() + SaveTemporaryEndingBytes, MaxFileNameBytes);
    EXPECT_GE((name + " (200).rlz").toUtf8().size() + SaveTemporaryEndingBytes, MaxFileNameBytes - 5);
    GF_WachlarzProjekt project;
    project.KsiegaFileName = name;
    project.TypDrzewa = 1;  // the longest type name
    const QString pdf = TreeOutputPath(project).mid(QString("/dane/PDF/").size());
    EXPECT_TRUE(pdf.startsWith("Drzewo Przodków i Potomków - Wielkopolski Janusz")) << pdf.toStdString();
    EXPECT_TRUE(pdf.endsWith(" ID I1.pdf")) << pdf.toStdString();
    EXPECT_LE(pdf.toUtf8().size() + SaveTemporaryEndingBytes, MaxFileNameBytes);
    PublicationsFolder = savedFolder;
    ProjectExtension = savedExtension;
}
