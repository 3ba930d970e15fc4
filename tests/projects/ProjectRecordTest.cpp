#include <gtest/gtest.h>

#include "ProjectTestSupport.h"
#include "projects/GFWachlarzProjekt.h"

TEST(ProjectRecord, FontSpecs) {
    EditionScope edition("UQ");
    struct Case {
        QString spec;
        QString name;
        int size;
        bool bold, italic;
    } cases[] = {
        {"Tahoma, 10pt", "Tahoma", 10, false, false},
        {"Segoe Print, 36pt, pogrubienie", "Segoe Print", 36, true, false},
        {"Segoe Print, 18pt, pochylenie, pogrubienie", "Segoe Print", 18, true, true},
        {"Arial", "Arial", 10, false, false},
        {"Arial, 12", "Arial", 10, false, false},     // no "pt": size stays
        {"Arial, pt", "Arial", 0, false, false},      // no digits: 0
        {"Arial, 12PT", "Arial", 10, false, false},   // "pt" is case-sensitive
        {"", "Tahoma", 10, false, false},
    };
    GF_WachlarzProjekt p;
    for (const Case& c : cases) {
        EXPECT_TRUE(p.SetFontFromSpec(c.spec));
        EXPECT_EQ(p.FontNazwa, c.name) << c.spec.toStdString();
        EXPECT_EQ(p.FontRozmiar, c.size) << c.spec.toStdString();
        EXPECT_EQ(p.FontBold, c.bold) << c.spec.toStdString();
        EXPECT_EQ(p.FontItalic, c.italic) << c.spec.toStdString();
    }
    // Underline is not reset by a spec without a size part.
    p.SetFontFromSpec("Tahoma, 10pt, podkreślenie");
    EXPECT_TRUE(p.FontUnderline);
    p.SetFontFromSpec("Arial");
    EXPECT_TRUE(p.FontUnderline);
}

TEST(ProjectRecord, BookDefaults) {
    EditionScope edition("UQ");
    GF_WachlarzProjekt p;
    p.SetDefaults(true);
    EXPECT_EQ(p.ProbantID, -1);
    EXPECT_EQ(p.DanePrzodkowPustaKsiegaGenerationNum, 7);
    EXPECT_EQ(p.PageTitleTitleFont, "Segoe Print, 36pt, pogrubienie");
    EXPECT_EQ(p.HeaderText, GetText("PDF_HEADER_TEXT_UQ"));
    EXPECT_EQ(p.Tlo.GradientType, 9);
    EXPECT_EQ(p.VKAtr.size(), 5u);
    EXPECT_EQ(p.UkladStron.PaletaStatystyk.size(), 34u);
    EXPECT_EQ(p.UkladStron.PaletaStatystyk[5], 0xFF0000);

    // Without the data the probant and data file stay, the page is reset.
    p.ProbantID = 12;
    p.VKGEDCOMFileName = "/dane/a.ged";
    p.DanePrzodkowPustaKsiegaProbant = "Nowak";
    p.Szerokosc = 30;
    p.VKAtr.resize(7);
    p.PageSchematGraficznyKolory[12] = 99;
    p.SetDefaults(false);
    EXPECT_EQ(p.ProbantID, 12);
    EXPECT_EQ(p.VKGEDCOMFileName, "/dane/a.ged");
    EXPECT_EQ(p.DanePrzodkowPustaKsiegaProbant, "Nowak");
    EXPECT_DOUBLE_EQ(p.Szerokosc, 21.0);
    EXPECT_DOUBLE_EQ(p.Wysokosc, 29.7);
    EXPECT_EQ(p.VKAtr.size(), 7u);
    EXPECT_EQ(p.PageSchematGraficznyKolory[12], 99);
    EXPECT_EQ(p.UkladStron.PaletaStatystyk.size(), 34u);
}

TEST(ProjectRecord, ChartDefaults) {
    EditionScope edition("YV");
    GF_WachlarzProjekt p;
    p.PageMarginRight = 4.5;
    p.SetDefaults(false);  // the chart always resets its data
    EXPECT_DOUBLE_EQ(p.FrameOutW, 84.1);
    EXPECT_DOUBLE_EQ(p.PageMarginRight, 4.5);
    EXPECT_EQ(p.HeaderText, "Tytuł");
    EXPECT_EQ(p.Header2Text, GetText("LABEL_HEADER1_PROBANT"));
    EXPECT_TRUE(p.Footer1Text.startsWith(GetText("LABEL_FOOTER") + " 20"));
    EXPECT_EQ(p.PageSchematGraficznyKolory[5], 0xF4E2CC);
    EXPECT_EQ(p.Tlo.Texture, 23);

    p.OsobyWykresu.Add(YV_Osoba());
    p.HeaderText = "Ród";
    p.Szerokosc = 100;
    p.MaxFontSize = 30;
    p.PageSchematGraficznyKolory[4] = 44;
    p.SetChartDefaults(false);
    EXPECT_EQ(p.OsobyWykresu.Count(), 1);
    EXPECT_EQ(p.HeaderText, "Ród");
    EXPECT_DOUBLE_EQ(p.Szerokosc, 100);
    EXPECT_EQ(p.MaxFontSize, 12);
    EXPECT_EQ(p.PageSchematGraficznyKolory[4], 44);

    p.ProbanKsiegaMalzenska = true;
    p.SetDefaults(false);
    EXPECT_EQ(p.OsobyWykresu.Count(), 0);
    EXPECT_EQ(p.Header2Text, GetText("LABEL_HEADER1_FAMILY"));
}

TEST(ProjectRecord, TreeDefaultsStartWithoutGenerationLimits) {
    EditionScope edition("ZT");
    GF_WachlarzProjekt p;
    p.ProbantID = 5;
    p.GEDCOM_ID = "I5";
    p.OgraniczPokoleniaPrzodkow = 2;
    AddProjectAttribute(p.Atrybuty, "Skala", "90");
    p.SetTreeDefaults(false);
    EXPECT_EQ(p.ProbantID, 5);
    p.SetDefaults(false);
    EXPECT_EQ(p.ProbantID, -1);
    EXPECT_TRUE(p.GEDCOM_ID.isEmpty());
    EXPECT_EQ(p.TypDrzewa, 3);
    EXPECT_EQ(p.OgraniczPokoleniaPrzodkow, -1);
    EXPECT_EQ(p.OgraniczPokoleniaPotomkow, -1);
    EXPECT_TRUE(p.Atrybuty.empty());
}

TEST(ProjectRecord, ChartColoursBySex) {
    GF_WachlarzProjekt p;
    for (int i = 0; i < 15; ++i)
        p.PageSchematGraficznyKolory[i] = 100 + i;
    EXPECT_EQ(p.ChartColor(0, 0), 100);
    EXPECT_EQ(p.ChartColor(3, 1), 108);
    EXPECT_EQ(p.ChartColor(0, -1), 110);
    EXPECT_EQ(p.ChartColor(1, 2), 0);
    EXPECT_EQ(p.ChartTextColor(-1), 113);
    EXPECT_EQ(p.ChartTextColor(0), 103);
}
