// The problems of a GEDCOM file as the user is told them: one warning that
// names every problem, persons as the books print them and tags in words.
#include <gtest/gtest.h>

#include "GedcomTestSupport.h"
#include "ProgramTexts.h"
#include "platform/MessageService.h"

TEST(GedcomProblemList, EveryProblemIsListedUnderAHeadingInTheUsersWords) {
    LoadProgramTexts();
    // Far more problems than a message box holds: persons with a
    // surname in slashes, a name without one, a union of two of them.
    QStringList lines = {"0 HEAD", "1 CHAR UTF-8"};
    constexpr int kPersons = 30;
    for (int i = 1; i <= kPersons; ++i)
        lines << QStringLiteral("0 @I%1@ INDI").arg(i) << QStringLiteral("1 NAME Margaret%1 /Percy/").arg(i)
              << "1 BIRT" << "2 DATE wiosną";
    lines << "0 @I100@ INDI" << "1 NAME Frederick_II of_Germany //" << "1 OCCU Cesarz" << "2 DATE in his youth"
          << "0 @I101@ INDI" << "1 NAME Isabella  //" << "0 @F1@ FAM" << "1 HUSB @I100@" << "1 WIFE @I101@"
          << "1 MARR" << "2 DATE after the war" << "0 TRLR";
    GedcomFiles files;
    const QString path = files.WriteLines(lines);

    ScriptedAnswers answers;
    GedcomReader reader;
    ASSERT_TRUE(reader.LoadFile(path));
    reader.Parse();

    ASSERT_EQ(reader.Bledy.size(), kPersons + 2) << reader.Bledy.join('\n').toStdString();
    ASSERT_EQ(answers.Requests().size(), 1u);
    const Msg::Request& told = answers.Requests()[0];
    // A notice of what could not be read, not an error: the file was read.
    EXPECT_EQ(told.kind, Msg::Kind::WarningList);
    EXPECT_EQ(told.text, LangManager().FormatText("GEDCOM_PROBLEMY_PLIKU", path, kPersons + 2));
    EXPECT_TRUE(told.text.contains(path));
    // Each one, none counted away.
    EXPECT_EQ(told.choices, reader.Bledy);
    EXPECT_EQ(told.choices.filter("(+").size(), 0);
    EXPECT_EQ(told.choices[0], LangManager().FormatText("GEDCOM_NIECZYTELNA_DATA", "wiosną", "urodzenie",
                                                        "Margaret1 Percy @I1@"));
    EXPECT_EQ(told.choices[kPersons - 1], LangManager().FormatText("GEDCOM_NIECZYTELNA_DATA", "wiosną",
                                                                   "urodzenie", "Margaret30 Percy @I30@"));
    EXPECT_EQ(told.choices[kPersons], LangManager().FormatText("GEDCOM_NIECZYTELNA_DATA", "in his youth", "zawód",
                                                               "Frederick_II of_Germany @I100@"));
    EXPECT_EQ(told.choices[kPersons + 1],
              LangManager().FormatText("GEDCOM_NIECZYTELNA_DATA", "after the war", "ślub",
                                       "Frederick_II of_Germany & Isabella @F1@"));
    for (const QString& problem : told.choices) {
        EXPECT_FALSE(problem.contains('/')) << problem.toStdString();
        for (const char* tag : {"BIRT", "OCCU", "MARR"})
            EXPECT_FALSE(problem.contains(tag)) << problem.toStdString();
    }
    // Written down by an answerer, the warning says all of it.
    EXPECT_EQ(Msg::FullText(told), (QStringList{told.text} + reader.Bledy).join('\n'));
}

// Every tag whose date the reader checks has its word in each language of
// the table; another tag stays as written.
TEST(GedcomProblemList, TagsAreSaidInWords) {
    LoadProgramTexts();
    GedcomReader reader;
    QStringList tags = {"BIRT", "CHR", "DEAT", "BURI", "CREM", "MARR", "ENGA", "ANUL", "DIV"};
    for (const _gedcom_event& event : reader.TabelaZdarzen)
        tags << event.Tag;
    for (const char* tag : {"CAST", "DSCR", "EDUC", "IDNO", "NATI", "NCHI", "NMR", "OCCU", "PROP", "RELI", "RESI", "SSN",
                            "TITL", "FACT", "CHRA", "FCOM", "_MILT", "_DEG", "_ELEC", "_EMPLOY", "_EXCM", "_MDCL"}) {
        ASSERT_TRUE(GedcomReader::IsDatedRecordTag(QString::fromLatin1(tag))) << tag;
        tags << QString::fromLatin1(tag);
    }
    const QString language = LangManager().Language;
    for (const char* code : {"PL", "EN", "DE", "ES"}) {
        LangManager().Language = QString::fromLatin1(code);
        for (const QString& tag : tags) {
            const QString word = GedcomReader::TagWord(tag);
            EXPECT_NE(word, tag) << code << " " << tag.toStdString();
            EXPECT_FALSE(word.isEmpty()) << code << " " << tag.toStdString();
        }
    }
    LangManager().Language = language;
    EXPECT_EQ(GedcomReader::TagWord(u"BIRT"), "urodzenie");
    EXPECT_EQ(GedcomReader::TagWord(u"_UNKNOWN"), "_UNKNOWN");
}
