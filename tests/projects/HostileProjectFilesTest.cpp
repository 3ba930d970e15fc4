#include <gtest/gtest.h>

#include <cmath>

#include "ProjectTestSupport.h"
#include "projects/FieldLimits.h"
#include "projects/GFWachlarzProjekt.h"
#include "projects/ProjectFiles.h"

// A project file may come from anyone: the names of the files the program
// makes from it stay in their folders, and its values pass the ranges of
// the windows' fields.

namespace {

void writeProject(const QString& file, const QStringList& lines) {
    XJ_Settings hand;
    hand.ActiveList() = lines;
    ASSERT_TRUE(hand.SaveToFile(file));
}

}  // namespace

TEST(HostileProjectFiles, NamesThatLeadOutOfTheirFolderAreRefusedWithAMessage) {
    const QString hostile[] = {"../../../../victim", "/tmp/victim", "a/b", "..\\..\\victim", "..", "C:victim",
                               "ofiara\tx", QString("ofiara") + QChar(0x1B)};
    for (const QString edition : {"UQ", "QJ", "ZT"}) {
        for (const QString& name : hostile) {
            EditionScope scope(edition);
            ScriptedAnswers answers;
            const QString file = scope.Path("wrogi." + ProjectExtension);
            writeProject(file, {"Project_KsiegaFileName=" + name, "Project_ProbantID=17",
                                "Project_VKGEDCOMFileName=/dane/rodzina.vk8"});
            GF_WachlarzProjekt p;
            p.SetDefaults(true);
            ASSERT_TRUE(ExchangeProjectFile(p, true, file, true));
            const std::string shown = (edition + " " + name).toStdString();
            EXPECT_TRUE(p.KsiegaFileName.isEmpty()) << shown;
            // The rest of the file is read.
            EXPECT_EQ(p.ProbantID, 17) << shown;
            EXPECT_EQ(p.VKGEDCOMFileName, "/dane/rodzina.vk8") << shown;
            ASSERT_EQ(answers.Texts().size(), 1) << shown;
            EXPECT_TRUE(answers.Texts().first().contains(file)) << shown;
            EXPECT_TRUE(answers.Texts().first().startsWith("Plik projektu")) << shown;
        }
        // A plain name is taken without a word.
        EditionScope scope(edition);
        ScriptedAnswers answers;
        const QString file = scope.Path("zwykly." + ProjectExtension);
        writeProject(file, {"Project_KsiegaFileName=Nowak Paweł ur. 16-lip-1990 r. ID 17"});
        GF_WachlarzProjekt p;
        p.SetDefaults(true);
        ASSERT_TRUE(ExchangeProjectFile(p, true, file, true));
        EXPECT_EQ(p.KsiegaFileName, "Nowak Paweł ur. 16-lip-1990 r. ID 17");
        EXPECT_TRUE(answers.Texts().isEmpty());
    }
}

// The wizard writes a text page back into the projects' text folder when
// the page is edited: a page that names a file elsewhere loses that name.
TEST(HostileProjectFiles, TextPagesOutsideTheTextFolderAreLeftOut) {
    EditionScope scope("UQ");
    ScriptedAnswers answers;
    const QString file = scope.Path("strony.ovb");
    writeProject(file, {"Project_PageDodatkoweStronyPlikiNum=3", "Project_PageDodatkoweStronyPlikiNameItem_1=Zła",
                        "Project_PageDodatkoweStronyPlikiFilesItem_1=#/../../../../victim.txt",
                        "Project_PageDodatkoweStronyPlikiNameItem_2=Dobra",
                        "Project_PageDodatkoweStronyPlikiFilesItem_2=#{0A1B}.txt",
                        "Project_PageDodatkoweStronyPlikiNameItem_3=Zdjęcie",
                        "Project_PageDodatkoweStronyPlikiFilesItem_3=/home/ala/zdjęcia/dom.jpg"});
    GF_WachlarzProjekt p;
    p.SetDefaults(true);
    ASSERT_TRUE(ExchangeProjectFile(p, true, file, true));
    EXPECT_EQ(p.PageDodatkoweStronyPlikiNameItem, QStringList({"Zła", "Dobra", "Zdjęcie"}));
    // A picture page is read, never written: its full path stays.
    EXPECT_EQ(p.PageDodatkoweStronyPlikiFilesItem, QStringList({"", "#{0A1B}.txt", "/home/ala/zdjęcia/dom.jpg"}));
    ASSERT_EQ(answers.Texts().size(), 1);
    EXPECT_TRUE(answers.Texts().first().contains("#/../../../../victim.txt"));
}

