#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "DataFileTestSupport.h"
#include "ProgramTexts.h"
#include "TestSupport.h"
#include "TreeDrawingTestSupport.h"
#include "platform/Fonts.h"
#include "relatives_tree/TitlePanel.h"
#include "relatives_tree/VKDrzewoSettings.h"

namespace {

constexpr double kMm = 72 / 25.4;

class TitlePanelTest : public ::testing::Test {
protected:
    void Set(const QString& key, const QString& value) { settings.Atrybuty.push_back({key, value}); }
    // Draws the panel on a page of the given height at scale 1 and renders it.
    QImage Draw(double width, double height, double scale = 1.0) {
        SessionPage page(width, height, scale);
        TitlePanel::Read(settings).Draw(0, 0, height, height);
        return page.Render();
    }
    void TearDown() override { DrawingSession().Ostrzezenia.clear(); }
    VKDrzewoSettings settings;
};

TEST_F(TitlePanelTest, DefaultsDrawOnlyTheSeparator) {
    const QImage image = Draw(1300, 800);
    const QRect ink = InkBox(image);
    // 400 mm from the left edge, from 30 mm below the top to 30 mm above the bottom.
    EXPECT_NEAR(ink.left(), 400 * kMm, 1);
    EXPECT_LE(ink.width(), 2);
    EXPECT_NEAR(ink.top(), 30 * kMm, 1);
    EXPECT_NEAR(ink.bottom() + 1, 800 - 30 * kMm, 1);
    EXPECT_TRUE(DrawingSession().Ostrzezenia.isEmpty());
}

TEST_F(TitlePanelTest, TextsStandInTheirPlaces) {
    settings.TekstNaglowka1 = QStringLiteral("Drzewo rodu Wiśniewskich");
    settings.TekstOpisu = QStringLiteral("Liczba osób: 12\nData: 01-02-2024");
    Set("MetrykaWyrownanie", "2");
    Set("StartPageShowLineSeparation", "N");
    const double H = 1000;
    const QImage image = Draw(1300, H);
    const double right = 400 * kMm - 30 * kMm;
    // The header is centred in the column, below the top margin and its distance.
    const QRect header = InkBox(image, QRect(0, 0, 1300, 300));
    ASSERT_FALSE(header.isNull());
    EXPECT_NEAR((header.left() + header.right()) / 2.0, (30 * kMm + right) / 2, 2);
    EXPECT_GT(header.top(), 50 * kMm);
    // The print record is right-aligned and its last line ends at the bottom margin.
    const QRect record = InkBox(image, QRect(0, 500, 1300, 500));
    ASSERT_FALSE(record.isNull());
    EXPECT_NEAR(record.right(), right, 2);
    EXPECT_LE(record.bottom(), H - 30 * kMm);
    EXPECT_GT(record.bottom(), H - 30 * kMm - 15);
}

TEST_F(TitlePanelTest, MottoStandsAboveTheRecord) {
    settings.TekstOpisu = QStringLiteral("Opis");
    Set("StartPageSentencja", QStringLiteral("Ślady przodków"));
    Set("StartPageShowLineSeparation", "N");
    const QImage image = Draw(1300, 1000);
    const QRect record = InkBox(image, QRect(0, 900, 1300, 100));
    const QRect motto = InkBox(image, QRect(0, 500, 1300, 400));
    ASSERT_FALSE(record.isNull());
    ASSERT_FALSE(motto.isNull());
    // 10 mm between the motto's block and the record's block.
    EXPECT_GT(record.top() - motto.bottom(), 10 * kMm - 2);
    EXPECT_LT(record.top() - motto.bottom(), 10 * kMm + 20);
}

TEST_F(TitlePanelTest, LargeLogoIsLimitedToFourPixelsAPoint) {
    QTemporaryDir dir;
    QImage logo(4000, 3000, QImage::Format_Grayscale8);
    logo.fill(Qt::black);
    const QString path = dir.filePath("logo.png");
    ASSERT_TRUE(logo.save(path));
    Set("StartPageLogo", path);
    Set("StartPagePageWidth", "5000");  // 500 mm: a column of 440 mm
    Set("StartPageShowLineSeparation", "N");
    const double H = 3000;
    const QImage image = Draw(1500, H, 0.5);
    const QRect ink = InkBox(image);
    EXPECT_NEAR(ink.width() / 0.5, 1000, 3);
    EXPECT_NEAR(ink.height() / 0.5, 750, 3);
    EXPECT_NEAR((ink.left() + ink.right()) / 2.0 / 0.5, 250 * kMm, 3);
}

TEST_F(TitlePanelTest, TallAreaIsLimitedToThePictureHeight) {
    QTemporaryDir dir;
    QImage logo(1000, 4000, QImage::Format_Grayscale8);
    logo.fill(Qt::black);
    const QString path = dir.filePath("tall.png");
    ASSERT_TRUE(logo.save(path));
    Set("StartPageLogo", path);
    Set("StartPageShowLineSeparation", "N");
    const QImage image = Draw(1300, 3000, 0.5);
    EXPECT_NEAR(InkBox(image).height() / 0.5, 300 * kMm, 3);
}

// The record fills the page: the picture is left out and the drawing goes
// on, with a warning for the run instead of a box that stops it.
TEST_F(TitlePanelTest, NoRoomForThePictureIsAWarning) {
    QTemporaryDir dir;
    QImage logo(100, 100, QImage::Format_Grayscale8);
    logo.fill(Qt::black);
    const QString path = dir.filePath("logo.png");
    ASSERT_TRUE(logo.save(path));
    Set("StartPageLogo", path);
    QString record;
    for (int i = 0; i < 40; ++i)
        record += QStringLiteral("Wiersz opisu %1\n").arg(i);
    settings.TekstOpisu = record;
    const QImage image = Draw(1300, 600);
    ASSERT_EQ(DrawingSession().Ostrzezenia.size(), 1);
    EXPECT_EQ(DrawingSession().Ostrzezenia[0], TitlePictureNoRoomText());
    EXPECT_TRUE(IsInk(image.pixelColor(int(400 * kMm), 300)));  // the separator still drawn
}

TEST(TitlePanelKeys, TextsAndFontsByKind) {
    VKDrzewoSettings s;
    s.Atrybuty.push_back({"StartPageSentencja", "Motto"});
    s.Atrybuty.push_back({"StartPageOpisFont", "Arial, pt"});
    s.Atrybuty.push_back({"StartPageHeader2FontColor", "255"});
    EXPECT_EQ(GetStartPageText(s, 4), "Motto");
    EXPECT_EQ(GetStartPageText(s, 1), "");
    EXPECT_EQ(GetStartPageText(s, 5), "");
    EXPECT_EQ(GetStartPageFontSpec(s, 1), Fonts::TitleFace() + ", 36pt");  // an absent key: an installed face
    EXPECT_EQ(GetStartPageFontColor(s, 2), 255);
    const TitlePanel panel = TitlePanel::Read(s);
    EXPECT_EQ(panel.CzcionkaNaglowka1.Rozmiar, 36);
    EXPECT_EQ(panel.CzcionkaNaglowka2.Kolor, 255);
    // A size piece of "pt" alone falls back to 12 points.
    EXPECT_EQ(panel.CzcionkaOpisu.Rozmiar, 12);
    EXPECT_NEAR(panel.Szerokosc, 400 * kMm, 1e-9);
}

}  // namespace

