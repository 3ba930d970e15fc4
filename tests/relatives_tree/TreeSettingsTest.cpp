/*
 * Checks how the tree's settings are read from their list of text keys: plain getters, frame
 * styles, picture choices and font texts, with the defaults for absent or unreadable values. Most
 * tests build the settings in memory with withKeys and ask the getters directly. The last one goes
 * the way of a real run, from a project through PrepareTreeView, and checks what arrives in the
 * view. Messages to the user are collected by ScriptedAnswers, which has to exist before the call
 * that may raise one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ProgramTexts.h"
#include "TestSupport.h"
#include "projects/FieldLimits.h"
#include "projects/GFWachlarzProjekt.h"
#include "relatives_tree/FontSpec.h"
#include "relatives_tree/TWidok.h"
#include "relatives_tree/TreeRunSetup.h"
#include "relatives_tree/TreePictureSettings.h"
#include "relatives_tree/TreeSettingsKeys.h"
#include "relatives_tree/VKDrzewoSettings.h"

namespace {
// Puts the texts into the list as they are, so a test can also store values that the getters
// cannot read.
VKDrzewoSettings withKeys(std::initializer_list<XJ_ATR> keys) {
    VKDrzewoSettings s;
    s.Atrybuty.assign(keys.begin(), keys.end());
    return s;
}
}  // namespace

TEST(TreeSettings, GettersReadKeysOrGiveTheCallersDefault) {
    const VKDrzewoSettings empty;
    // The last argument divides a stored value, but not the default: an absent key gives 10 here,
    // while the stored "55" below gives 5.5.
    EXPECT_DOUBLE_EQ(empty.GetNumber("OdstepOsoby", 10, 10), 10);
    EXPECT_EQ(empty.GetInt("WyroznijZakres", 1), 1);
    EXPECT_TRUE(empty.GetBool("StartPageShow", true));
    QString text = "x";
    // The target is overwritten even when the key is absent; the old "x" does not survive.
    empty.GetTextTo(text, "RamkiFontName", "Arial, 10pt");
    EXPECT_EQ(text, "Arial, 10pt");
    // Margins are stored in tenths of a millimetre and returned in inches. Without keys the title
    // panel is on and the left offset is 420 mm; with the panel off below, "300" gives just 30 mm.
    EXPECT_NEAR(empty.GetLeftOffset(), 420 / 25.4, 1e-12);
    EXPECT_NEAR(empty.GetTopMargin(), 20 / 25.4, 1e-12);

    const VKDrzewoSettings s = withKeys({{"OdstepOsoby", "55"},
                                         {"StartPageShow", "N"},
                                         {"PageMarginLeft", "300"},
                                         {"PageMarginTop", "150"},
                                         {"A", "y"},
                                         {"B", "true"},
                                         {"C", "Y"},
                                         {"RamkiFontName", "Tahoma, 8pt"}});
    EXPECT_DOUBLE_EQ(s.GetNumber("OdstepOsoby", 10, 10), 5.5);
    EXPECT_NEAR(s.GetLeftOffset(), 30 / 25.4, 1e-12);  // the margin alone
    EXPECT_NEAR(s.GetTopMargin(), 15 / 25.4, 1e-12);
    // Only a capital "Y" is true. Any other stored text is false, even when the caller's default
    // is true.
    EXPECT_FALSE(s.GetBool("A", true));
    EXPECT_FALSE(s.GetBool("B", true));
    EXPECT_TRUE(s.GetBool("C", false));
    // Spaces around a name are ignored in the search, but upper and lower case must match.
    EXPECT_NE(s.FindKey("  PageMarginTop  "), nullptr);
    EXPECT_EQ(s.FindKey("pagemargintop"), nullptr);
    s.GetTextTo(text, "RamkiFontName       ", "Arial, 10pt");
    EXPECT_EQ(text, "Tahoma, 8pt");
}

TEST(TreeSettings, ANumberKeyHoldingNoIntegerGivesTheDefaultAndIsReportedOnce) {
    LoadProgramTexts();
    ScriptedAnswers answers;
    const VKDrzewoSettings s = withKeys({{"OdstepOsoby", "2.5"}, {"WyroznijZakres", "abc"}, {"FrameWidthMin", ""}});
    EXPECT_DOUBLE_EQ(s.GetNumber("OdstepOsoby", 10, 10), 10);
    // The same bad key is read again with another default: the caller gets that default, but no
    // second message.
    EXPECT_DOUBLE_EQ(s.GetNumber("OdstepOsoby", 5, 10), 5);
    EXPECT_EQ(s.GetInt("WyroznijZakres", 1), 1);
    EXPECT_DOUBLE_EQ(s.GetNumber("FrameWidthMin", 10, 10), 10);
    // Four reads of three bad keys give three messages, so an empty text is reported like any
    // other that is no integer.
    ASSERT_EQ(answers.Requests().size(), 3u);
    EXPECT_TRUE(answers.Texts()[0].contains("OdstepOsoby"));
    EXPECT_TRUE(answers.Texts()[1].contains("WyroznijZakres"));
}

TEST(TreeSettings, SetNumberChangesOnlyPresentKeys) {
    VKDrzewoSettings s = withKeys({{"PageMarginTop", "200"}});
    // 14.1799 * 100 is 1417.99, which is cut to 1417.
    s.SetNumber("PageMarginTop", 14.1799, 100);
    s.SetNumber("PageMarginBottom", 3, 100);
    EXPECT_EQ(s.FindKey("PageMarginTop")->Wartosc, "1417");
    EXPECT_EQ(s.FindKey("PageMarginBottom"), nullptr);
}

// Fills both kinds of state, what a build collects and what a run is given, and checks that the
// reset empties only the first kind.
TEST(TreeSettings, BuildStateResetKeepsRunParameters) {
    VKDrzewoSettings s = withKeys({{"X", "1"}});
    s.Probant = 5;
    s.NajwyzszaRamkaOsoby = 2;
    s.PrzebiegPomiarowy = true;
    s.ZapisaneOsoby.Add(1);
    s.ZapisaneRodziny.Add(2);
    s.Malzonkowie.Add(3);
    s.WyroznioneOsoby.Add(4);
    s.LinieRodzin.AddToLevel(1, "f_1", 0, 1);
    s.PoziomyOsob.AddToLevel(1, "1", 0, 0);
    s.Komunikat = "x";
    s.LiczbaLiniiPozaTorami = 3;
    s.ResetBuildState();
    EXPECT_FALSE(s.IsPersonWritten(1));
    // Counts are not negative, so a sum of 0 means that all three lists are empty.
    EXPECT_EQ(s.ZapisaneRodziny.Count() + s.Malzonkowie.Count() + s.WyroznioneOsoby.Count(), 0);
    EXPECT_FALSE(s.LinieRodzin.Wypelniona);
    EXPECT_FALSE(s.PoziomyOsob.Wypelniona);
    EXPECT_TRUE(s.Komunikat.isEmpty());
    EXPECT_EQ(s.LiczbaLiniiPozaTorami, 0);
    EXPECT_EQ(s.Probant, 5);
    EXPECT_EQ(s.NajwyzszaRamkaOsoby, 2);
    EXPECT_TRUE(s.PrzebiegPomiarowy);
    EXPECT_EQ(s.Atrybuty.size(), 1u);
}

TEST(TreeSettings, FrameStyles) {
    VKDrzewoSettings defaults;
    // The frame styles are taken from the keys only by this call; a key set later needs another
    // one.
    defaults.LoadFrameStyles();
    for (const VKDrzewoFrameStyle* f : {&defaults.RamkaK, &defaults.RamkaM, &defaults.RamkaZ}) {
        EXPECT_EQ(f->Wypelnienie, 0);
        EXPECT_EQ(f->Kolor1, 0xFFD9FF);
        EXPECT_EQ(f->Kolor2, 0xFFFFFF);
        EXPECT_EQ(f->KolorKrawedzi, 0x808080);
        EXPECT_EQ(f->Przezroczystosc, 5);
    }
    VKDrzewoSettings s = withKeys({{"RamkaMFillStyle", "2"},
                                   {"RamkaMFillColor1", "255"},
                                   {"RamkaKFillStyle", "1"},
                                   {"RamkaKFillColor2", "16711680"},
                                   {"RamkaZBorderColor", "0"}});
    s.LoadFrameStyles();
    // Style 2 is not kept as a style: it becomes 0 with all colours at -1, which means no colour,
    // so the stored fill colour 255 is ignored.
    EXPECT_EQ(s.RamkaM.Wypelnienie, 0);
    EXPECT_EQ(s.RamkaM.Kolor1, -1);
    EXPECT_EQ(s.RamkaM.Kolor2, -1);
    EXPECT_EQ(s.RamkaM.KolorKrawedzi, -1);
    EXPECT_EQ(s.RamkaK.Wypelnienie, 1);
    EXPECT_EQ(s.RamkaK.Kolor2, 16711680);
    // Black is 0 and must not be mistaken for an absent key, which would give the grey 0x808080.
    EXPECT_EQ(s.RamkaZ.KolorKrawedzi, 0);
}

TEST(TreeSettings, PictureKeysDefaultToTheSettingsWindow) {
    const TreePictureSettings defaults = TreePictureSettings::Read(VKDrzewoSettings());
    EXPECT_TRUE(defaults.ZLewej);
    EXPECT_TRUE(defaults.Tak);
    EXPECT_FALSE(defaults.TakAvatar || defaults.TylkoAvatar || defaults.Nie);
    EXPECT_DOUBLE_EQ(defaults.RoomMm(), 15);
    // The argument tells whether the person has a photo. With photos only and the picture at the
    // left, a person without one gets no room.
    EXPECT_TRUE(defaults.HasRoom(true));
    EXPECT_FALSE(defaults.HasRoom(false));

    const TreePictureSettings above = TreePictureSettings::Read(withKeys({{"ZdjecieZLewej", "N"}, {"WysokoscPicture", "120"}}));
    // With the picture not at the left, the room is kept even without a photo, and its size comes
    // from "WysokoscPicture": 120 is 12 mm.
    EXPECT_TRUE(above.HasRoom(false));
    EXPECT_DOUBLE_EQ(above.RoomMm(), 12);
}

// The text is a face, a size and style words, separated by commas. An unknown face is replaced but
// its size kept, as in 14pt with Tahoma. The "pt" must be in lower case, so "9PT" falls back to
// 12, while "pt" without digits gives 0. Without a comma the whole text is taken as the face, so
// the style word in "Arial pogrubienie" has no effect.
TEST(FontSpecText, Parsing) {
    struct Case {
        QString spec;
        QString name;
        int size;
        bool bold;
        bool italic;
    } cases[] = {
        {"Arial, 36pt, pogrubienie", "Arial", 36, true, false},
        {"NoSuchFace Xyz, 14pt", "Tahoma", 14, false, false},
        {"arial, 9PT", "arial", 12, false, false},
        {"Arial,10pt", "Arial", 10, false, false},
        {"  Arial , 10pt ", "Arial", 10, false, false},
        {"Arial, 10 pt", "Arial", 10, false, false},
        {"Arial, pt", "Arial", 0, false, false},
        // A size no font chooser gives is its largest size.
        {"Arial, 2147483647pt", "Arial", 400, false, false},
        {"Arial, 99999999999pt", "Arial", 400, false, false},
        {"Arial, 400pt", "Arial", 400, false, false},
        {"Arial pogrubienie", "Tahoma", 12, false, false},
        {"Arial, pogrubienie", "Arial", 12, true, false},
        {"Arial, 12pt, pochylenie, pogrubienie", "Arial", 12, true, true},
        {"", "Tahoma", 12, false, false},
    };
    for (const Case& c : cases) {
        // A new object per case, so that no style flag carries over from the case before.
        FontInfo f;
        ParseFontSpec(f, c.spec, 255, "Tahoma", 12);
        EXPECT_EQ(f.Nazwa, c.name) << c.spec.toStdString();
        EXPECT_EQ(f.Rozmiar, c.size) << c.spec.toStdString();
        EXPECT_EQ(f.Pogrubienie, c.bold) << c.spec.toStdString();
        EXPECT_EQ(f.Pochylenie, c.italic) << c.spec.toStdString();
        EXPECT_EQ(f.Kolor, 255);
    }
    // The style is a sum of bits: 1 for bold and 2 for italic, so both together give 3.
    FontInfo f;
    f.Pogrubienie = f.Pochylenie = true;
    EXPECT_EQ(f.GetStyle(), 3);
    f.Pochylenie = false;
    EXPECT_EQ(f.GetStyle(), 1);
    f.Pogrubienie = false;
    f.Pochylenie = true;
    EXPECT_EQ(f.GetStyle(), 2);
}

// Splits at the first break only, so later breaks stay in the second part. The two parts are
// trimmed. A break at the very start does not split, and the text comes back whole and untrimmed.
TEST(FontSpecText, SplitFirstLine) {
    struct Case {
        QString text;
        QString first;
        QString second;
    } cases[] = {
        {"Jan Nowak\r\n* 1900", "Jan Nowak", "* 1900"},
        {"Jan Nowak", "Jan Nowak", ""},
        {"\r\nJan", "\r\nJan", ""},
        {" Jan \r\n 1900 ", "Jan", "1900"},
        {"a\r\nb\r\nc", "a", "b\r\nc"},
    };
    for (const Case& c : cases) {
        const UTILfunStringParts p = SplitFirstLine(c.text, "\r\n");
        EXPECT_EQ(p.Pierwsza, c.first);
        EXPECT_EQ(p.Druga, c.second);
    }
}

// A project's tree settings may hold numbers no window writes: as the run
// takes them from the project, each number, choice, roll and colour is
// kept within the range of its control.
TEST(TreeSettings, EveryNumberKeyOfAProjectIsTakenWithinItsRange) {
    LoadProgramTexts();
    // Holds the limits of a 32-bit integer, one value past them, texts that are no integers, and
    // plain numbers likely to lie outside a control's range.
    const QStringList hostile = {"2147483647", "-2147483648", "2147483648", "NaN", "1E300", "-1", "99999"};
    int checked = 0;
    for (const TreeKeySpec& key : TreeSettingsKeys()) {
        // Keys of these kinds have no numeric range to check.
        if (key.Kind == TreeKeyKind::Bool || key.Kind == TreeKeyKind::Text || key.Kind == TreeKeyKind::Font)
            continue;
        const QString name = QString::fromLatin1(key.Name);
        double least = key.Min, most = key.Max;
        if (key.Kind == TreeKeyKind::Number) {
            // Number keys are stored as hundredths, so a least value of 2 is compared as 200. The
            // other kinds are stored as they are.
            least = std::trunc(key.Min * 100);
            most = std::trunc(key.Max * 100);
        } else if (key.Kind == TreeKeyKind::Colour) {
            least = FieldLimits::LeastColour;
            most = FieldLimits::MostColour;
        }
        // An empty range would make the checks below meaningless, so the key is named and the test
        // stops.
        ASSERT_LT(least, most) << key.Name << ": no range";
        for (const QString& value : hostile) {
            ScriptedAnswers answers;
            GF_WachlarzProjekt project;
            project.Atrybuty = {{name, value}};
            TWidok view;
            PrepareTreeView(view, project, 1, QString());
            // The least value serves as the default, so a key that was dropped or cannot be read
            // also passes; what must not happen is a value outside the range.
            const int read = view.Drzewo.Ustawienia.GetInt(name, int(least));
            EXPECT_GE(read, least) << key.Name << "=" << value.toStdString();
            EXPECT_LE(read, most) << key.Name << "=" << value.toStdString();
        }
        ++checked;
    }
    // Guards against a loop that skips nearly all keys and so passes without checking anything.
    EXPECT_GT(checked, 40) << "the keys of numbers";
}