TEST(HostileProjectFiles, BookValuesAreKeptWithinTheWizardsRanges) {
    EditionScope scope("UQ");
    ScriptedAnswers answers;
    const QString file = scope.Path("duzy.ovb");
    writeProject(file, {"Project_Szerokosc=1E300", "Project_Wysokosc=-1E300", "Project_PageMarginLeft=-1E300",
                        "Project_PageMarginTop=1E308", "Project_PageMarginRight=2#5",
                        "Project_HeaderFont=Tahoma, 2147483647pt",
                        "Project_PageWykazOsobTextyFont=Arial, 99999999999999pt, pogrubienie",
                        "Project_PageIndeksItemFont=Tahoma,   500pt", "Project_FooterFont=Tahoma, 400pt",
                        "Project_PageTitleTitleFont=Segoe Print, 0pt", "Project_PageCoverInfoFont=Arial",
                        "Project_PageSchematNarracyjnyPokazZdjeciaW=100", "Project_PageSchematNarracyjnyPokazZdjeciaH=0",
                        "Project_PageDodatkoweStronyNum=2147483647",
                        "Project_DanePrzodkowPustaKsiegaGenerationNum=1000"});
    GF_WachlarzProjekt p;
    p.SetDefaults(true);
    ASSERT_TRUE(ExchangeProjectFile(p, true, file, true));
    EXPECT_EQ(p.Szerokosc, FieldLimits::MostCm);
    EXPECT_EQ(p.Wysokosc, FieldLimits::LeastCm);
    EXPECT_EQ(p.PageMarginLeft, FieldLimits::LeastCm);
    EXPECT_EQ(p.PageMarginTop, FieldLimits::MostCm);
    EXPECT_EQ(p.PageMarginRight, 2.5);
    EXPECT_EQ(p.HeaderFont, "Tahoma, 400pt");
    EXPECT_EQ(p.PageWykazOsobTextyFont, "Arial, 400pt, pogrubienie");
    EXPECT_EQ(p.PageIndeksItemFont, "Tahoma,   400pt");
    EXPECT_EQ(p.FooterFont, "Tahoma, 400pt");
    // 0 and no size stand for the default size.
    EXPECT_EQ(p.PageTitleTitleFont, "Segoe Print, 0pt");
    EXPECT_EQ(p.PageCoverInfoFont, "Arial");
    EXPECT_EQ(p.PageSchematNarracyjnyPokazZdjeciaW, FieldLimits::MostPhotoWidthCm);
    EXPECT_EQ(p.PageSchematNarracyjnyPokazZdjeciaH, FieldLimits::LeastPhotoHeightCm);
    EXPECT_EQ(p.PageDodatkoweStronyNum, FieldLimits::MostNotesPages);
    EXPECT_EQ(p.DanePrzodkowPustaKsiegaGenerationNum, FieldLimits::MostEmptyBookGenerations);
    // What the layout reads of a spec is within the range too.
    p.SetFontFromSpec(p.HeaderFont);
    EXPECT_EQ(p.FontRozmiar, FieldLimits::MostFontSize);
    EXPECT_TRUE(answers.Texts().isEmpty());
}

TEST(HostileProjectFiles, ChartValuesAreKeptWithinTheSettingsWindowsRanges) {
    EditionScope scope("YV");
    const QString file = scope.Path("wykres.qvx");
    writeProject(file, {"Project_FrameInW=1E300", "Project_FrameInH=-7", "Project_FrameOutW=59#4",
                        "Project_FrameOutH=1E300", "Project_MaxFontSize=2147483647",
                        "Project_HeaderFont=Tahoma, 2147483647pt", "Project_Header2Font=Tahoma, 2147483647pt",
                        "Project_FooterFont=Tahoma, 12pt", "Project_HeaderTop=1E300", "Project_FooterTop=-3"});
    GF_WachlarzProjekt p;
    p.SetDefaults(true);
    ASSERT_TRUE(ExchangeProjectFile(p, true, file, true));
    EXPECT_EQ(p.FrameOutW, 59.4);
    EXPECT_EQ(p.FrameInW, 59.4);  // never wider than the outer frame
    EXPECT_EQ(p.FrameOutH, FieldLimits::MostFrameHeightCm);
    EXPECT_EQ(p.FrameInH, FieldLimits::LeastFrameHeightCm);
    EXPECT_EQ(p.MaxFontSize, FieldLimits::MostChartBoxFontSize);
    EXPECT_EQ(p.HeaderFont, "Tahoma, 400pt");
    EXPECT_EQ(p.Header2Font, "Tahoma, 400pt");
    EXPECT_EQ(p.FooterFont, "Tahoma, 12pt");
    EXPECT_EQ(p.HeaderTop, FieldLimits::MostCm);
    EXPECT_EQ(p.FooterTop, FieldLimits::LeastCm);
}
