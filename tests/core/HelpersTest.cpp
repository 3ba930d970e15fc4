/*
 * Calls small helpers for text, numbers, files, focus and the cursor, and compares their results
 * with fixed values. Some of the state is process-wide: tests assign ProductCode and
 * ProgramFolder, and LocaleGuard swaps the default locale that number formatting uses. File tests
 * work in a temporary folder that goes away with the test, with writeFile setting up the contents
 * and readFile looking at what is left. The focus test reads the messages shown to the user from a
 * ScriptedAnswers object.
 */
#include <gtest/gtest.h>

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <stdexcept>

#include <limits>
#include <optional>

#include "TestSupport.h"
#include "core/FileNames.h"
#include "core/Globals.h"
#include "core/TextConversion.h"
#include "core/TextHelpers.h"
#include "core/Utils.h"
#include "core/windows/CheckAndFocus.h"
#include "platform/WaitCursor.h"

namespace {
// Number formats follow the user's locale; tests fix it.
struct LocaleGuard {
    explicit LocaleGuard(const QLocale& l) { QLocale::setDefault(l); }
    // Sets the C locale rather than the one in force before, so guards have to follow one another
    // and not nest.
    ~LocaleGuard() { QLocale::setDefault(QLocale::c()); }
};

// A failed ASSERT_TRUE returns from this helper only: the test is marked as failed, but the caller
// runs on. The macro also needs a function returning void. The bytes reach the disk when f is
// closed at the end of the scope, before the caller looks at the file.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
}  // namespace

TEST(Globals, EditionPredicatesCompareExactly) {
    ProductCode = "YV";
    EXPECT_TRUE(IsEditionYV());
    EXPECT_FALSE(IsEditionZT());
    // Case matters: lower-case "zt" does not select the edition.
    ProductCode = "zt";
    EXPECT_FALSE(IsEditionZT());
    ProductCode = "ZT";
    EXPECT_TRUE(IsEditionZT());
}

TEST(Globals, TextHelpers) {
    // Each of the nine characters becomes one underscore, so the length of the name is kept.
    EXPECT_EQ(SanitizeFileName("a\\b/c:d*e?f\"g<h>i|j"), "a_b_c_d_e_f_g_h_i_j");
    // The no-break space of date texts ("1901\u00A0r.") is a plain blank.
    EXPECT_EQ(SanitizeFileName(QStringLiteral("*12-maj-1901\u00A0r.")), "_12-maj-1901 r.");
    // The tab, the escape and U+0085 are replaced one by one, so the last two give the double
    // underscore. Control characters above ASCII count as well.
    EXPECT_EQ(SanitizeFileName(QString("Jan\tNowak\x1B") + QChar(0x85)), "Jan_Nowak__");
    // One rule: whatever a name is made of, the name made of it is plain.
    QString everyCharacter;
    // Runs to U+20FF, which takes in both blocks of control characters and the invisible direction
    // marks of general punctuation. It starts at 1, so the null character is not tried.
    for (char16_t u = 1; u < 0x2100; ++u)
        everyCharacter += QChar(u);
    EXPECT_TRUE(IsPlainFileName(SanitizeFileName(everyCharacter)));
    EXPECT_EQ(JoinNonEmpty("", ", ", ""), "");
    EXPECT_EQ(JoinNonEmpty("a", ", ", ""), "a");
    EXPECT_EQ(JoinNonEmpty("", ", ", "b"), "b");
    EXPECT_EQ(JoinNonEmpty("a", ", ", "b"), "a, b");
    // The label "ur." is written only together with a value; without one the separator is dropped
    // too. A value without a label gets no extra blank.
    EXPECT_EQ(JoinNonEmptyPair("a", "; ", "ur.", ""), "a");
    EXPECT_EQ(JoinNonEmptyPair("a", "; ", "", "v"), "a; v");
    EXPECT_EQ(JoinNonEmptyPair("a", "; ", "ur.", "1900"), "a; ur. 1900");
    // The identifier differs from call to call, so only its shape can be checked: braces,
    // upper-case hexadecimal digits and groups of 8-4-4-4-12.
    EXPECT_TRUE(QRegularExpression("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$")
                    .match(CreateGuidText())
                    .hasMatch());
    ProgramFolder = "/prog";
    EXPECT_EQ(SexAvatarPath(1), "/prog/m2.png");
    EXPECT_EQ(SexAvatarPath(0), "/prog/k2.png");
    // Codes other than 0 and 1, here 2 and -1, fall back to the neutral picture.
    EXPECT_EQ(SexAvatarPath(2), "/prog/n2.png");
    EXPECT_EQ(SexAvatarPath(-1), "/prog/n2.png");
    EXPECT_EQ(GetResourceText(5020), "Ślub cywilny");
    EXPECT_EQ(GetResourceText(1), "");
}

