// The code page of a GEDCOM file that names none exactly ("CHAR ANSI",
// "CHAR IBMPC", no CHAR line): its letters are read in the Central or the
// Western European page, whichever its names and places fit, and the
// problem list says which was taken; where they fit both, the system's
// language chooses.
#include <gtest/gtest.h>

#include <cstring>
#include <iconv.h>
#include <optional>
#include <vector>

#include "GedcomTestSupport.h"
#include "ProgramTexts.h"
#include "platform/CodePageChoice.h"
#include "platform/MessageService.h"
#include "sources/GedcomText.h"

namespace {

using Platform::CodePage;
using Platform::LetterRegion;

// The locale variables of the process for the life of the object, put
// back afterwards.
class SystemLocale {
public:
    SystemLocale(const char* all, const char* ctype = nullptr, const char* lang = nullptr) {
        const char* values[] = {all, ctype, lang};
        for (int i = 0; i < 3; ++i) {
            saved_[i] = qEnvironmentVariableIsSet(kNames[i]) ? std::optional(qgetenv(kNames[i])) : std::nullopt;
            set(kNames[i], values[i] ? std::optional(QByteArray(values[i])) : std::nullopt);
        }
    }
    ~SystemLocale() {
        for (int i = 0; i < 3; ++i)
            set(kNames[i], saved_[i]);
    }

private:
    static void set(const char* name, const std::optional<QByteArray>& value) {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    static constexpr const char* kNames[] = {"LC_ALL", "LC_CTYPE", "LANG"};
    std::optional<QByteArray> saved_[3];
};

// The text in a one-byte code page; none when the page lacks one of its
// letters.
std::optional<QByteArray> encodedIn(const QString& text, CodePage page) {
    iconv_t cd = iconv_open(Platform::CodePageName(page), "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    QByteArray in = text.toUtf8();
    QByteArray out(in.size() + 1, '\0');
    char* inPtr = in.data();
    char* outPtr = out.data();
    size_t inLeft = size_t(in.size());
    size_t outLeft = size_t(out.size());
    const bool converted = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != size_t(-1);
    iconv_close(cd);
    if (!converted)
        return std::nullopt;
    out.truncate(out.size() - qsizetype(outLeft));
    return out;
}

struct Person {
    const char16_t* name;
    const char16_t* place;
};

struct Family {
    const char* language;
    std::vector<Person> persons;
};

// Names and places as their people write them: letters that only the
// Central European pages have, letters that only the Western ones have,
// and in the Windows pages many that one page reads as a letter of the
// other ("è" / "č", "ø" / "ř", "ñ" / "ń", "Å" / "Ĺ").
const Family kPolish{"Polish",
                     {{u"Łucja /Żółkiewska/", u"Świętochłowice"},
                      {u"Stanisław /Wałęsa/", u"Łódź"},
                      {u"Małgorzata /Ślęzak/", u"Częstochowa"}}};
const Family kCzech{"Czech",
                    {{u"Kateřina /Nováková/", u"Třeboň"},
                     {u"Leoš /Janáček/", u"Hukvaldy"},
                     {u"Růžena /Dvořáková/", u"Plzeň"}}};
const Family kSlovenian{"Slovenian",
                        {{u"Janez /Kovačič/", u"Ljubljana"},
                         {u"Marija /Plečnik/", u"Kočevje"},
                         {u"France /Prešeren/", u"Vrba"}}};
const Family kSpanish{"Spanish",
                      {{u"José /Peña/", u"Logroño"},
                       {u"Begoña /Muñoz Ibáñez/", u"Cádiz"},
                       {u"Iñigo /Núñez/", u"Málaga"}}};
const Family kFrench{"French",
                     {{u"Hélène /Lefèvre/", u"Besançon"},
                      {u"François /Dubois/", u"Orléans"},
                      {u"Thérèse /Mercier/", u"Sète"}}};
const Family kScandinavian{"Scandinavian",
                           {{u"Bjørn /Åberg/", u"Tromsø"},
                            {u"Søren /Kierkegaard/", u"Ærøskøbing"},
                            {u"Åse /Bækkelund/", u"Ålesund"}}};
// Every letter of these is the same byte in both pages of a kind.
const Family kGerman{"German",
                     {{u"José /Müller/", u"München"},
                      {u"Käthe /Schäfer/", u"Düsseldorf"},
                      {u"Günther /Weiß/", u"Köln"}}};

QString familyText(const Family& family, const char* charLine, const QString& note = QString(),
                   const QString& lineEnd = QStringLiteral("\r\n")) {
    QStringList lines = {"0 HEAD", "1 SOUR Stary program"};
    if (charLine)
        lines << QString::fromLatin1(charLine);
    int id = 0;
    for (const Person& person : family.persons) {
        lines << QStringLiteral("0 @I%1@ INDI").arg(++id) << QStringLiteral("1 NAME ") + QString::fromUtf16(person.name)
              << "1 BIRT" << QStringLiteral("2 PLAC ") + QString::fromUtf16(person.place);
        if (!note.isEmpty())
            lines << QStringLiteral("1 NOTE ") + note;
    }
    lines << "0 TRLR";
    return lines.join(lineEnd) + lineEnd;
}

// Every letter of every name and place as written.
void expectEveryLetter(const GedcomReader& reader, const Family& family, const std::string& label) {
    ASSERT_EQ(reader.Osoby.size(), family.persons.size()) << label;
    for (size_t i = 0; i < family.persons.size(); ++i) {
        EXPECT_EQ(reader.Osoby[i].Nazwa, QString::fromUtf16(family.persons[i].name)) << label;
        EXPECT_EQ(reader.Osoby[i].MiejsceUr, QString::fromUtf16(family.persons[i].place)) << label;
    }
}

QString codePageProblem(CodePage page) {
    return LangManager().FormatText(QStringLiteral("GEDCOM_STRONA_KODOWA_Z_LITER"),
                                    Platform::CodePageDisplayName(page));
}

}  // namespace

// Each family written in each code page that has its letters: read back
// letter for letter, in the page it was written in where the two regions'
// pages read it differently (DOS 437 is read as DOS 850, which has the same
// letters there), and in the system's page where they read it alike.
TEST(GedcomCodePage, NamesReadInThePageTheirLettersFit) {
    LoadProgramTexts();
    const SystemLocale neutral("C");  // no language: Windows-1250 / DOS 852 where the letters fit both
    struct Case {
        const Family& family;
        CodePage written;
        std::optional<CodePage> chosen;  // none: the letters fit either page
    };
    const Case cases[] = {
        {kPolish, CodePage::Windows1250, CodePage::Windows1250},
        {kPolish, CodePage::Dos852, CodePage::Dos852},
        {kCzech, CodePage::Windows1250, CodePage::Windows1250},
        {kCzech, CodePage::Dos852, CodePage::Dos852},
        {kSlovenian, CodePage::Windows1250, CodePage::Windows1250},
        {kSlovenian, CodePage::Dos852, CodePage::Dos852},
        {kSpanish, CodePage::Windows1252, CodePage::Windows1252},
        {kSpanish, CodePage::Dos850, CodePage::Dos850},
        {kSpanish, CodePage::Dos437, CodePage::Dos850},
        {kFrench, CodePage::Windows1252, CodePage::Windows1252},
        {kFrench, CodePage::Dos850, CodePage::Dos850},
        {kFrench, CodePage::Dos437, CodePage::Dos850},
        {kScandinavian, CodePage::Windows1252, CodePage::Windows1252},
        {kScandinavian, CodePage::Dos850, CodePage::Dos850},
        {kGerman, CodePage::Windows1250, std::nullopt},
        {kGerman, CodePage::Windows1252, std::nullopt},
        {kGerman, CodePage::Dos852, std::nullopt},
        {kGerman, CodePage::Dos850, std::nullopt},
        {kGerman, CodePage::Dos437, std::nullopt},
    };
    GedcomFiles files;
    for (const Case& c : cases) {
        const bool dos = c.written != CodePage::Windows1250 && c.written != CodePage::Windows1252;
        // A Windows file says "ANSI", says nothing or says "ASCII"; each is
        // read alike, and so are lines ended by CR LF, by CR alone (old
        // Macintosh programs) or by LF.
        std::vector<const char*> charLines = {"1 CHAR ANSI", nullptr, "1 CHAR ASCII"};
        if (dos)
            charLines = {"1 CHAR IBMPC", "1 CHAR IBM PC"};
        for (const char* charLine : charLines) {
            for (const char* lineEnd : {"\r\n", "\r", "\n"}) {
                const std::string label = std::string(c.family.language) + " in " +
                                          Platform::CodePageName(c.written) + ", " +
                                          (charLine ? charLine : "no CHAR") + ", line end " +
                                          QByteArray(lineEnd).toHex().toStdString();
                const std::optional<QByteArray> bytes =
                    encodedIn(familyText(c.family, charLine, {}, QString::fromLatin1(lineEnd)), c.written);
                ASSERT_TRUE(bytes) << label;
                auto reader = ReadGedcom(files.Write(*bytes));
                expectEveryLetter(*reader, c.family, label);
                const CodePage taken = c.chosen ? *c.chosen : dos ? CodePage::Dos852 : CodePage::Windows1250;
                EXPECT_EQ(reader->Kodowanie, Platform::CodePageName(taken)) << label;
                EXPECT_EQ(reader->StronaKodowaZLiter, c.chosen) << label;
                // The page is named first among the problems, and only where the letters chose it.
                const QStringList expected = c.chosen ? QStringList{codePageProblem(*c.chosen)} : QStringList{};
                EXPECT_EQ(reader->Bledy, expected) << label;
            }
        }
    }
}

// Western names, each alone in a file: the forms that the Polish
// page used to make of them ("Peńa", "Hélčne Lefčvre", "Bjřrn Ĺberg", a
// DOS file's "Jos‚ M?ller") do not come back.
TEST(GedcomCodePage, SingleWesternNamesAreNotReadInThePolishPage) {
    LoadProgramTexts();
    const SystemLocale neutral("C");
    struct Case {
        const char16_t* name;
        CodePage written;
    };
    const Case cases[] = {
        {u"José /Peña/", CodePage::Windows1252},        {u"Hélène /Lefèvre/", CodePage::Windows1252},
        {u"Bjørn /Åberg/", CodePage::Windows1252},      {u"Diego /Muñoz Ibáñez/", CodePage::Windows1252},
        {u"José /Müller/", CodePage::Dos850},           {u"José /Müller/", CodePage::Dos437},
        {u"Hélène /Lefèvre/", CodePage::Dos850},        {u"Bjørn /Åberg/", CodePage::Dos850},
    };
    GedcomFiles files;
    for (const Case& c : cases) {
        const bool dos = c.written != CodePage::Windows1252;
        const Family family{"one", {{c.name, u"Paris"}}};
        const std::optional<QByteArray> bytes =
            encodedIn(familyText(family, dos ? "1 CHAR IBMPC" : "1 CHAR ANSI"), c.written);
        ASSERT_TRUE(bytes);
        auto reader = ReadGedcom(files.Write(*bytes));
        expectEveryLetter(*reader, family, QString::fromUtf16(c.name).toStdString());
    }
}

// The user is told the page among the file's problems, in the warning that
// lists them.
TEST(GedcomCodePage, ThePageChosenIsShownInTheProblemList) {
    LoadProgramTexts();
    const SystemLocale polish("pl_PL.UTF-8");
    GedcomFiles files;
    const std::optional<QByteArray> bytes = encodedIn(familyText(kFrench, "1 CHAR ANSI"), CodePage::Windows1252);
    ASSERT_TRUE(bytes);
    ScriptedAnswers answers;
    GedcomReader reader;
    const QString path = files.Write(*bytes);
    ASSERT_TRUE(reader.LoadFile(path));
    reader.Parse();
    ASSERT_EQ(answers.Requests().size(), 1u);
    const Msg::Request& told = answers.Requests()[0];
    EXPECT_EQ(told.kind, Msg::Kind::WarningList);
    EXPECT_EQ(told.text, LangManager().FormatText("GEDCOM_PROBLEMY_PLIKU", path, 1));
    EXPECT_EQ(told.choices, QStringList{codePageProblem(CodePage::Windows1252)});
    EXPECT_TRUE(told.choices[0].contains("Windows-1252"));
    // Read again, the file is told again, once.
    reader.Clear();
    reader.Parse();
    EXPECT_EQ(reader.Bledy, told.choices);
    // A file that names its encoding is no guess.
    reader.Clear();
    ASSERT_TRUE(reader.LoadFile(files.Write(familyText(kFrench, "1 CHAR UTF-8").toUtf8(), "utf8.ged")));
    reader.Parse();
    EXPECT_TRUE(reader.Bledy.isEmpty());
    EXPECT_FALSE(reader.StronaKodowaZLiter);
}

// A page the file names is read as named, whatever its letters fit, and is
// no guess to tell.
TEST(GedcomCodePage, APageTheFileNamesIsTaken) {
    LoadProgramTexts();
    const SystemLocale neutral("C");
    struct Case {
        const char* charLine;
        CodePage written;
        const char* read;
    };
    const Case cases[] = {
        {"1 CHAR LATIN1", CodePage::Windows1252, "WINDOWS-1252"},
        {"1 CHAR ISO-LATIN-1", CodePage::Windows1252, "WINDOWS-1252"},
        {"1 CHAR WINDOWS 1252", CodePage::Windows1252, "WINDOWS-1252"},
        {"1 CHAR CP850", CodePage::Dos850, "CP850"},
        {"1 CHAR IBM 437", CodePage::Dos437, "CP437"},
    };
    GedcomFiles files;
    for (const Case& c : cases) {
        const std::optional<QByteArray> bytes = encodedIn(familyText(kFrench, c.charLine), c.written);
        ASSERT_TRUE(bytes) << c.charLine;
        auto reader = ReadGedcom(files.Write(*bytes));
        expectEveryLetter(*reader, kFrench, c.charLine);
        EXPECT_EQ(reader->Kodowanie, c.read) << c.charLine;
        EXPECT_TRUE(reader->Bledy.isEmpty()) << c.charLine;
    }
}

// Where the letters fit both regions' pages alike, the system's language
// reads them; a language of neither region, or none, the Polish page. ("ê"
// and "ę" are one byte in Windows-1252 and 1250, a small vowel in either
// page; "Þ" and "Ŕ" one in DOS 850 and 852, a capital consonant, rare in
// either region's names.)
TEST(GedcomCodePage, WhereTheLettersFitBothTheSystemsLanguageChooses) {
    LoadProgramTexts();
    const Family windowsFamily{"either", {{u"Marie /Angoulême/", u"Vêtre"}}};
    const Family dosFamily{"either", {{u"Þóra /Þórsdóttir/", u"Þingvellir"}}};
    struct Case {
        const char* all;
        const char* ctype;
        const char* lang;
        bool westernPage;
    };
    const Case cases[] = {
        {"fr_FR.UTF-8", nullptr, nullptr, true},  {"de_DE@euro", nullptr, nullptr, true},
        {"es_ES", nullptr, nullptr, true},        {"en_US.UTF-8", nullptr, nullptr, true},
        {"pl_PL.UTF-8", nullptr, nullptr, false}, {"cs_CZ.UTF-8", nullptr, nullptr, false},
        {"C", nullptr, nullptr, false},           {"ru_RU.UTF-8", nullptr, nullptr, false},
        {nullptr, "de_DE.UTF-8", "pl_PL.UTF-8", true},  // LC_CTYPE before LANG
        {nullptr, nullptr, "es_ES.UTF-8", true},         // LANG alone
        {"POSIX", "de_DE.UTF-8", nullptr, false},        // LC_ALL before all
    };
    GedcomFiles files;
    for (const Case& c : cases) {
        const SystemLocale locale(c.all, c.ctype, c.lang);
        const std::string label = std::string(c.all ? c.all : "") + "/" + (c.ctype ? c.ctype : "") + "/" +
                                  (c.lang ? c.lang : "");
        EXPECT_EQ(Platform::SystemLetterRegion() == LetterRegion::WesternEuropean, c.westernPage) << label;
        for (const CodePage written : {CodePage::Windows1252, CodePage::Dos850}) {
            const bool dos = written == CodePage::Dos850;
            const Family& family = dos ? dosFamily : windowsFamily;
            const std::optional<QByteArray> bytes =
                encodedIn(familyText(family, dos ? "1 CHAR IBMPC" : "1 CHAR ANSI"), written);
            ASSERT_TRUE(bytes);
            auto reader = ReadGedcom(files.Write(*bytes));
            ASSERT_EQ(reader->Osoby.size(), 1u);
            const CodePage expected = Platform::RegionCodePage(
                dos ? Platform::CodePageKind::Dos : Platform::CodePageKind::Windows,
                c.westernPage ? LetterRegion::WesternEuropean : LetterRegion::CentralEuropean);
            const std::string page = label + " " + Platform::CodePageName(written);
            EXPECT_EQ(reader->Kodowanie, Platform::CodePageName(expected)) << page;
            EXPECT_EQ(reader->Osoby[0].Nazwa == QString::fromUtf16(family.persons[0].name), c.westernPage) << page;
            // Not chosen by the letters: nothing to tell.
            EXPECT_TRUE(reader->Bledy.isEmpty()) << page;
        }
    }
}

// Names and places speak first; the rest of the file's text only where they
// fit both pages alike.
TEST(GedcomCodePage, OtherTextDecidesOnlyWhereNamesAndPlacesFitBoth) {
    LoadProgramTexts();
    const SystemLocale english("en_GB.UTF-8");
    GedcomFiles files;
    const QString polishNote = QStringLiteral("Urodził się w Łodzi, żył w Gdańsku.");
    // Names without a letter beyond ASCII: the note decides.
    const Family plain{"plain", {{u"Jan /Kowalski/", u"Warszawa"}}};
    const std::optional<QByteArray> noted =
        encodedIn(familyText(plain, "1 CHAR ANSI", polishNote), CodePage::Windows1250);
    ASSERT_TRUE(noted);
    auto reader = ReadGedcom(files.Write(*noted));
    EXPECT_EQ(reader->Kodowanie, "WINDOWS-1250");
    ASSERT_EQ(reader->Osoby.size(), 1u);
    EXPECT_EQ(reader->Osoby[0].Notatki, polishNote);
    EXPECT_EQ(reader->Bledy, QStringList{codePageProblem(CodePage::Windows1250)});
    // A Spanish family with a note in another page's letters: the names decide.
    const std::optional<QByteArray> spanish =
        encodedIn(familyText(kSpanish, "1 CHAR ANSI", "@"), CodePage::Windows1252);
    ASSERT_TRUE(spanish);
    const QByteArray polishBytes = *encodedIn(polishNote, CodePage::Windows1250);
    reader = ReadGedcom(files.Write(QByteArray(*spanish).replace("NOTE @", "NOTE " + polishBytes)));
    EXPECT_EQ(reader->Kodowanie, "WINDOWS-1252");
    expectEveryLetter(*reader, kSpanish, "Spanish with a Polish note");
}
