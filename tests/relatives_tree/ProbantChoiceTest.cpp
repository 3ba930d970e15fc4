// The texts and the project name the settings window derives from a chosen
// probant.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "core/DateSettings.h"
#include "core/Globals.h"
#include "relatives_tree/ProbantChoice.h"
#include "sources/VKOsoba.h"

TEST(ProbantChoice, ProjectNamesHavePlainBlanksAndNoEmptyDates) {
    // The date format and the two signs are globals that other tests read, so they are saved here
    // and put back at the end.
    const QString savedFormat = DateFormat;
    const bool savedSuffix = DateSuffixR;
    SetDateFormat(QStringLiteral("dd-MMM-yyyy"), true);
    const QString savedBirthSign = FormatPrefiksDataUrGlobal;
    const QString savedDeathSign = FormatPrefiksDataZgGlobal;
    FormatPrefiksDataUrGlobal = QStringLiteral("*");
    FormatPrefiksDataZgGlobal = QStringLiteral("+");
    // In the stored form day, month and year follow "#1": "#112051901" becomes 12-maj-1901, and
    // "#100001990", with zeros for day and month, is shown as the year 1990 alone. An empty text
    // is an unknown date.
    const struct {
        const char* born;  // stored forms
        const char* died;
        bool deceased;
        const char* name;
    } cases[] = {
        {"#112051901", "#101021980", true, "Nowak Jan _12-maj-1901 r. +01-lut-1980 r. ID I7"},
        // Died, no one knows when: no sign without a date.
        {"#112051901", "", true, "Nowak Jan _12-maj-1901 r. ID I7"},
        {"", "", true, "Nowak Jan ID I7"},
        {"#100001990", "", false, "Nowak Jan _1990 r. ID I7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VK_Osoba person;
        person.Imie = QStringLiteral("Jan");
        person.Nazwisko = QStringLiteral("Nowak");
        person.Plec = 1;
        person.DataUr.FromStorageText(QString::fromLatin1(c.born));
        person.DataZg.FromStorageText(QString::fromLatin1(c.died));
        person.Zmarla = c.deceased ? 1 : 0;
        // Both an "I7" identifier and the number 7 are passed; the ending " ID I7" shows that the
        // text is preferred.
        const QString name = ProbantProjectBaseName(ProbantFileText(person), QStringLiteral("I7"), 7);
        EXPECT_EQ(name, QString::fromUtf8(c.name));
        // The window still shows the unknown death date as "?".
        if (c.deceased && QString(c.died).isEmpty()) {
            // The long text and the file text differ here: a person marked as deceased without a
            // date keeps "+?" on screen.
            EXPECT_TRUE(ProbantLongText(person).endsWith(QStringLiteral("+?")));
        }
    }
    SetDateFormat(savedFormat, savedSuffix);
    FormatPrefiksDataUrGlobal = savedBirthSign;
    FormatPrefiksDataZgGlobal = savedDeathSign;
}
