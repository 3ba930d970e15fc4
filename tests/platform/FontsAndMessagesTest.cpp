#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include "TestSupport.h"
#include "platform/Fonts.h"
#include "platform/InstalledFonts.h"
#include "platform/MessageService.h"

TEST(Fonts, WindowsNamesMapToInstalledFonts) {
    EXPECT_EQ(Fonts::FamilyFor("Segoe UI"), "Open Sans");
    EXPECT_EQ(Fonts::FamilyFor("arial"), "Liberation Sans");
    EXPECT_EQ(Fonts::FamilyFor("Times New Roman"), "Liberation Serif");
    EXPECT_EQ(Fonts::FamilyFor("Wingdings"), Fonts::WingdingsReplacementFamily());
    EXPECT_EQ(Fonts::FamilyFor("Nieznana"), "Nieznana");
    // The substitution reaches the real font, not a fallback.
    EXPECT_EQ(QFontInfo(Fonts::MakeFont("Arial", 10)).family(), "Liberation Sans");
    EXPECT_EQ(QFontInfo(Fonts::MakeFont("Tahoma", 10)).family(), "Liberation Sans");
}

namespace {
// The dark pixels of a text drawn large in a font: a bold face has thicker
// stems, a bold made of the regular glyphs spread apart has not.
int Ink(const QFont& font) {
    QImage image(900, 160, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont large = font;
    large.setPixelSize(100);
    painter.setFont(large);
    painter.setPen(Qt::black);
    painter.drawText(10, 120, QStringLiteral("Illlnm"));
    painter.end();
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += image.pixelColor(x, y).lightness() < 128;
    return ink;
}
}  // namespace

// The faces the defaults name and the faces that Windows names (stored in
// projects) draw with are installed with real bold and italic faces; a
// name this system lacks draws in the text face, whatever it is.
TEST(Fonts, DefaultsAndStoredNamesDrawInFacesWithRealBoldAndItalic) {
    const QStringList families = QFontDatabase::families();
    for (const QString& name : {Fonts::TitleFace(), Fonts::TextFace(), QStringLiteral("Tahoma"),
                                QStringLiteral("Segoe Print"), QStringLiteral("Segoe UI"), QStringLiteral("Arial"),
                                QStringLiteral("Times New Roman"), QStringLiteral("Verdana")}) {
        SCOPED_TRACE(name.toStdString());
        const QString face = Fonts::DrawingFamily(name);
        EXPECT_TRUE(families.contains(face)) << face.toStdString();
        const QFont regular = Fonts::MakeFont(name, 10);
        EXPECT_EQ(QFontInfo(regular).family(), face);
        EXPECT_GT(Ink(Fonts::MakeFont(name, 10, true)), Ink(regular) * 5 / 4);
        const QFontInfo italic(Fonts::MakeFont(name, 10, false, true));
        EXPECT_TRUE(italic.styleName().contains("Italic") || italic.styleName().contains("Oblique"))
            << italic.styleName().toStdString();
    }
    EXPECT_TRUE(families.contains(Fonts::TitleFace()));
    EXPECT_TRUE(families.contains(Fonts::TextFace()));
    EXPECT_EQ(Fonts::DrawingFamily("Nieistniejąca Czcionka"), Fonts::TextFace());
    EXPECT_EQ(Fonts::DrawingFamily("open sans"), "Open Sans");
    EXPECT_EQ(Fonts::DrawingFamily("Segoe Print"), Fonts::TitleFace());
}

TEST(Fonts, WingdingsCodesBecomeUnicode) {
    // l = filled circle, n = filled square, 0xFC = check mark; other
    // characters pass through.
    EXPECT_EQ(Fonts::WingdingsToUnicode(QStringLiteral("ln")), QStringLiteral("\u25CF\u25A0"));
    EXPECT_EQ(Fonts::WingdingsToUnicode(QString(QChar(0xFC))), QStringLiteral("\u2714"));
    EXPECT_EQ(Fonts::WingdingsToUnicode(QString(QChar(0xF06C))), QStringLiteral("\u25CF"));
    EXPECT_EQ(Fonts::WingdingsToUnicode(QStringLiteral("\n")), QStringLiteral("\n"));
}

TEST(MessageService, QuestionsGoToTheAnswererWithTheCaption) {
    ScriptedAnswers answers;
    answers.Push(Msg::Yes);
    answers.Push(Msg::Cancel);
    answers.Push(2);
    answers.Push(Msg::Ok, "/tmp/wybrany");
    EXPECT_EQ(Msg::AskYesNo("Usunąć?"), Msg::Yes);
    EXPECT_EQ(Msg::AskYesNoCancel("Zapisać?"), Msg::Cancel);
    EXPECT_EQ(Msg::TaskChoice("Wybór", "Który?", {"a", "b", "c"}), 2);
    EXPECT_EQ(Msg::AskFolder("Folder", "Wybór folderu"), "/tmp/wybrany");
    Msg::ShowMessage("Gotowe");
    EXPECT_EQ(Msg::AskYesNo("Bez odpowiedzi"), Msg::No);  // the fallback
    ASSERT_EQ(answers.Requests().size(), 6u);
    EXPECT_EQ(answers.Requests()[0].caption, Msg::QuestionCaption());
    EXPECT_EQ(answers.Requests()[4].kind, Msg::Kind::Information);
    EXPECT_EQ(answers.Texts().last(), "Bez odpowiedzi");
}
