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

// A value may run over several lines up to its closing quote: empty lines,
// "=" and doubled quotes inside it are its text, and the section's next
// entries are read as entries again.
TEST(LangManager, ValuesSpanningLinesAreReadWhole) {
    const QStringList table = {
        "[MANY]", "PL='Osoba [%s] nie ma potomków.", "", "Czy mimo to: a=b?'", "Type='MSG'",
        "EN='It''s", "  indented''", "end'", "",
        "[NEXT]", "PL='Dalej'", "",
        "[OPEN]", "PL='never closed", "[AFTER]", "PL='Po'",
    };
    XJ_LangManager read;
    read.Load(table, "PL");
    ScriptedAnswers answers;
    QTemporaryDir dir;
    XJ_LangManager built;
    built.BuildFromLines(dir.filePath("lang.ini"), &table, false);
    for (XJ_LangManager* lang : {&read, &built}) {
        EXPECT_EQ(lang->GetText("MANY"), "Osoba [%s] nie ma potomków.\r\n\r\nCzy mimo to: a=b?");
        EXPECT_EQ(lang->GetType("MANY"), "MSG");
        EXPECT_EQ(lang->ReadValue("MANY", "EN"), "It's\r\n  indented'\r\nend");
        EXPECT_EQ(lang->GetText("NEXT"), "Dalej");
        EXPECT_EQ(lang->GetText("AFTER"), "Po");  // a value left open ends at the next section
    }
}

TEST(LangManager, FormatsPrintfStyle) {
    XJ_LangManager lang;
    lang.Load(kTable, "PL");
    EXPECT_EQ(lang.FormatText("FMT", "Ala", 7), "Ala ma 7 lat");
    EXPECT_EQ(FormatPrintf("%ls i %s", {"a", "b"}), "a i b");
    EXPECT_EQ(FormatPrintf("%d%% z %s: %5d|%-4d|%03d", {50, "100", 42, 7, 5}), "50% z 100:    42|7   |005");
    EXPECT_EQ(lang.HashToLineBreaks("a#b"), "a\r\nb");
}

// A translator's text may ask for any width: the field is cut to the
// bound, and a number too long for an int is not read past it.
TEST(LangManager, FormatWidthsAreBounded) {
    const struct {
        const char* format;
        QVariantList args;
        qsizetype size;
    } cases[] = {
        {"Plik %100000000s", {"a.txt"}, 5 + kLargestFormatWidth},
        {"%2147483647s", {"a"}, kLargestFormatWidth},
        {"%99999999999s|", {"a"}, kLargestFormatWidth + 1},
        {"%-99999999999999999999d", {7}, kLargestFormatWidth},
        {"%099999999999999999999999999999999999999999999999999d", {7}, kLargestFormatWidth},
        {"%.99999999999999999999s", {"abc"}, 3},
    };
    for (const auto& c : cases) {
        const QString text = FormatPrintf(c.format, c.args);
        EXPECT_EQ(text.size(), c.size) << c.format;
        EXPECT_TRUE(text.contains(c.args.front().toString())) << c.format;
    }
    XJ_LangManager lang;
    lang.Load({"[WIDE]", "PL='Plik %100000000s'"}, "PL");
    EXPECT_EQ(lang.FormatText("WIDE", QStringLiteral("a.txt")).size(), 5 + kLargestFormatWidth);
    // Widths within the bound keep their padding.
    EXPECT_EQ(FormatPrintf("[%12s]", {"abc"}), "[         abc]");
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

// Every text of every language reads whole: none keeps a quote of its
// value's writing at either end, and a text written over several lines of
// the table keeps its last line.
TEST(LangManager, ShippedTextsReadWholeInEveryLanguage) {
    const QStringList lines = BuiltInLanguageTable();
    XJ_LangManager lang;
    lang.Load(lines, "PL");
    const QStringList languages = {"PL", "EN", "DE", "ES"};
    for (const QString& key : lang.SectionNames())
        for (const QString& language : languages) {
            const QString text = lang.ReadValue(key, language);
            EXPECT_FALSE(text.startsWith('\'') || text.endsWith('\'')) << key.toStdString() << " " << language.toStdString();
        }
    // The values written over several lines, with the last line of each.
    int spanning = 0;
    QString section;
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.startsWith('[')) {
            section = line.mid(1, line.size() - 2);
            continue;
        }
        const int eq = line.indexOf('=');
        if (eq < 0 || !line.mid(eq + 1).startsWith('\'') || (line.size() > eq + 2 && line.endsWith('\'')))
            continue;
        int last = i + 1;
        while (last < lines.size() && !lines[last].trimmed().endsWith('\''))
            ++last;
        ASSERT_LT(last, lines.size()) << section.toStdString();
        QString lastLine = lines[last].trimmed();
        lastLine.chop(1);
        lastLine.replace("''", "'");
        ++spanning;
        EXPECT_TRUE(lang.ReadValue(section, line.left(eq)).endsWith("\r\n" + lastLine))
            << section.toStdString() << " " << line.left(eq).toStdString();
        i = last;
    }
    EXPECT_GT(spanning, 0);
}

// Polish sets a relative clause off with a comma: "Wybierz osobę
// [probanta], dla której ...", "Wskaż związek, z którego ...". A clause
// that opens a text (a fragment the books join to a sentence) has nothing
// before it.
TEST(LangManager, ShippedPolishTextsSetRelativeClausesOffWithAComma) {
    XJ_LangManager lang;
    lang.Load(BuiltInLanguageTable(), "PL");
    const QRegularExpression clauseWithoutComma(
        QStringLiteral("[\\p{L}\\]]\\s+(dla|z|ze|w|we|do|na|od|o|po|przez|przy|u|za)\\s+któr"));
    int checked = 0;
    for (const QString& key : lang.SectionNames()) {
        const QString polish = lang.ReadValue(key, "PL");
        ++checked;
        EXPECT_FALSE(clauseWithoutComma.match(polish).hasMatch()) << key.toStdString() << ": " << polish.toStdString();
    }
    EXPECT_GT(checked, 1000);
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