// A logo that is a named pipe would wait for a writer for ever, a device
// never ends and a folder is no picture: the panel is drawn without it at
// once, and the user learns its path.
TEST_F(TitlePanelTest, ALogoThatIsNoRegularFileIsSkippedAndTold) {
    LoadProgramTexts();
    MemoryCeiling ceiling;
    QTemporaryDir dir;
    WatchedPipe pipe(dir.filePath("logo.png"));
    ASSERT_TRUE(pipe.Created());
    const QString zeros = dir.filePath("zera.png");
    ASSERT_TRUE(QFile::link("/dev/zero", zeros));
    const QString folder = dir.filePath("folder.png");
    ASSERT_TRUE(QDir().mkpath(folder));
    Set("StartPageShowLineSeparation", "N");
    for (const QString& logo : {pipe.Path(), zeros, folder}) {
        ScriptedAnswers answers;
        settings.Atrybuty.push_back({"StartPageLogo", logo});
        const QImage image = Draw(1300, 800);
        settings.Atrybuty.pop_back();
        EXPECT_TRUE(InkBox(image).isNull()) << logo.toStdString();
        ASSERT_EQ(answers.Texts().size(), 1) << logo.toStdString();
        EXPECT_TRUE(answers.Texts().first().contains("[" + logo + "]")) << answers.Texts().first().toStdString();
    }
    EXPECT_FALSE(pipe.Opened()) << "the logo's pipe was opened to be read";
}
