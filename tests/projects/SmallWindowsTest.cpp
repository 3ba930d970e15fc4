/*
 * Drives several small windows through their widgets, along with the formatter for generation
 * numbers. The text editor tests share a fixture with scripted answers: an answer is pushed before
 * the action that raises the question, and the outcome is read from Applied, ResultText and
 * ResultTitle. The about box tests set the edition, and where needed the program's name, version
 * or folder, before they build the form. The picture holder test prepares the shared FileTemplates
 * first and clears it again at the end.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

#include "DataFileTestSupport.h"
#include "ProjectTestSupport.h"
#include "projects/FileTemplates.h"
#include "projects/windows/FormIMG.h"
#include "projects/windows/FormOProgramie.h"
#include "projects/windows/FormPoleTekstowe.h"
#include "projects/IntToRoman.h"

// Roman numerals cover 1 to 39: 39 gives XXXIX, while 40 falls back to plain digits. Asked for a
// Roman form, zero and negative numbers give an empty text.
TEST(IntToRoman, GenerationNumbers) {
    struct Case {
        int n;
        bool roman;
        const char* text;
    } cases[] = {{0, true, ""},    {4, true, "IV"},     {14, true, "XIV"}, {39, true, "XXXIX"},
                 {40, true, "40"}, {7, false, "7"},      {-3, true, ""},    {20, true, "XX"}};
    for (const Case& c : cases)
        EXPECT_EQ(IntToRoman(c.n, c.roman), c.text) << c.n;
}

namespace {
class TextEditor : public ::testing::Test {
protected:
    void open(const QString& text, const QString& title = "Tytuł strony") {
        form.SetText(text, title);
        form.show();
    }
    // Declared before form and so destroyed after it: the scripted answers stay in place for the
    // form's whole life.
    ScriptedAnswers answers;
    TFormPoleTekstowe form;
};
}  // namespace

TEST_F(TextEditor, LineEndsAndNoQuestionWithoutEdits) {
    open("a\nb\nc");
    EXPECT_EQ(form.Memo1->blockCount(), 3);
    // MemoText joins the memo's blocks with CR LF, although the text came in with bare line feeds.
    EXPECT_EQ(form.MemoText(), "a\r\nb\r\nc");
    EXPECT_FALSE(form.Modified);

    // Only the title changed: closed without a question, nothing applied.
    form.AdvEditTytul->setText("Inny");
    form.BitBtn2->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.Applied);
    EXPECT_TRUE(answers.Requests().empty());
}

TEST_F(TextEditor, ClosingWithEditsAsks) {
    open("tekst");
    form.Memo1->setFocus();
    QTest::keyClicks(form.Memo1, "X");
    ASSERT_TRUE(form.Modified);

    // Escape raises the same question as the closing button. Cancel is the one answer of the three
    // that leaves the window open.
    answers.Push(Msg::Cancel);
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());  // stays with the edits
    EXPECT_EQ(answers.Texts().last(), QStringLiteral("Wprowadzono zmiany. Czy chcesz je zapisać?"));

    answers.Push(Msg::No);
    form.BitBtn2->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.Applied);

    // The same form is opened again, so the refused edit must not linger. Yes then takes over both
    // the memo text and the title on closing.
    open("tekst", "Stary");
    QTest::keyClicks(form.Memo1, "Y");
    form.AdvEditTytul->setText("Nowy");
    answers.Push(Msg::Yes);
    form.close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(form.Applied);
    EXPECT_TRUE(form.ResultText.contains('Y'));
    EXPECT_EQ(form.ResultTitle, "Nowy");
}

// With no one to answer (no boxes: the probe) the question to save is
// cancelled: the window stays with the edits, where No would drop them.
TEST_F(TextEditor, AnUnattendedCloseKeepsTheEdits) {
    open("tekst");
    QTest::keyClicks(form.Memo1, "X");
    {
        // Lives for this one close only; the question further down is answered from the script
        // again.
        NoBoxes unattended;
        form.close();
    }
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.Modified);
    EXPECT_TRUE(form.MemoText().contains('X'));
    // Lets the form close and drop its edits before the fixture is torn down.
    answers.Push(Msg::No);
    form.close();
}

TEST_F(TextEditor, ApplyClosesWithoutQuestion) {
    open("raz\r\ndwa");
    QTest::keyClicks(form.Memo1, "Z");
    // Counted before the click, so an equal count afterwards proves that BitBtn1 raised no
    // question.
    const size_t asked = answers.Requests().size();
    form.BitBtn1->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(answers.Requests().size(), asked);
    EXPECT_TRUE(form.Applied);
    EXPECT_EQ(form.result(), 1);
    EXPECT_EQ(form.ResultTitle, "Tytuł strony");
    // After SetText the cursor stands at the start, so the typed Z lands in front of "raz".
    EXPECT_EQ(form.ResultText, "Zraz\r\ndwa");

    // A new text resets the state.
    form.SetText("x", "y");
    EXPECT_FALSE(form.Applied);
    EXPECT_FALSE(form.Modified);
    EXPECT_EQ(form.SourceText, "x");
}

TEST(AboutBox, ShowsTheRunningEdition) {
    for (const char* code : {"ZT", "UQ", "QJ", "YV"}) {
        EditionScope edition(code);
        ProgramName = GetText(QStringLiteral("PROGRAM_NAME_") + code);
        ProgramVersion = "9.9.9.9";
        TFormOProgramie form;
        form.show();
        EXPECT_EQ(form.windowTitle(), ProgramName + " v. 9.9.9.9") << code;
        const QLabel* shown[] = {form.HTMLabelPotomki, form.HTMLabelPrzodki, form.HTMLabelProavix,
                                 form.HTMLabelAffinor};
        // A child widget counts as visible only while its window is shown, so form.show() has to
        // come before this count.
        int visible = 0;
        for (const QLabel* label : shown)
            if (label->isVisible()) {
                ++visible;
                EXPECT_TRUE(label->text().startsWith("<b>" + ProgramName + "</b><br><br>")) << code;
            }
        EXPECT_EQ(visible, 1) << code;
        EXPECT_EQ(form.ImageYV->isVisible(), QString(code) == "YV");
        EXPECT_EQ(form.ImageZT->isVisible(), QString(code) == "ZT");
        // The whole description fits, and the box stands in the middle of the screen.
        for (const QLabel* label : shown)
            if (label->isVisible()) {
                // heightForWidth is the height the wrapped text needs at the label's present
                // width; a lower label would cut off its last lines.
                EXPECT_GE(label->height(), label->heightForWidth(label->width())) << code;
            }
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // The horizontal and vertical offsets are added up: 6 across and 4 down still pass, 6 and
        // 5 do not.
        EXPECT_LE((form.geometry().center() - screen.center()).manhattanLength(), 10) << code;
        form.AdvGlowButton1->click();
        EXPECT_EQ(form.result(), 1);
    }
}

// The book editions' boxes list the parts of their book in the book's
// order, each part the wizard makes: the ancestors' book has a person
// list, the descendants' book none.
TEST(AboutBox, ListsTheBooksParts) {
    const QStringList common = {"stronę tytułową", "wprowadzenie", "schemat graficzny", "schemat narracyjny",
                                "statystyki", "indeks osób"};
    QStringList ancestors = common;
    // Index 3 puts the person list between the graphic and the narrative chart, its place in the
    // book.
    ancestors.insert(3, QStringLiteral("wykaz osób"));
    const struct {
        const char* code;
        QStringList parts;
    } cases[] = {{"UQ", ancestors}, {"QJ", common}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EditionScope edition(c.code);
        TFormOProgramie form;
        form.show();
        const QLabel* shown = IsEditionUQ() ? form.HTMLabelPrzodki : form.HTMLabelPotomki;
        ASSERT_TRUE(shown->isVisible());
        QStringList parts;
        // The group stops before the comma or full stop that ends an item, so
        // "<li>wprowadzenie,</li>" yields "wprowadzenie". An item without that mark does not match
        // and shows up as a missing part.
        static const QRegularExpression item(QStringLiteral("<li>([^<]*?)[,.]</li>"));
        for (auto match = item.globalMatch(shown->text()); match.hasNext();)
            parts << match.next().captured(1);
        EXPECT_EQ(parts, c.parts);
        form.AdvGlowButton1->click();
    }
}

// The product picture of the program folder is read as every picture: a
// pipe in its place is not opened (the box would wait for ever) but told,
// once; a picture is shown.
TEST(AboutBox, TakesItsPictureOnlyFromARegularFile) {
    EditionScope edition("ZT");
    // EditionScope does not put ProgramFolder back, so the test keeps the old value and restores
    // it itself.
    const QString folder = ProgramFolder;
    ProgramFolder = edition.Path("program");
    ASSERT_TRUE(QDir().mkpath(ProgramFolder + "/IMG"));
    {
        WatchedPipe pipe(ProgramFolder + "/IMG/tree.jpg");
        ASSERT_TRUE(pipe.Created());
        ScriptedAnswers answers;
        // Two separate forms are shown but one message is expected, so what has been told must be
        // remembered outside the form.
        for (int showing = 0; showing < 2; ++showing) {
            TFormOProgramie form;
            form.show();
            EXPECT_TRUE(form.ImageZT->isVisible());
            EXPECT_TRUE(form.ImageZT->pixmap().isNull());
        }
        EXPECT_EQ(answers.Texts(), QStringList{LangManager().FormatText("PLIK_NIE_JEST_ZWYKLYM", pipe.Path())});
        EXPECT_FALSE(pipe.Opened()) << "the pipe was opened to be read";
    }
    QImage picture(320, 200, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(ProgramFolder + "/IMG/tree.jpg"));
    TFormOProgramie form;
    form.show();
    // The 320 x 200 picture is halved to 160 x 100, keeping its proportions.
    EXPECT_EQ(form.ImageZT->pixmap().size(), QSize(160, 100));
    ProgramFolder = folder;
}

TEST(PictureHolder, PreviewPicturesAtTheirSizes) {
    // FileTemplates is shared, so anything read earlier is dropped before Folder and Haslo are
    // set. Both must be in place before pictures are asked for.
    FileTemplates().Clear();
    FileTemplates().Folder = ProgramFolderPath("IMG/");
    FileTemplates().Haslo = QString::fromLatin1(TemplatePassPhrase());
    TFormIMG holder;
    EXPECT_FALSE(holder.isVisible());
    EXPECT_EQ(holder.Picture("ImageLine2").size(), QSize(150, 40));
    EXPECT_EQ(holder.Picture("ImageOrnament1").size(), QSize(200, 95));
    EXPECT_EQ(holder.Picture("ImageOrnament7").size(), QSize(200, 28));
    // A name with no picture behind it gives a null image.
    EXPECT_TRUE(holder.Picture("ImageOrnament8").isNull());
    // The template pictures were read: not a blank picture.
    const QImage line = holder.Picture("ImageLine1");
    // A correct size alone would not show that anything was drawn, so the scan looks for one pixel
    // that is not fully transparent. Testing drawn in both loop conditions ends both loops at the
    // first hit.
    bool drawn = false;
    for (int y = 0; y < line.height() && !drawn; ++y)
        for (int x = 0; x < line.width() && !drawn; ++x)
            drawn = qAlpha(line.pixel(x, y)) > 0;
    EXPECT_TRUE(drawn);

    // Line pictures are numbered one below their style: 2 gives ImageLine1, 4 gives ImageLine3,
    // and 1 has no picture. Ornaments keep their number, so 7 gives ImageOrnament7.
    EXPECT_EQ(TFormIMG::LinePictureName(2), "ImageLine1");
    EXPECT_EQ(TFormIMG::LinePictureName(4), "ImageLine3");
    EXPECT_EQ(TFormIMG::LinePictureName(1), "");
    EXPECT_EQ(TFormIMG::OrnamentPictureName(7), "ImageOrnament7");
    FileTemplates().Clear();
}