TEST(Globals, FormatNumberRoundsHalfAwayFromZeroInTheUserLocale) {
    {
        LocaleGuard guard(QLocale(QLocale::English, QLocale::UnitedStates));
        // A tie tells the rounding rules apart: half to even would give 2 and -2 here.
        EXPECT_EQ(FormatNumber(2.5, 0), "3");
        EXPECT_EQ(FormatNumber(-2.5, 0), "-3");
        EXPECT_EQ(FormatNumber(1234.5678, 2), "1,234.57");
        // -0.125 is exact in binary, so this is a true tie as well; half to even would give -0.12.
        EXPECT_EQ(FormatRoundedFloat(-0.125, 2), "-0.13");
    }
    LocaleGuard guard(QLocale(QLocale::Polish, QLocale::Poland));
    // Polish groups digits from five on, with a no-break space.
    EXPECT_EQ(FormatNumber(12345.678, 2), QStringLiteral("12\u00A0345,68"));
}

TEST(Globals, FindFileDataAndListing) {
    QTemporaryDir dir;
    writeFile(dir.filePath("a.rlz"), "12345");
    writeFile(dir.filePath("b.rlz"), "");
    QDir(dir.path()).mkdir("c.rlz");
    FileFindRecord record;
    ASSERT_TRUE(FindFileData(dir.filePath("a.rlz"), record));
    EXPECT_EQ(record.size, 5);
    EXPECT_EQ(record.name, "a.rlz");
    // An existing folder is refused just like a missing file.
    EXPECT_FALSE(FindFileData(dir.path(), record));
    EXPECT_FALSE(FindFileData(dir.filePath("none.rlz"), record));

    // The entry "old" must be gone after the first call: with these flags the list is replaced,
    // not extended.
    QStringList list{"old"};
    ListFilesToStrings(dir.path() + "/", "*.rlz", list, false, true);
    EXPECT_EQ(list, (QStringList{"a.rlz", "b.rlz", "c.rlz"}));  // folders are listed too
    // With the flags swapped the entry carries date and time before the name. The file was written
    // a moment ago, so the pattern checks the layout and leaves the digits open.
    ListFilesToStrings(dir.path() + "/", "a.*", list, true, false);
    EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d \\| a\\.rlz$").match(list.last()).hasMatch());
}

