/*
 * Checks the texts VK_Osoba::FormatName builds from given names, surname, maiden name, suffix and
 * number for a range of layout modes. Persons are made by named() and run through tables of mode
 * and expected text. The maiden prefix and the language are static members shared by the whole
 * program, so each test sets what it needs and the fixture puts the old values back.
 */
#include <gtest/gtest.h>

#include "sources/VKOsoba.h"

namespace {

// The number defaults to -1, which is not hidden by the numbered layout: it comes out as "-1.".
// The suffix is no parameter; tests that need one set it on the result.
VK_Osoba named(const QString& given, const QString& surname, const QString& maiden, qint64 number = -1) {
    VK_Osoba p;
    p.Imie = given;
    p.Nazwisko = surname;
    p.Rodowe = maiden;
    p.Numer = number;
    return p;
}

// Keeps the program-wide name texts as the test found them.
class PersonNames : public ::testing::Test {
protected:
    // Runs even when an assertion has ended the test early, so later tests do not inherit the
    // changed texts.
    void TearDown() override {
        VK_Osoba::MaidenPrefix = prefix_;
        VK_Osoba::LanguageCode = language_;
    }

private:
    QString prefix_ = VK_Osoba::MaidenPrefix;
    QString language_ = VK_Osoba::LanguageCode;
};

}  // namespace

