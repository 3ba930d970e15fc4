#include <gtest/gtest.h>

#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <functional>

#include "DataFileTestSupport.h"
#include "ProjectTestSupport.h"
#include "projects/FieldLimits.h"
#include "projects/FontSpecText.h"
#include "projects/GFWachlarzProjekt.h"
#include "projects/ProjectFields.h"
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

// A project file of any edition that is a named pipe or a link to a device
// is not read: the load ends at once, without opening it, and the user is
// told its path; a file the system will not open is told with its path too.
TEST(HostileProjectFiles, AProjectFileThatIsNoRegularFileIsToldAndNotRead) {
    MemoryCeiling ceiling;
    for (const QString edition : {"UQ", "YV", "ZT"}) {
        EditionScope scope(edition);
        WatchedPipe pipe(scope.Path("potok." + ProjectExtension));
        ASSERT_TRUE(pipe.Created());
        const QString zeros = scope.Path("zera." + ProjectExtension);
        ASSERT_TRUE(QFile::link("/dev/zero", zeros));
        QStringList paths = {pipe.Path(), zeros};
        const QString locked = scope.Path("zamkniety." + ProjectExtension);
        writeProject(locked, {"Project_ProbantID=17"});
        if (geteuid() != 0) {  // a user who reads everything opens it
            ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::WriteOwner));
            paths << locked;
        }
        for (const QString& path : paths) {
            const std::string shown = path.toStdString();
            ScriptedAnswers answers;
            GF_WachlarzProjekt p;
            p.SetDefaults(true);
            EXPECT_FALSE(ExchangeProjectFile(p, true, path, true)) << shown;
            EXPECT_NE(p.ProbantID, 17) << shown;
            ASSERT_EQ(answers.Texts().size(), 1) << shown;
            EXPECT_TRUE(answers.Texts().first().contains("[" + path + "]") ||
                        answers.Texts().first().contains(path + ":"))
                << answers.Texts().first().toStdString();
        }
        EXPECT_FALSE(pipe.Opened()) << edition.toStdString() << ": the pipe was opened to be read";
    }
}

// A project file beyond what any project holds is not read (its reading
// would take seconds and a multiple of its size in memory): it is told with
// its path and size.
TEST(HostileProjectFiles, AProjectFileBeyondTheBoundIsToldWithItsSize) {
    MemoryCeiling ceiling;
    for (const QString edition : {"UQ", "YV", "ZT"}) {
        EditionScope scope(edition);
        const QString path = scope.Path("ogromny." + ProjectExtension);
        ASSERT_TRUE(MakeSparseFile(path, XJ_Settings::kLargestProjectFile + (1 << 20)));
        ScriptedAnswers answers;
        GF_WachlarzProjekt p;
        p.SetDefaults(true);
        EXPECT_FALSE(ExchangeProjectFile(p, true, path, true));
        EXPECT_EQ(answers.Texts(), QStringList{LangManager().FormatText("PLIK_ZA_DUZY", path, "65 MB", "64 MB")});
    }
}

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
    EXPECT_EQ(DrawnFontSpec(p.HeaderFont).Points(), FieldLimits::MostFontSize);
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

namespace {

// Numbers no window gives: beyond an int both ways, an int's ends, no
// number at all, and beyond any measure.
const QStringList kHostileNumbers = {"2147483648", "-2147483649", "2147483647", "-2147483648",
                                     "NaN",        "1E300",       "-1E300",     "-0"};

// The value of a plain number field, whatever its type; false for other fields.
bool numberOf(const GF_WachlarzProjekt& p, const ProjectField& field, double& value) {
    return std::visit(
        [&](auto member) {
            using M = decltype(member);
            if constexpr (std::is_same_v<M, int GF_WachlarzProjekt::*> ||
                          std::is_same_v<M, double GF_WachlarzProjekt::*>) {
                value = double(p.*member);
                return true;
            } else {
                return false;
            }
        },
        field.Member);
}

// Reads a new project of the edition from a file of the one line; false
// when the file is refused.
bool readOneLine(const char* edition, const QString& line, GF_WachlarzProjekt& p) {
    EditionScope scope(edition);
    ScriptedAnswers answers;
    const QString file = scope.Path("liczby." + ProjectExtension);
    writeProject(file, {line});
    p.SetDefaults(true);
    return ExchangeProjectFile(p, true, file, true);
}

}  // namespace

