#include <gtest/gtest.h>

#include <QFontInfo>

#include "TestSupport.h"
#include "platform/Fonts.h"
#include "platform/MessageService.h"

TEST(Fonts, WindowsNamesMapToInstalledFonts) {
    EXPECT_EQ(Fonts::FamilyFor("Segoe UI"), "Open Sans");
    EXPECT_EQ(Fonts::FamilyFor("arial"), "Liberation Sans");
    EXPECT_EQ(Fonts::FamilyFor("Times New Roman"), "Liberation Serif");
    EXPECT_EQ(Fonts::FamilyFor("Wingdings"), Fonts::WingdingsReplacementFamily());
    EXPECT_EQ(Fonts::FamilyFor("Nieznana"), "Nieznana");
    // The substitution reaches the real font, not a fallback.
    EXPECT_EQ(QFontInfo(Fonts::MakeFont("Arial", 10)).family(), "Liberation Sans");
    EXPECT_EQ(QFontInfo(Fonts::MakeFont("Tahoma", 10)).family(), "Tahoma");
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
