/*
 * Draws small relatives charts with the tree writer and checks them by sampling pixels of the
 * rendered page, or by listing the fonts and images of the saved PDF with command-line tools. A
 * test sets keys, adds boxes, takes their rectangles with Box and then calls Draw, which finishes
 * the chart and renders it. The page stays alive afterwards because At and SavePdf still need it.
 * The drawing session and the thumbnail folder are reached through global functions, so a change
 * made there outlives the test unless it is put back.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <QWidget>

#include "ChartFixture.h"
#include "TreeDrawingTestSupport.h"
#include "platform/windows/ProgressPanel.h"
#include "core/Miniatury.h"
#include "database/TZdjecie.h"
#include "pdf/PdfTestTools.h"
#include "relatives_tree/TreeImages.h"
#include "relatives_tree/TreePdfWriter.h"

namespace {

// Points per millimetre: 72 points to an inch of 25.4 mm, so 15 mm is about 42.5 points.
constexpr double kMm = 72 / 25.4;
constexpr double kScale = 2;

// A chart drawn by the tree writer on a page of its own size at scale 2
// (two pixels per point), without the title panel unless a test shows it.
class TreePdfWriterTest : public ::testing::Test {
protected:
    // A test that needs no keys of its own can add boxes at once; a later call of Keys replaces
    // these settings.
    TreePdfWriterTest() { Keys({}); }
    // The settings of the chart: no title panel, no pictures, and the keys given.
    void Keys(std::initializer_list<std::pair<const char*, QString>> keys) {
        // Tests that loop over cases call this once per case, so the keys of the case before must
        // go first.
        chart.Tree().Ustawienia.Atrybuty.clear();
        chart.Set("StartPageShow", "N");
        chart.Set("PokazPictureNie", "Y");
        chart.Set("PokazPictureTak", "N");
        for (const auto& [key, value] : keys)
            chart.Set(key, value);
    }
    // Finishes the chart, draws it on a new page and returns the picture. The chart's size is read
    // after Finish.
    QImage Draw() {
        chart.Finish();
        // The old page must be gone before the new one is made. The assignment alone would
        // construct the new page first and destroy the old one after it.
        page.reset();
        page = std::make_unique<SessionPage>(chart.view.SzerokoscWykresu, chart.view.WysokoscWykresu, kScale);
        DrawToPdf(chart.Tree(), chart.view, 0, 0, chart.view.Ustawienia);
        return page->Render();
    }
    // The box's chart rectangle in points.
    QRectF Box(const VKDrzewoItem& item) {
        VKDrzewo& t = chart.Tree();
        return QRectF(t.GetItemX(item), t.GetItemY(item), t.GetItemWidth(item), t.GetItemHeight(item));
    }
    QColor At(const QImage& image, double x, double y) { return page->At(image, x, y); }
    // The ink of a box's inside, in chart points.
    QRectF InkInside(const QImage& image, const QRectF& box) {
        // The search starts 6 pixels, or 3 points, inside each edge, so the box's own outline is
        // not taken for ink of the label.
        const QRect ink = InkBox(image, QRect(int(box.left() * kScale) + 6, int(box.top() * kScale) + 6,
                                              int(box.width() * kScale) - 12, int(box.height() * kScale) - 12));
        // Back from pixels to points: ink starting at pixel 90 starts at point 45. Without ink the
        // result is an empty rectangle.
        return QRectF(ink.left() / kScale, ink.top() / kScale, ink.width() / kScale, ink.height() / kScale);
    }
    // Saves the session's current document, so Draw has to come first. A failed save fails the
    // test, but the path is still returned.
    QString SavePdf(const QString& name) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(DrawingSession().Pdf->SaveToFile(path));
        return path;
    }
    void TearDown() override {
        page.reset();
        Miniatury().Folder = savedThumbnails;
    }

    ChartFixture chart;
    // Null until the first Draw, so At may only be called after it.
    std::unique_ptr<SessionPage> page;
    QTemporaryDir dir;
    // Read when the fixture is built, before the constructor body of a derived fixture can change
    // the folder; TearDown puts it back.
    QString savedThumbnails = Miniatury().Folder;
};

TEST_F(TreePdfWriterTest, BoxStylesFollowSexAndKind) {
    Keys({{"RamkaKFillColor1", QString::number(0x0000FF)},    // red
          {"RamkaMFillColor1", QString::number(0xFF0000)},    // blue
          {"RamkaZFillColor1", QString::number(0x00FF00)}});  // green
    const QRectF boxes[] = {
        Box(chart.PersonBox(1, 0, "Anna", 0, 0)),
        Box(chart.PersonBox(2, 1, "Jan", 2, 0)),
        Box(chart.PersonBox(3, 2, "N.N.", 4, 0)),
        Box(chart.PersonBox(4, 1, "?", 6, 0)),
        Box(chart.FamilyBox(10, 2, 1, {}, "", 1, 1)),
    };
    // Index 3 is the fourth box. Its expected colour is the blue of the M frame, which the third
    // box, of sex 2, gets as well.
    chart.Tree().GetPerson(3).IdOsoby = 999;  // a person the database does not hold
    const QImage image = Draw();
    const QColor expected[] = {QColor(255, 0, 0), QColor(0, 0, 255), QColor(0, 0, 255), QColor(0, 0, 255),
                               QColor(0, 255, 0)};
    for (int i = 0; i < 5; ++i) {
        // Three points inside the lower right corner is clear of both the outline and the centred
        // label.
        EXPECT_EQ(At(image, boxes[i].right() - 3, boxes[i].bottom() - 3), expected[i]) << i;
        EXPECT_EQ(At(image, int(boxes[i].left()), boxes[i].center().y()), QColor(128, 128, 128)) << i;  // grey outline
    }
}

TEST_F(TreePdfWriterTest, FillStyleTwoIsTransparentWithoutBorder) {
    Keys({{"RamkaMFillStyle", "2"}});
    // The empty label leaves the frame as the only possible source of ink, so a blank page proves
    // that neither fill nor outline was drawn.
    chart.PersonBox(2, 1, "", 0, 0);
    EXPECT_TRUE(InkBox(Draw()).isNull());
}

TEST_F(TreePdfWriterTest, GradientRunsFromColourTwoAtTheTop) {
    // Colours hold red in the lowest byte. From 0xFFD9FF to white only green changes, from 217 to
    // 255, so green shows the direction of the gradient while red stays at 255.
    Keys({{"RamkaKFillStyle", "1"},
          {"RamkaKFillColor1", QString::number(0xFFD9FF)},
          {"RamkaKFillColor2", QString::number(0xFFFFFF)}});
    const QRectF box = Box(chart.PersonBox(1, 0, "", 0, 0, 1.5, 1.5));
    const QImage image = Draw();
    EXPECT_GT(At(image, box.center().x(), box.top() + 2).green(), 245);
    EXPECT_LT(At(image, box.center().x(), box.bottom() - 2).green(), 228);
    EXPECT_GT(At(image, box.center().x(), box.bottom() - 2).red(), 245);
    // Every frame of the drawing used up one gradient number.
    EXPECT_EQ(DrawingSession().GradientCounter, 2);
}

TEST_F(TreePdfWriterTest, HighlightIsARedOutlineThreePointsOutside) {
    VKDrzewoItem& probant = chart.PersonBox(1, 1, "", 0, 0);
    probant.Wyrozniona = true;
    const QRectF box = Box(probant);
    const QImage image = Draw();
    // The left edge is cut to a whole point before the 3 points are taken off; the extra 0.1 moves
    // the sample just inside the outline.
    const QColor outline = At(image, int(box.left()) - 3 + 0.1, box.center().y());
    EXPECT_GT(outline.red(), 200);
    EXPECT_LT(outline.green(), 80);
    // Halfway between the red outline and the box the page must stay blank, so the highlight is a
    // separate frame and not a thicker border.
    EXPECT_FALSE(IsInk(At(image, int(box.left()) - 1.5, box.center().y())));
    // One more than a single box leaves behind, because the highlight is a frame of its own.
    EXPECT_EQ(DrawingSession().GradientCounter, 3);
}

TEST_F(TreePdfWriterTest, LabelAlignment) {
    struct Case {
        const char* vertical;
        const char* marginY;
    } cases[] = {{"1", "0"}, {"0", "0"}, {"0", "50"}};
    double tops[3] = {};
    for (int i = 0; i < 3; ++i) {
        Keys({{"RamkiOsobAlignmentV", cases[i].vertical}, {"FrameMarginY", cases[i].marginY}});
        const QRectF box = Box(chart.PersonBox(1, 1, "Jan Kowalski", 0, 0, 2, 1.5));
        const QImage image = Draw();
        const QRectF ink = InkInside(image, box);
        ASSERT_FALSE(ink.isEmpty()) << i;
        tops[i] = ink.top();
        if (i == 0)
            EXPECT_NEAR(ink.center().y(), box.center().y(), 4);  // the block centred in the box
        else
            EXPECT_LT(ink.top() - box.top(), 12);
        EXPECT_NEAR(ink.center().x(), box.center().x(), 2);  // centred across by default
        // Removes the box so that the next case draws a single one at the same place.
        chart.Tree().DeletePersonItem(0);
    }
    EXPECT_NEAR(tops[2] - tops[1], 0.5 * kMm, 0.6);  // "FrameMarginY" 0.5 mm moves the label down
}

// Reads the font names out of the saved PDF. A label of one line is all first line and needs only
// the bold face; with a font that is not bold the switch changes nothing.
TEST_F(TreePdfWriterTest, OnlyTheFirstLineIsBoldWithTheSwitchAndABoldFont) {
    SKIP_WITHOUT_TOOL("pdffonts");
    struct Case {
        const char* font;
        const char* switchValue;
        QString label;
        QStringList expectedFonts;  // base names without the subset tag
    } cases[] = {
        {"Arial, 10pt, pogrubienie", "Y", "Jan Kowalski\r\nur. 1912", {"LiberationSans", "LiberationSans-Bold"}},
        {"Arial, 10pt, pogrubienie", "Y", "Jan Kowalski", {"LiberationSans-Bold"}},
        {"Arial, 10pt", "Y", "Jan Kowalski\r\nur. 1912", {"LiberationSans"}},
    };
    for (const Case& c : cases) {
        Keys({{"RamkiFontName", c.font}, {"RamkiFontNameBoldOnlyFirstLinex", c.switchValue}});
        chart.PersonBox(1, 1, c.label, 0, 0, 2, 1);
        // The picture is not needed here, but the drawing must be in the document before SavePdf
        // writes it.
        Draw();
        const QString fonts = RunTool("pdffonts", {SavePdf("bold.pdf")});
        QStringList names;
        // Matches an embedded subset such as ABCDEF+LiberationSans-Bold and captures the part
        // after the plus sign.
        static const QRegularExpression name("^[A-Z]{6}\\+(\\S+)", QRegularExpression::MultilineOption);
        for (auto it = name.globalMatch(fonts); it.hasNext();)
            names << it.next().captured(1);
        // Sorted, so the order in which the fonts were embedded does not matter.
        names.sort();
        EXPECT_EQ(names, c.expectedFonts) << c.label.toStdString();
        chart.Tree().DeletePersonItem(0);
    }
}

// Adds photos and picture choices to the fixture. Thumbnails go to a folder inside the test's
// temporary directory, and the base class restores the former folder.
class TreePdfWriterPictures : public TreePdfWriterTest {
protected:
    TreePdfWriterPictures() { Miniatury().Folder = dir.filePath("thumbs/"); }
    // A black photo as the person's main photo.
    void GivePhoto(int personId) {
        QImage photo(60, 80, QImage::Format_RGB32);
        photo.fill(Qt::black);
        const QString path = dir.filePath(QStringLiteral("photo%1.png").arg(personId));
        photo.save(path);
        auto record = std::make_unique<TZdjecie>();
        record->ID = 500 + personId;
        record->Plik = path;
        chart.data.db.AddZdjecie(std::move(record));
        chart.data.db.FindPersonById(personId)->IdZdjecieDomyslne = 500 + personId;
    }
    // One of the four picture choices on, as the settings window stores them,
    // with the picture at the left.
    void Choose(const char* choice) {
        // Also drops the "PokazPictureNie" that the base constructor switched on.
        chart.Tree().Ustawienia.Atrybuty.clear();
        chart.Set("StartPageShow", "N");
        chart.Set("ZdjecieZLewej", "Y");
        // All four keys are written, because an absent "PokazPictureTak" counts as on.
        for (const char* key : {"PokazPictureNie", "PokazPictureTak", "PokazPictureTakAvatar", "PokazPictureTylkoAvatar"})
            chart.Set(key, QString::fromLatin1(key) == QLatin1String(choice) ? "Y" : "N");
    }
    // The ink in the picture space at the box's left (15 mm wide).
    bool PictureAtLeft(const QImage& image, const QRectF& box) {
        // Stays 4 points inside the space on all sides: 15 mm is 42.5 points, so a strip about
        // 34.5 points wide is searched.
        return !InkBox(image, QRect(int((box.left() + 4) * kScale), int((box.top() + 4) * kScale),
                                    int((15 * kMm - 8) * kScale), int((box.height() - 8) * kScale)))
                    .isNull();
    }
};

TEST_F(TreePdfWriterPictures, ThePictureChoiceDecidesPhotoOrAvatar) {
    struct Case {
        const char* choice;
        bool withPhoto, withoutPhoto;
    } cases[] = {
        {"PokazPictureNie", false, false},
        {"PokazPictureTak", true, false},
        {"PokazPictureTakAvatar", true, true},
        {"PokazPictureTylkoAvatar", true, true},
    };
    for (const Case& c : cases) {
        Choose(c.choice);
        // Deleting a box leaves its person in the database, so the person and the photo are added
        // in the first round only.
        if (!chart.data.db.FindPersonById(1)) {
            chart.data.Person(1, 1);
            GivePhoto(1);
        }
        const QRectF photo = Box(chart.PersonBox(1, 1, "", 0, 0, 2, 1));
        const QRectF plain = Box(chart.PersonBox(2, 0, "", 3, 0, 2, 1));
        const QImage image = Draw();
        EXPECT_EQ(PictureAtLeft(image, photo), c.withPhoto) << c.choice;
        EXPECT_EQ(PictureAtLeft(image, plain), c.withoutPhoto) << c.choice;
        // The higher index goes first, so that index 0 still names the remaining box.
        chart.Tree().DeletePersonItem(1);
        chart.Tree().DeletePersonItem(0);
    }
}

// With photos only and the picture at the left, a person without a photo
// has no picture space: the label is centred in the whole box.
TEST_F(TreePdfWriterPictures, WithoutPhotoTheTextTakesTheWholeWidth) {
    Choose("PokazPictureTak");
    const QRectF box = Box(chart.PersonBox(2, 0, "Anna", 0, 0, 2, 1));
    const QRectF ink = InkInside(Draw(), box);
    // Centred beside a 15 mm space, the text would sit 7.5 mm, about 21 points, further right, far
    // outside the tolerance.
    EXPECT_NEAR(ink.center().x(), box.center().x(), 2);
}

TEST_F(TreePdfWriterPictures, WomenWithoutPhotosShareOneSilhouette) {
    SKIP_WITHOUT_TOOL("pdfimages");
    Choose("PokazPictureTakAvatar");
    chart.PersonBox(1, 0, "Anna", 0, 0, 2, 1);
    chart.PersonBox(2, 0, "Maria", 3, 0, 2, 1);
    chart.PersonBox(3, 1, "Jan", 6, 0, 2, 1);
    Draw();
    const QStringList rows = RunTool("pdfimages", {"-list", SavePdf("avatars.pdf")}).split('\n', Qt::SkipEmptyParts);
    QSet<QString> objects;
    int placed = 0;
    // The first two rows of the listing are its heading and a rule.
    for (const QString& row : rows.mid(2)) {
        const QStringList cols = row.simplified().split(' ');
        // Column 2 is the type, which leaves out the rows of soft masks, and column 10 is the
        // object number. An image placed twice is listed twice under the same number.
        if (cols.size() > 11 && cols[2] == "image") {
            objects.insert(cols[10]);
            ++placed;
        }
    }
    EXPECT_EQ(placed, 3);
    EXPECT_EQ(objects.size(), 2);  // one silhouette per sex
}

TEST_F(TreePdfWriterTest, AbortDuringThePersonsLeavesWhatWasDrawn) {
    // Both kinds of box get a strong fill, so a missing colour at a sample point means that the
    // box was not drawn.
    Keys({{"RamkaMFillColor1", QString::number(0xFF0000)}, {"RamkaZFillColor1", QString::number(0x00FF00)}});
    const QRectF first = Box(chart.PersonBox(1, 1, "", 0, 0));
    const QRectF second = Box(chart.PersonBox(2, 1, "", 2, 0));
    const QRectF third = Box(chart.PersonBox(3, 1, "", 4, 0));
    const QRectF family = Box(chart.FamilyBox(10, 1, 2, {3}, "", 1, 1));
    QWidget host;
    new QLabel(&host);
    auto* bar = new QProgressBar(&host);
    QObject::connect(bar, &QProgressBar::valueChanged, [&](int value) {
        // A maximum of 3 picks out the stage of the three persons; the break is asked for when the
        // second one is reported.
        if (value == 2 && bar->maximum() == 3)
            chart.Tree().Ustawienia.Przerwane = true;
    });
    DrawingSession().Progress = ProgressPanelReport(&host);
    const QImage image = Draw();
    // The report works on the widgets of host, which end with this test, while the session lives
    // on.
    DrawingSession().Progress = nullptr;
    EXPECT_TRUE(IsInk(At(image, first.right() - 3, first.bottom() - 3)));
    EXPECT_TRUE(IsInk(At(image, second.right() - 3, second.bottom() - 3)));
    EXPECT_FALSE(IsInk(At(image, third.right() - 3, third.bottom() - 3)));
    EXPECT_FALSE(IsInk(At(image, family.right() - 3, family.bottom() - 3)));
}

TEST_F(TreePdfWriterTest, AnEmptyTreeDrawsOnlyTheTitlePanel) {
    // Removes "StartPageShow" = N as well, and without that key the title panel is shown.
    chart.view.Drzewo.Ustawienia.Atrybuty.clear();
    QWidget host;
    auto* label = new QLabel(&host);
    new QProgressBar(&host);
    DrawingSession().Progress = ProgressPanelReport(&host);
    const QImage image = Draw();
    DrawingSession().Progress = nullptr;
    EXPECT_EQ(label->text(), "Tworzenie pliku PDF");
    const QRect ink = InkBox(image);
    EXPECT_NEAR(ink.left() / kScale, 400 * kMm, 1);  // the panel's separator
    // The width is in pixels: at most 1.5 points of ink across the whole page, so nothing but the
    // thin line was drawn.
    EXPECT_LE(ink.width(), 3);
}

}  // namespace