// Every number of every project kind passes its window's range when read:
// whatever the file holds, the value kept lies within the field's range.
TEST(HostileProjectFiles, EveryNumberFieldKeepsItsRange) {
    struct Kind {
        const char* edition;
        std::span<const ProjectField> fields;
    };
    const Kind kinds[] = {{"UQ", BookProjectFields()}, {"YV", ChartProjectFields()}, {"ZT", TreeProjectFields()}};
    for (const Kind& kind : kinds) {
        for (const ProjectField& field : kind.fields) {
            double value = 0;
            GF_WachlarzProjekt probe;
            if (!numberOf(probe, field, value))
                continue;
            const std::string shown = std::string(kind.edition) + " " + field.Key;
            ASSERT_EQ(field.Check, FieldCheck::Range) << shown << ": a number without its range";
            ASSERT_LE(field.Least, field.Most) << shown;
            for (const QString& number : kHostileNumbers) {
                GF_WachlarzProjekt p;
                ASSERT_TRUE(readOneLine(kind.edition, QStringLiteral("Project_%1=%2").arg(field.Key, number), p))
                    << shown;
                ASSERT_TRUE(numberOf(p, field, value));
                EXPECT_GE(value, field.Least) << shown << "=" << number.toStdString();
                EXPECT_LE(value, field.Most) << shown << "=" << number.toStdString();
            }
        }
    }
}

// The fields that have code of their own (the page background, the box
// colours, the photo styles, the attribute lines) keep their ranges too.
TEST(HostileProjectFiles, NumbersReadByTheirOwnCodeKeepTheirRanges) {
    using namespace FieldLimits;
    struct Field {
        const char* edition;
        const char* key;
        std::function<int(const GF_WachlarzProjekt&)> value;
        int least, most;
    };
    const Field fields[] = {
        {"UQ", "GF_Background_Texture", [](const GF_WachlarzProjekt& p) { return p.Tlo.Texture; }, 0, MostTexture},
        {"YV", "GF_Background_Texture", [](const GF_WachlarzProjekt& p) { return p.Tlo.Texture; }, 0, MostTexture},
        {"UQ", "GF_Background_Type", [](const GF_WachlarzProjekt& p) { return p.Tlo.Type; }, 0, MostBackgroundKind},
        {"UQ", "GF_Background_GradientType", [](const GF_WachlarzProjekt& p) { return p.Tlo.GradientType; }, 0,
         MostGradient},
        {"YV", "GF_Background_Maska", [](const GF_WachlarzProjekt& p) { return p.Tlo.Maska; }, LeastPercent,
         MostPercent},
        {"UQ", "GF_Background_ColorFrom", [](const GF_WachlarzProjekt& p) { return p.Tlo.ColorFrom; }, LeastColour,
         MostColour},
        {"YV", "GF_Background_MaskaColor", [](const GF_WachlarzProjekt& p) { return p.Tlo.MaskaColor; }, LeastColour,
         MostColour},
        {"UQ", "Project_PageSchematNarracyjnyPokazZdjeciaInt",
         [](const GF_WachlarzProjekt& p) { return p.PageSchematNarracyjnyPokazZdjeciaInt; }, 0, MostPhotoFrame},
        {"UQ", "Project_VKAtr1Dotyczy", [](const GF_WachlarzProjekt& p) { return p.VKAtr.at(0).Dotyczy; }, 0,
         MostAttributeScope},
        {"UQ", "Project_PageSchematGraficznyKolory_1",
         [](const GF_WachlarzProjekt& p) { return p.PageSchematGraficznyKolory[0]; }, LeastColour, MostColour},
        {"YV", "Project_PageSchematGraficznyKolory_15",
         [](const GF_WachlarzProjekt& p) { return p.PageSchematGraficznyKolory[14]; }, LeastColour, MostColour},
        {"YV", "Project_ZdjeciaOsobyStyle", [](const GF_WachlarzProjekt& p) { return p.ZdjeciaOsobyStyle; }, 0,
         MostPhotoStyle},
    };
    for (const Field& field : fields) {
        for (const QString& number : kHostileNumbers + QStringList{"-1", "2000000000"}) {
            GF_WachlarzProjekt p;
            ASSERT_TRUE(readOneLine(field.edition, QStringLiteral("%1=%2").arg(field.key, number), p)) << field.key;
            const int value = field.value(p);
            EXPECT_GE(value, field.least) << field.edition << " " << field.key << "=" << number.toStdString();
            EXPECT_LE(value, field.most) << field.edition << " " << field.key << "=" << number.toStdString();
        }
    }
}