// The sex is that of the bearer of the given surname, and the result is the form for the other
// sex: 1 with "Kowalski" gives "Kowalska". An all-capitals ending stays in capitals, while a mixed
// one ("KowalSKi"), a name that is nothing but the ending ("Ski") and sex 2 come back unchanged.
// In the last row pair, a second name equal to the surname apart from case empties the result for
// sex 0, but does not stop the conversion for sex 1.
TEST(TextHelpers, SurnameGender) {
    struct Case {
        int sex;
        const char* surname;
        const char* other;
        const char* expected;
    } cases[] = {
        {1, "Kowalski", "", "Kowalska"},      {0, "Kowalska", "", "Kowalski"},
        {0, "Zawadzka", "", "Zawadzki"},      {1, "NOWICKI", "", "NOWICKA"},
        {1, "Ski", "", "Ski"},                {1, "KowalSKi", "", "KowalSKi"},
        {0, "Nowak", "", "Nowak"},            {2, "Kowalski", "", "Kowalski"},
        {0, "Kowalska", "kowalska", ""},      {1, "Kowalski", "Kowalski", "Kowalska"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConvertSurnameGender(c.sex, QString::fromUtf8(c.surname), QString::fromUtf8(c.other)),
                  QString::fromUtf8(c.expected))
            << c.surname;
}

TEST(TextHelpers, AppendTimeAndDates) {
    // A part made of blanks counts as empty, so no separator is added.
    EXPECT_EQ(AppendWithSeparator("a", ", ", "   "), "a");
    EXPECT_EQ(AppendWithSeparator("", ", ", "b"), "b");
    // The part is not trimmed: its own blank follows the one in the prefix, hence two.
    EXPECT_EQ(AppendWithSeparatorPrefix("a", ", ", "ur. ", " b"), "a, ur.  b");
    // A time is a fraction of a day: 12:30 is half a day plus 30 of 1440 minutes.
    EXPECT_DOUBLE_EQ(ParseTimeText(" 12:30 "), 0.5 + 30.0 / 1440);
    EXPECT_DOUBLE_EQ(ParseTimeText("25:00"), 0);
    EXPECT_DOUBLE_EQ(ParseTimeText("abc"), 0);
    // Matched by hand for ASCII texts, by the pattern for any other.
    EXPECT_DOUBLE_EQ(ParseTimeText("\t1:2:3\r\n"), (3600 + 120 + 3) / 86400.0);
    // The whole text has to be a time; extra digits, a missing part or text around it gives 0, the
    // same value as midnight.
    for (const char* text : {"123:00", "12:345", "12:30:456", "12:30:", ":30", "12:30 x", "12-03-2015 10:15"})
        EXPECT_DOUBLE_EQ(ParseTimeText(text), 0) << text;
    EXPECT_DOUBLE_EQ(ParseTimeText(QString::fromUtf8("\u00A012:30")), 0);  // only ASCII blanks
    EXPECT_EQ(FormatDateIfSet(0, "yyyy"), "");
    EXPECT_EQ(FormatDateIfSet(10, "yyyy"), "");
    // Day 0 is 30-12-1899, so day 11 is 10-01-1900. Day 10 is still treated as not set.
    EXPECT_EQ(FormatDateIfSet(11, "dd-MM-yyyy"), "10-01-1900");
}

namespace {
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}
}  // namespace

