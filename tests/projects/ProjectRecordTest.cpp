/*
 * Checks what a project record holds after its resets, edition by edition. SetDefaults chooses
 * book, chart or tree defaults by the running edition, so the tests of defaults create an
 * EditionScope before they touch the record. They then set fields to odd values, reset, and look
 * at which ones survive. The last test covers the stored values as a whole: it changes them
 * through the edition's field table, resets, saves, and compares the saved lines with those of a
 * fresh project.
 */
#include <gtest/gtest.h>

#include "ProjectTestSupport.h"
#include "platform/TextCodec.h"
#include "projects/GFWachlarzProjekt.h"
#include "projects/ProjectAttributes.h"
#include "projects/ProjectFields.h"
#include "projects/ProjectFiles.h"

TEST(ProjectRecord, BookDefaults) {
    EditionScope edition("UQ");
    GF_WachlarzProjekt p;
    p.SetDefaults(true);
    EXPECT_EQ(p.ProbantID, -1);
    EXPECT_EQ(p.DanePrzodkowPustaKsiegaGenerationNum, 7);
    EXPECT_EQ(p.PageTitleTitleFont, "Open Sans, 36pt, pogrubienie");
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
    // With false the book reset leaves ProbantID, the data file, the 7 entries of VKAtr and colour
    // 12 alone, while the width goes from 30 back to 21.0.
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
    // Set before the reset to show that the right margin is not among the values the chart
    // defaults overwrite.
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
    // Gentler than SetDefaults(false) in this edition: the box, header, width and colour 4 stay,
    // but MaxFontSize still drops from 30 to 12. The SetDefaults call further down empties
    // OsobyWykresu as well.
    p.SetChartDefaults(false);
    EXPECT_EQ(p.OsobyWykresu.Count(), 1);
    EXPECT_EQ(p.HeaderText, "Ród");
    EXPECT_DOUBLE_EQ(p.Szerokosc, 100);
    EXPECT_EQ(p.MaxFontSize, 12);
    EXPECT_EQ(p.PageSchematGraficznyKolory[4], 44);

    // The sub-header follows the view; a new chart starts in the probant view.
    p.ProbanKsiegaMalzenska = true;
    p.SetChartSubHeaderDefault();
    EXPECT_EQ(p.Header2Text, GetText("LABEL_HEADER1_FAMILY"));
    // The flag must be cleared along with the rest, since the sub-header is chosen by it: true
    // gave the family label, false gives the probant label again.
    p.SetDefaults(false);
    EXPECT_EQ(p.OsobyWykresu.Count(), 0);
    EXPECT_FALSE(p.ProbanKsiegaMalzenska);
    EXPECT_EQ(p.Header2Text, GetText("LABEL_HEADER1_PROBANT"));
}

TEST(ProjectRecord, TreeDefaultsStartWithoutGenerationLimits) {
    EditionScope edition("ZT");
    GF_WachlarzProjekt p;
    p.ProbantID = 5;
    p.GEDCOM_ID = "I5";
    p.OgraniczPokoleniaPrzodkow = 2;
    AddProjectAttribute(p.Atrybuty, "Skala", "90");
    // SetTreeDefaults by itself keeps the probant at 5. In the tree edition SetDefaults drops it
    // to -1 and empties the attributes, even when passed false.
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
    // Each entry is 100 plus its index, so a result tells which slot was read. Sex 0 starts at
    // slot 0, sex 1 at 5 and sex -1 at 10: ChartColor(3, 1) reads 5 + 3 = 8 and gives 108,
    // ChartTextColor(-1) reads 10 + 3 = 13 and gives 113. Sex 2 has no slots and gives 0.
    for (int i = 0; i < 15; ++i)
        p.PageSchematGraficznyKolory[i] = 100 + i;
    EXPECT_EQ(p.ChartColor(0, 0), 100);
    EXPECT_EQ(p.ChartColor(3, 1), 108);
    EXPECT_EQ(p.ChartColor(0, -1), 110);
    EXPECT_EQ(p.ChartColor(1, 2), 0);
    EXPECT_EQ(p.ChartTextColor(-1), 113);
    EXPECT_EQ(p.ChartTextColor(0), 103);
}

