#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

#include "TestSupport.h"
#include "core/LangManager.h"
#include "platform/IniFile.h"

namespace {
const QStringList kTable = {
    "[UWAGA]",      "PL='Uwaga'",       "Type='MSG'",  "EN='Attention'", "",
    "[QUOTES]",     "PL='It''s\\nok'",  "Type='MSG'",  "",
    "[NO_EN]",      "PL='Tylko polski'", "Type='MSG'", "",
    "[EMPTY_EN]",   "PL='Polski'",      "Type='MSG'",  "EN=''", "",
    "[MACHINE]",    "PL='Dom'",         "Type='MSG'",  "EN='$House'", "",
    "[LONE]",       "PL='ab'cd'",       "", "[FMT]", "PL='%s ma %d lat'", "",
    "[Form_Button_Caption]", "PL='Zapisz'", "Status='same'", "Type='UI'",
};
}  // namespace

TEST(LangManager, LookupRulesBeforeAndAfterLoading) {
    XJ_LangManager lang;
    EXPECT_EQ(lang.GetText("UWAGA"), "UWAGA");
    lang.Load(kTable, "PL");
    EXPECT_EQ(lang.GetText("uwaga"), "Uwaga");
    EXPECT_EQ(lang.GetText("NOT_THERE"), "");
    EXPECT_EQ(lang.GetText("QUOTES"), "It's\r\nok");
    EXPECT_EQ(lang.GetText("LONE"), "ab");  // the text after a lone quote is dropped

    lang.Language = "EN";
    EXPECT_EQ(lang.GetText("UWAGA"), "Attention");
    EXPECT_EQ(lang.GetText("NO_EN"), "Tylko polski");
    EXPECT_EQ(lang.GetText("EMPTY_EN"), "");  // present but empty: no fallback
    EXPECT_EQ(lang.GetText("MACHINE"), "$House");
}

TEST(LangManager, FormatsPrintfStyle) {
    XJ_LangManager lang;
    lang.Load(kTable, "PL");
    EXPECT_EQ(lang.FormatText("FMT", "Ala", 7), "Ala ma 7 lat");
    EXPECT_EQ(FormatPrintf("%ls i %s", {"a", "b"}), "a i b");
    EXPECT_EQ(FormatPrintf("%d%% z %s: %5d|%-4d|%03d", {50, "100", 42, 7, 5}), "50% z 100:    42|7   |005");
    EXPECT_EQ(lang.HashToLineBreaks("a#b"), "a\r\nb");
}

TEST(LangManager, TranslatorOperations) {
    XJ_LangManager lang;
    lang.Load(kTable, "EN");
    EXPECT_TRUE(lang.IsTranslated("UWAGA"));
    EXPECT_FALSE(lang.IsTranslated("MACHINE"));
    EXPECT_FALSE(lang.IsTranslated("EMPTY_EN"));
    lang.SetTranslated("MACHINE", true);
    EXPECT_EQ(lang.ReadValue("MACHINE", "EN"), "House");
    lang.SetTranslated("MACHINE", false);
    EXPECT_EQ(lang.ReadValue("MACHINE", "EN"), "$House");
    lang.SetTranslated("EMPTY_EN", false);
    EXPECT_EQ(lang.ReadValue("EMPTY_EN", "EN"), "");

    lang.WriteValue("NEW_KEY", "EN", "Line's one\r\ntwo");
    EXPECT_EQ(lang.ReadValue("NEW_KEY", "EN"), "Line's one\r\ntwo");
    EXPECT_EQ(lang.SectionNames().last(), "NEW_KEY");
    EXPECT_TRUE(lang.IsUIText("Form_Button_Caption"));
    EXPECT_FALSE(lang.IsUIText("UWAGA"));
    EXPECT_EQ(XJ_LangManager::GroupOf("LABEL_OKOLO"), "LABEL");
    EXPECT_EQ(XJ_LangManager::GroupOf("PDF"), "");
}