TEST(TextHelpers, CopyFileReplacesOnlyWithACompleteCopy) {
    QTemporaryDir dir;
    const QString source = dir.filePath("zrodlo.jpg");
    const QString target = dir.filePath("cel.jpg");
    writeFile(source, "nowe");
    ASSERT_TRUE(CopyFileTo(source, target, true));
    EXPECT_EQ(readFile(target), "nowe");

    writeFile(target, "stare");
    // The last argument set to true forbids overwriting, so the first copy worked only because the
    // target did not exist yet.
    EXPECT_FALSE(CopyFileTo(source, target, true));
    EXPECT_EQ(readFile(target), "stare");
    EXPECT_TRUE(CopyFileTo(source, target, false));
    EXPECT_EQ(readFile(target), "nowe");

    // Failures leave what was there: a missing source, the file itself, a
    // folder as the source.
    writeFile(target, "stare");
    // Overwriting is allowed in all these cases, so each refusal comes from the source. The third
    // source reaches cel.jpg by way of the parent folder, which comparing the two path texts would
    // not recognise as the same file.
    struct Case {
        QString source;
        QString target;
        QByteArray kept;
    } const cases[] = {
        {dir.filePath("brak.jpg"), target, "stare"},
        {target, target, "stare"},
        {dir.filePath(".") + "/../" + QFileInfo(dir.path()).fileName() + "/cel.jpg", target, "stare"},
        {dir.path(), target, "stare"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(CopyFileTo(c.source, c.target, false)) << c.source.toStdString();
        EXPECT_EQ(readFile(c.target), c.kept) << c.source.toStdString();
    }
    // The failed copies must leave no additional file in the folder's listing.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"cel.jpg", "zrodlo.jpg"}));
}

TEST(TextConversion, IntegersInRange) {
    EXPECT_EQ(StrToIntInRange("  ", 7, 0, 100), 7);
    EXPECT_EQ(StrToIntInRange("12a", 7, 0, 100), 7);
    // A blank is accepted before the number but not after it.
    EXPECT_EQ(StrToIntInRange("12 ", 7, 0, 100), 7);
    EXPECT_EQ(StrToIntInRange(" 12", 7, 0, 100), 12);
    // A number outside the range gives the default 7; it is not pulled to the bound 100.
    EXPECT_EQ(StrToIntInRange("150", 7, 0, 100), 7);
    EXPECT_EQ(StrToIntInRange("100", 7, 0, 100), 100);
    EXPECT_EQ(StrToIntInRange("-5000", 7, kNoBound, kNoBound), -5000);
    EXPECT_EQ(StrToIntInRange("$1F", 7, kNoBound, kNoBound), 31);
    EXPECT_EQ(StrToIntInRange("0x10", 7, kNoBound, kNoBound), 16);
    EXPECT_EQ(StrToIntInRange("99999999999", 7, kNoBound, kNoBound), 7);
}

// The readings of 32 and 64 bits take the same texts and differ only in
// their range.
TEST(TextConversion, IntegersOfBothWidths) {
    // An empty optional means that the reading is refused for that width.
    struct Case {
        const char* text;
        std::optional<int> as32;
        std::optional<qint64> as64;
    };
    // Hexadecimal digits may fill all 32 bits, so "$FFFFFFFF" reads as -1 in the narrow type and
    // as 4294967295 in the wide one. Decimal text has to fit with its sign, so 2147483648 is
    // refused at 32 bits.
    const Case cases[] = {
        {" -12", -12, -12},
        {"+7", 7, 7},
        {"$ff", 255, 255},
        {"0X10", 16, 16},
        {"$FFFFFFFF", -1, 0xFFFFFFFFLL},
        {"-2147483648", std::numeric_limits<int>::min(), -2147483648LL},
        {"2147483648", std::nullopt, 2147483648LL},
        {"9223372036854775807", std::nullopt, std::numeric_limits<qint64>::max()},
        {"-9223372036854775808", std::nullopt, std::numeric_limits<qint64>::min()},
        {"9223372036854775808", std::nullopt, std::nullopt},
        {"12345678901234567890123456789012345678901234567890", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
        {"$", std::nullopt, std::nullopt},
        {"12 ", std::nullopt, std::nullopt},
        {"1a", std::nullopt, std::nullopt},
        {"\u0661", std::nullopt, std::nullopt},  // an Arabic-Indic one is no digit here
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        int v32 = 0;
        qint64 v64 = 0;
        // The call is the condition, so v32 is filled before it is copied into the optional.
        // Success and value are then compared in one step.
        EXPECT_EQ(TryStrToInt(text, v32) ? std::optional<int>(v32) : std::nullopt, c.as32) << c.text;
        EXPECT_EQ(TryStrToInt64(text, v64) ? std::optional<qint64>(v64) : std::nullopt, c.as64) << c.text;
    }
}

TEST(TextConversion, TruthAndDecimals) {
    for (const char* t : {"+", "t", "T", "tak", "Tak", "TAK", "yes", "Yes", "YES", "y", "Y"})
        EXPECT_TRUE(TextToBool(t)) << t;
    // Neither "1" nor "TRUE" is among the accepted words, and a leading blank is not trimmed.
    for (const char* f : {"TRUE", "1", " tak", "", "nie"})
        EXPECT_FALSE(TextToBool(f)) << f;
    LocaleGuard guard(QLocale(QLocale::Polish, QLocale::Poland));
    // Both decimal marks are read, although the Polish locale itself uses the comma.
    EXPECT_DOUBLE_EQ(TextToFloat("2,5", 0), 2.5);
    EXPECT_DOUBLE_EQ(TextToFloat("2.5", 0), 2.5);
    EXPECT_DOUBLE_EQ(TextToFloat("", 9), 9);
    EXPECT_DOUBLE_EQ(TextToFloat("abc", 9), 9);
    // The exponent is too large for a double, so the default is returned instead of infinity.
    EXPECT_DOUBLE_EQ(TextToFloat("1e999", 9), 9);
}

TEST(Utils, BoundedNumbers) {
    // A blank text returns the default 5 as it is, even below the minimum of 10.
    EXPECT_EQ(StrToIntBounded(" ", 5, true, false, 10, 0), 5);
    // An unreadable text also takes the default 5, but this one is then raised to the minimum of
    // 10.
    EXPECT_EQ(StrToIntBounded("x", 5, true, false, 10, 0), 10);
    EXPECT_EQ(StrToIntBounded("12 ", 5, false, false, 0, 0), 5);
    // Unlike StrToIntInRange, a number beyond the bound is pulled to it: 12 becomes 11.
    EXPECT_EQ(StrToIntBounded(" 12", 5, false, true, 0, 11), 11);
    for (const QLocale& locale : {QLocale(QLocale::Polish, QLocale::Poland), QLocale(QLocale::English)}) {
        LocaleGuard guard(locale);
        EXPECT_DOUBLE_EQ(StrToFloatBounded("1,5", 0, false, false, false, 0, 0), 1.5);
        EXPECT_DOUBLE_EQ(StrToFloatBounded("1.5", 0, false, false, false, 0, 0), 1.5);
        // The first flag drops the sign, so -2.5 comes back as 2.5.
        EXPECT_DOUBLE_EQ(StrToFloatBounded("-2.5", 0, true, false, false, 0, 0), 2.5);
        EXPECT_DOUBLE_EQ(StrToFloatBounded("abc", 50, false, true, true, 0, 10), 10);
    }
}

TEST(Utils, SameFileSizeNeedsTwoRealFiles) {
    QTemporaryDir dir;
    writeFile(dir.filePath("a"), "abc");
    writeFile(dir.filePath("b"), "xyz");
    writeFile(dir.filePath("c"), "");
    // Only the sizes count: the contents differ, but both files hold three bytes.
    EXPECT_TRUE(SameFileSize(dir.filePath("a"), dir.filePath("b")));
    EXPECT_FALSE(SameFileSize(dir.filePath("a"), dir.filePath("c")));
    // Qt reports size 0 for a missing file, so comparing sizes alone would call two missing files
    // equal, or a missing one and the empty "c".
    EXPECT_FALSE(SameFileSize(dir.filePath("x"), dir.filePath("y")));
    EXPECT_FALSE(SameFileSize(dir.filePath("x"), dir.filePath("c")));
}

TEST(Utils, CheckAndFocusTellsTheUserAndPointsAtTheField) {
    ScriptedAnswers answers;
    QWidget window;
    // The window owns the layout and the fields, so nothing is deleted by hand.
    auto* layout = new QVBoxLayout(&window);
    auto* width = new QLineEdit(&window);
    auto* height = new QLineEdit(&window);
    auto* locked = new QLineEdit(&window);
    locked->setEnabled(false);
    layout->addWidget(width);
    layout->addWidget(height);
    layout->addWidget(locked);
    window.show();
    height->setFocus();

    EXPECT_TRUE(CheckAndFocus(width, "Za szeroki", true));
    EXPECT_TRUE(answers.Texts().isEmpty());
    // The window remembers its focus child even when it is not the active window, so this check
    // does not depend on the desktop activating it.
    EXPECT_EQ(window.focusWidget(), height);

    EXPECT_FALSE(CheckAndFocus(width, "Za szeroki", false));
    EXPECT_EQ(answers.Texts(), QStringList{"Za szeroki"});
    EXPECT_EQ(window.focusWidget(), width);

    // A control that cannot take the focus leaves it where it was.
    EXPECT_FALSE(CheckAndFocus(locked, "Zablokowany", false));
    EXPECT_EQ(answers.Texts().size(), 2);
    EXPECT_EQ(window.focusWidget(), width);
    // A null control is accepted and the failed check is still reported as false.
    EXPECT_FALSE(CheckAndFocus(nullptr, "Bez pola", false));
}

TEST(WaitCursor, HourglassForTheGuardsLifetimeOnEveryPath) {
    // A cursor left over from an earlier test would make the checks below meaningless, so the test
    // stops here.
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    {
        TWaitCursor outer;
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        try {
            TWaitCursor inner;
            // Unwinding destroys the inner guard before the handler runs. Qt keeps override
            // cursors on a stack, so that removes one entry and leaves the outer guard's in place.
            throw std::runtime_error("przerwane");
        } catch (const std::exception&) {
        }
        EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);  // the outer guard still holds
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
