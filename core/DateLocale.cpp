/*
 * Turns the interface language into a QLocale and serves month names from a table kept for the
 * language last used. The name functions and DateLocale go through currentNames, which refills the
 * table once the language differs. InterfaceLocale works out its locale anew and leaves the table
 * alone.
 */
#include "core/DateLocale.h"

#include "core/LangManager.h"

namespace {

struct MonthNames {
    QString language;
    QLocale locale;
    QString shortNames[13];
    QString longNames[13];
    QString longInDate[13];
};

QLocale localeFor(const QString& language) {
    const QLocale locale(language.toLower());
    // QLocale gives the C locale for a name it does not know.
    if (language.isEmpty() || locale.language() == QLocale::C)
        return QLocale(QLocale::Polish, QLocale::Poland);
    return locale;
}

// Looked up for every displayed date: the names are built once per language.
const MonthNames& currentNames() {
    static MonthNames names;
    // The table's language starts empty, so without this flag an empty setting would match the
    // unfilled table.
    static bool filled = false;
    const QString& language = LangManager().Language;
    if (!filled || names.language != language) {
        names.language = language;
        names.locale = localeFor(language);
        for (int m = 1; m <= 12; ++m) {
            names.shortNames[m] = names.locale.standaloneMonthName(m, QLocale::ShortFormat);
            names.longNames[m] = names.locale.standaloneMonthName(m, QLocale::LongFormat);
            names.longInDate[m] = names.locale.monthName(m, QLocale::LongFormat);
        }
        filled = true;
    }
    return names;
}

}  // namespace

QLocale DateLocale() { return currentNames().locale; }

QLocale InterfaceLocale() { return localeFor(LangManager().Language); }

QString ShortMonthName(int month) {
    return month >= 1 && month <= 12 ? currentNames().shortNames[month] : QString();
}

QString LongMonthName(int month, bool inDate) {
    if (month < 1 || month > 12)
        return QString();
    return inDate ? currentNames().longInDate[month] : currentNames().longNames[month];
}