TEST(LangManager, BuildFromLinesMarksAndPurgesCaptions) {
    QTemporaryDir dir;
    ScriptedAnswers answers;
    XJ_LangManager lang;
    const QString file = dir.filePath("lang_new.ini");
    QStringList lines = kTable;
    lines << "# comment" << "[UWAGA]" << "DE=Achtung";  // a repeated section is reported
    lang.BuildFromLines(file, &lines, true);
    ASSERT_EQ(answers.Texts().size(), 1);
    EXPECT_TRUE(answers.Texts()[0].startsWith("Sekcja: UWAGA"));
    EXPECT_EQ(lang.ReadValue("UWAGA", "DE"), "Achtung");
    EXPECT_EQ(lang.ReadValue("Form_Button_Caption", "Status"), "delete");

    lang.PurgeAndClose(true);
    EXPECT_TRUE(lang.SectionsErased);
    const IniFile written(file);
    EXPECT_FALSE(written.SectionExists("Form_Button_Caption"));
    EXPECT_EQ(written.ReadString("UWAGA", "DE", ""), "'Achtung'");
    EXPECT_EQ(lang.GetText("UWAGA"), "Uwaga");  // still usable afterwards
}

TEST(LangManager, BuiltInTableHasTheProgramNames) {
    XJ_LangManager lang;
    lang.Load(BuiltInLanguageTable(), "PL");
    EXPECT_EQ(lang.GetText("UWAGA"), "Uwaga");
    const QStringList names = lang.SectionNames();
    if (!names.contains("PROGRAM_NAME_ZT"))
        GTEST_SKIP() << "language table not complete yet";
    EXPECT_EQ(lang.GetText("PROGRAM_NAME_ZT"), "Relavo");
    EXPECT_EQ(lang.GetText("PROGRAM_NAME_UQ"), "Orvalis");
    lang.Language = "EN";
    EXPECT_EQ(lang.GetText("PROGRAM_NAME_ZT"), "Relavo");  // the product name in every language
}

// Every message of the shipped table reads in each language, and each
// translation takes the same arguments as the Polish text: a missing or
// extra "%ls" would print garbage or crash at the moment of use, a lost
// "#DATA#" placeholder would stay unfilled.
TEST(LangManager, ShippedMessagesHaveEveryLanguageWithThePolishPlaceholders) {
    XJ_LangManager lang;
    lang.Load(BuiltInLanguageTable(), "PL");
    const QRegularExpression printfArgument(QStringLiteral("%-?\\d*(ls|s|d|i)"));
    const QRegularExpression namedPlaceholder(QStringLiteral("#[A-Z_]+#"));
    const auto placeholders = [&](const QString& text) {
        QStringList found;
        for (const auto& m : printfArgument.globalMatch(text))
            found << m.captured(1);
        QStringList named;
        for (const auto& m : namedPlaceholder.globalMatch(text))
            named << m.captured();
        named.sort();
        return found + named + QStringList(QString::number(text.count(QStringLiteral("\r\n"))));
    };
    int messages = 0;
    for (const QString& key : lang.SectionNames()) {
        if (lang.GetType(key) != "MSG")
            continue;
        ++messages;
        const QString polish = lang.ReadValue(key, "PL");
        EXPECT_FALSE(polish.isEmpty()) << key.toStdString();
        for (const char* language : {"EN", "DE", "ES"}) {
            // Present (an empty text is a translation: English writes no
            // year abbreviation), checked (no "$" mark) and alike.
            EXPECT_FALSE(lang.ReadRawValue(key, language).isEmpty()) << key.toStdString() << " " << language;
            const QString text = lang.ReadValue(key, language);
            EXPECT_FALSE(text.startsWith('$')) << key.toStdString() << " " << language;
            if (!text.isEmpty()) {
                EXPECT_EQ(placeholders(text), placeholders(polish)) << key.toStdString() << " " << language;
            }
        }
    }
    EXPECT_GE(messages, 420);
    EXPECT_EQ(lang.SectionNames().first(), "PROGRAM_NAME_QJ");
}

TEST(LangManager, TextsLookedUpBeforeFollowEveryChange) {
    XJ_LangManager lang;
    lang.Load(kTable, "PL");
    EXPECT_EQ(lang.GetText("UWAGA"), "Uwaga");
    lang.Language = "EN";
    EXPECT_EQ(lang.GetText("UWAGA"), "Attention");
    lang.WriteValue("UWAGA", "EN", "Warning");
    EXPECT_EQ(lang.GetText("UWAGA"), "Warning");
    lang.Load({"[UWAGA]", "PL='Baczność'"}, "PL");
    EXPECT_EQ(lang.GetText("UWAGA"), "Baczność");
    EXPECT_EQ(lang.GetText("NO_EN"), "");
}