namespace {

// Gives every value a project file holds another value than it has.
void changeEveryStoredValue(GF_WachlarzProjekt& p, std::span<const ProjectField> fields) {
    using P = GF_WachlarzProjekt;
    // Member is a variant of pointers to members, so one visitor can change fields of different
    // types through the same table.
    for (const ProjectField& field : fields)
        std::visit(
            [&p](auto member) {
                using M = decltype(member);
                // Each step is sure to alter the value: text grows, numbers move by a fixed
                // amount, a bool flips. A member type without a branch is passed over silently, so
                // a new kind of field needs one here or a line of its own below.
                if constexpr (std::is_same_v<M, QString P::*>)
                    p.*member += QStringLiteral("zmiana");
                else if constexpr (std::is_same_v<M, int P::*>)
                    p.*member += 7;
                else if constexpr (std::is_same_v<M, bool P::*>)
                    p.*member = !(p.*member);
                else if constexpr (std::is_same_v<M, double P::*>)
                    p.*member += 1.25;
            },
            field.Member);
    // Flips the lowest bit of each colour byte, so 0xF4E2CC becomes 0xF5E3CD. Unlike an addition,
    // this cannot carry into the next byte.
    for (int& colour : p.PageSchematGraficznyKolory)
        colour ^= 0x010101;
    p.ZdjeciaOsobyStyle = 2;
    p.PageSchematNarracyjnyPokazZdjeciaInt += 1;
    p.PageCoverInfo += QStringLiteral("zmiana");
    p.VKAtr.resize(7);
    p.VKAtr[0].Nazwa = QStringLiteral("zmiana");
    p.PageDodatkoweStronyPlikiNameItem = QStringList{QStringLiteral("Aneks")};
    p.PageDodatkoweStronyPlikiFilesItem = QStringList{QStringLiteral("/aneks.txt")};
    GF_Tlo& t = p.Tlo;
    for (int* value : {&t.ColorFrom, &t.ColorTo, &t.GradientType, &t.Type, &t.Texture, &t.Maska, &t.MaskaColor,
                       &t.ColorTla})
        *value += 1;
    t.TextureCustomFile = QStringLiteral("/tekstura.png");
    AddProjectAttribute(p.Atrybuty, "Skala", "90");
    YV_Osoba box;
    box.Numer = 1;
    box.Type = 1;
    p.OsobyWykresu.Add(box);
}

// The file a reset project writes, line by line.
QStringList savedAfterReset(GF_WachlarzProjekt& p, const QString& file) {
    p.SetDefaults(true);
    // Passing false as the second argument saves the record. The text is read back and split at CR
    // LF, so a file with other line ends would come back as a single line.
    EXPECT_TRUE(ExchangeProjectFile(p, false, file, true));
    QString text;
    EXPECT_TRUE(Platform::ReadTextFile(file, text));
    return text.split(QStringLiteral("\r\n"));
}

}  // namespace

// "Nowy" resets the program's one project: nothing the last project set may
// reach the new one, in any edition.
TEST(ProjectRecord, ANewProjectKeepsNothingOfTheLastOne) {
    for (const char* code : {"YV", "UQ", "QJ", "ZT"}) {
        EditionScope edition(code);
        const QString file = edition.Path(QStringLiteral("projekt.") + ProjectExtension);
        // The table has to match what the edition saves: chart fields for YV, tree fields for ZT,
        // book fields for UQ and QJ.
        const std::span<const ProjectField> fields =
            IsEditionYV() ? ChartProjectFields() : IsEditionZT() ? TreeProjectFields() : BookProjectFields();
        GF_WachlarzProjekt fresh;
        const QStringList expected = savedAfterReset(fresh, file);
        GF_WachlarzProjekt used;
        // Defaults go in first, so that every change starts from the value a reset gives and ends
        // up different from it.
        used.SetDefaults(true);
        changeEveryStoredValue(used, fields);
        const QStringList got = savedAfterReset(used, file);
        QStringList leaked;
        // Lines are looked up by content, not by position, so a failure names just the leftover
        // values. The size check afterwards catches lines that were lost or added twice.
        for (const QString& line : got)
            if (!expected.contains(line))
                leaked << line;
        EXPECT_TRUE(leaked.isEmpty()) << code << ": " << leaked.join(", ").toStdString();
        EXPECT_EQ(got.size(), expected.size()) << code;
        EXPECT_EQ(used.OsobyWykresu.Count(), 0) << code;
        EXPECT_TRUE(used.PageDodatkoweStronyPlikiNameItem.isEmpty()) << code;
    }
}