TEST_F(PersonNames, EveryMode) {
    // The prefix brings its own closing blank: FormatName puts a blank before it but joins the
    // maiden name directly, giving "z d. " and "Z" as "z d. Z".
    VK_Osoba::MaidenPrefix = "z d. ";
    VK_Osoba::LanguageCode = "PL";
    const VK_Osoba p1 = named("X", "Y", "", 12);
    const VK_Osoba p2 = named("X", "Y", "Z");
    const VK_Osoba p3 = named("X", "Y", "Y ");  // the same surname, another spelling
    const VK_Osoba p4 = named("", "", "");
    const VK_Osoba p5 = named("X", "Y", "y");
    const VK_Osoba p6 = named("X", "Łoś", "łoś");  // only a to z are compared without case
    const VK_Osoba p7 = named("", "Jan Kowalski", "", 1);
    const VK_Osoba p8 = named("X", "", "", 3);
    struct Case {
        const VK_Osoba* person;
        // Modes 5, 100, 101 and 500 show the maiden name in place of the surname, so p2 becomes "X
        // Z" in mode 101. Modes without a layout, such as 0 and 7, give an empty text. For a
        // person without names, 110 and 120 give "?" while 1 to 4 stay empty.
        int mode;
        // Puts CR LF instead of a blank before the maiden name in mode 4; mode -200 breaks its
        // lines even with false.
        bool lines;
        QString expected;
    } cases[] = {
        {&p1, 1, false, "X Y"},
        {&p1, 2, false, "Y X"},
        {&p1, 3, false, "Y X"},
        {&p1, 5, false, "Y"},
        {&p1, 100, false, "12. X Y"},
        {&p2, 4, false, "X Y z d. Z"},
        {&p2, 4, true, "X Y\r\nz d. Z"},
        {&p2, 3, false, "Y X z d. Z"},
        {&p2, 120, false, "X Y z d. Z"},
        {&p2, 101, false, "X Z"},
        {&p2, 500, false, "X Z"},
        {&p2, 5, false, "Z"},
        {&p2, -200, false, "X\r\nY\r\nz d. Z"},
        {&p2, 200, false, ""},
        {&p2, 0, false, ""},
        {&p2, 7, false, ""},
        {&p3, 4, false, "X Y"},
        {&p3, 5, false, "Y"},
        {&p3, 101, false, "X Y"},
        {&p5, 4, false, "X Y"},
        {&p6, 4, false, "X Łoś z d. łoś"},
        {&p4, 110, false, "?"},
        {&p4, 120, false, "?"},
        {&p4, 1, false, ""},
        {&p4, 2, false, ""},
        {&p4, 3, false, ""},
        {&p4, 4, false, ""},
        {&p4, 101, false, ""},
        {&p4, 500, false, ""},
        {&p2, 100, false, "-1. X Z"},
        // Only one of the names: one blank after the number.
        {&p7, 100, false, "1. Jan Kowalski"},
        {&p8, 100, false, "3. X"},
        {&p4, 100, false, "-1."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.person->FormatName(c.mode, c.lines), c.expected)
            << c.person->Imie.toStdString() << "/" << c.person->Rodowe.toStdString() << " mode " << c.mode;
}

// A suffix ends the given names and the surname in every layout that shows
// both, in either order, before the maiden name; the surname alone has none.
TEST_F(PersonNames, SuffixFollowsTheNames) {
    VK_Osoba::MaidenPrefix = "z d. ";
    VK_Osoba::LanguageCode = "PL";
    // The maiden name equals the surname, so it is never shown and the suffix ends the text.
    VK_Osoba jr = named("Joseph Patrick", "Kennedy", "Kennedy", 2);
    jr.Sufiks = "Jr.";
    // Here the maiden name differs: the suffix stands before "z d. Nowak", but follows Nowak in
    // mode 100, where that name replaces the surname.
    VK_Osoba wife = named("Anna", "Kowalska", "Nowak", 3);
    wife.Sufiks = "II";
    // A suffix alone counts as a name, so modes 110 and 120 give it instead of "?".
    VK_Osoba alone = named("", "", "");
    alone.Sufiks = "III";
    const struct {
        const VK_Osoba* person;
        int mode;
        bool lines;
        QString expected;
    } cases[] = {
        {&jr, 1, false, "Joseph Patrick Kennedy Jr."},
        {&jr, 2, false, "Kennedy Joseph Patrick Jr."},
        {&jr, 3, false, "Kennedy Joseph Patrick Jr."},
        {&jr, 4, false, "Joseph Patrick Kennedy Jr."},
        {&jr, 5, false, "Kennedy"},
        {&jr, 100, false, "2. Joseph Patrick Kennedy Jr."},
        {&jr, 101, false, "Joseph Patrick Kennedy Jr."},
        {&jr, 110, false, "Joseph Patrick Kennedy Jr."},
        {&jr, 120, false, "Joseph Patrick Kennedy Jr."},
        {&jr, 500, false, "Joseph Patrick Kennedy Jr."},
        {&jr, -200, false, "Joseph Patrick\r\nKennedy Jr."},
        {&jr, 200, false, ""},
        {&wife, 3, false, "Kowalska Anna II z d. Nowak"},
        {&wife, 4, true, "Anna Kowalska II\r\nz d. Nowak"},
        {&wife, 100, false, "3. Anna Nowak II"},
        {&wife, 120, false, "Anna Kowalska II z d. Nowak"},
        {&wife, -200, false, "Anna\r\nKowalska II\r\nz d. Nowak"},
        {&alone, 1, false, "III"},
        {&alone, 110, false, "III"},
        {&alone, 120, false, "III"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.person->FormatName(c.mode, c.lines), c.expected)
            << c.person->Imie.toStdString() << " mode " << c.mode;
}

TEST_F(PersonNames, MaidenNameFollowsTheLanguage) {
    const VK_Osoba p2 = named("X", "Y", "Z");
    // The language chooses the form: brackets for EN, the prefix for PL.
    VK_Osoba::LanguageCode = "EN";
    EXPECT_EQ(p2.FormatName(4), "X Y (Z)");
    VK_Osoba::LanguageCode = "PL";
    // The no-break spaces inside the prefix must come through unchanged, while the blank before it
    // stays an ordinary one. They are added as QChar because in a literal the d after \xA0 would
    // be read as another hex digit.
    VK_Osoba::MaidenPrefix = QString("z") + QChar(0xA0) + "d." + QChar(0xA0);
    EXPECT_EQ(p2.FormatName(4), QString("X Y z") + QChar(0xA0) + "d." + QChar(0xA0) + "Z");
}
