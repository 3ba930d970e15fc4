// A person's one-line description and its birth and death parts.
#include "core/AsciiCase.h"
#include "core/DateSettings.h"
#include "core/Globals.h"
#include "core/TextHelpers.h"
#include "database/DatabaseGlobals.h"
#include "database/TDaneOsoby.h"
#include "database/VK_OpisOsoby.h"

namespace {

// Mode 1 the full date, 2 the year form, any other nothing.
QString dateByMode(const __VKData& date, int mode) {
    if (mode == 1)
        return date.ToDisplayText(false, true);
    if (mode == 2)
        return date.ToDisplayText(true, true);
    // Only the date part is left out; the callers can still add the symbol and the place.
    return QString();
}

// Restores the program-wide year-suffix switch on every way out.
class YearSuffixGuard {
public:
    // The old value is saved even when nothing is suppressed, so the destructor can write it back
    // without a condition.
    explicit YearSuffixGuard(bool suppress) : saved_(DateSuffixR) {
        if (suppress)
            DateSuffixR = false;
    }
    ~YearSuffixGuard() { DateSuffixR = saved_; }
    // A copy would write the saved value back a second time, at a moment nobody expects.
    YearSuffixGuard(const YearSuffixGuard&) = delete;
    YearSuffixGuard& operator=(const YearSuffixGuard&) = delete;

private:
    bool saved_;
};

// Short name for the joins below. describedLife counts on two empty parts giving an empty text.
QString aws(const QString& a, const QString& separator, const QString& b) {
    return AppendWithSeparator(a, separator, b);
}

}  // namespace

// The symbol argument is only a switch: when it is not empty, the program-wide BirthSymbol is
// printed, not the argument. Whether the person is deceased decides which of the two date modes
// applies.
QString TDaneOsoby::GetBirthText(int modeLiving, int modeDeceased, bool withPlace, bool checkPrivate,
                                 const QString& symbol, const QString& placePrefix) const {
    const QString start = symbol.isEmpty() ? QString() : BirthSymbol;
    if (checkPrivate && IsPrivate())
        return QString();
    QString text = start + dateByMode(GetBirthOrBaptismDate(), Zmarla ? modeDeceased : modeLiving);
    if (withPlace && !MiejsceUr.isEmpty())
        text += placePrefix + MiejsceUr;
    // A symbol with neither date nor place after it counts as no birth data.
    return text == start ? QString() : text;
}

// Empty for a living person. Unlike the birth text, a bare symbol is returned when no date or
// place is known, and describedLife recognises that case.
QString TDaneOsoby::GetDeathText(int mode, bool withDeathPlace, bool withBurialPlace, bool checkPrivate,
                                 const QString& symbol, const QString& placePrefix) const {
    if (!Zmarla || (checkPrivate && IsPrivate()))
        return QString();
    QString text = (symbol.isEmpty() ? QString() : DeathSymbol) + dateByMode(DataZg, mode);
    if (withDeathPlace && !MiejsceZg.isEmpty())
        text += placePrefix + MiejsceZg;
    if (withBurialPlace && !MiejscePochowku.isEmpty())
        text += " /" + MiejscePochowku + "/";
    return text;
}

namespace {

// The name as the setting orders it, with the maiden name and suffix it asks for.
QString describedName(const TDaneOsoby& person, const VK_OpisOsoby& setting) {
    const QString given = person.GetGivenNames();
    const QString surname = ApplySurnameCase(person.Nazwisko, true);
    QString name = setting.NazwiskoPierwsze ? surname + " " + given : given + " " + surname;
    // The case of a-z is ignored, so "NOWAK" with the maiden name "Nowak" gets no "z d." part.
    // Both texts go into one arg() call, so a "%2" inside the name is not replaced.
    if (setting.Rodowe && !person.Rodowe.isEmpty() && AsciiUpper(person.Nazwisko) != AsciiUpper(person.Rodowe))
        name = QStringLiteral("%1 z d. %2").arg(name, person.GetMaidenNameCased());
    if (setting.Sufiks && !person.Sufiks.isEmpty())
        name += " " + person.Sufiks;
    return name;
}

// " (birth, death)" when the setting asks for life data and there is some.
QString describedLife(const TDaneOsoby& person, const VK_OpisOsoby& setting) {
    QString birth;
    // Either switch brings in the birth part, but the date's form depends on the mode alone: with
    // only MiejsceUr set, the date still appears for mode 1 or 2.
    if (setting.DataUr || setting.MiejsceUr)
        birth = person.GetBirthText(setting.DataUrZyjacych, setting.DataUrZmarlych, setting.MiejsceUr,
                                    setting.OgraniczPrywatne, QStringLiteral("*"), QStringLiteral(" "));
    QString death;
    if (setting.DataZg || setting.MiejsceZg || setting.MiejscePoch)
        death = person.GetDeathText(setting.DataZgonu, setting.MiejsceZg, setting.MiejscePoch,
                                    setting.OgraniczPrywatne, QStringLiteral("+"), QStringLiteral(" "));
    // A deceased person without death details is still marked as such, with a question mark after
    // the symbol.
    if (person.Zmarla && death == DeathSymbol)
        death = DeathSymbol + "?";
    const QString life = aws(birth.trimmed(), ", ", death.trimmed());
    return life.isEmpty() ? QString() : " (" + life + ")";
}

// The name with its life data and its ID where the setting places them.
QString describedLine(const TDaneOsoby& person, const VK_OpisOsoby& setting, const QString& name) {
    // One of these switches is enough to ask for the life part; each half then checks its own.
    const bool lifeData =
        setting.DataUr || setting.MiejsceUr || setting.DataZg || setting.MiejsceZg || setting.MiejscePoch;
    const QString id = person.GetIdText(setting.PrefiksId);
    const bool showId = setting.PokazId && !id.isEmpty();
    if (lifeData) {
        const QString life = describedLife(person, setting);
        if (showId && setting.IdPrzedNazwa)
            return aws(aws(id, " ", name), " ", life);
        if (showId)
            return aws(aws(name, " ", life), " ", id);
        return aws(name, " ", life);
    }
    if (showId)
        return setting.IdPrzedNazwa ? aws(id, " ", name) : aws(name, " ", id);
    return name;
}

// Key form: the person's data as a list separated by the marker `m`.
QString describedKey(const TDaneOsoby& person, const QString& m) {
    // Beginning with the marker puts one before the first value too. The labels "i.", "n." and
    // "r." precede first name, surname and maiden name.
    QString out = m;
    out = aws(out, m, person.ObecnyStatus);
    out = aws(out, m + "i." + m, person.ImiePierwsze);
    out = aws(out, m, person.ImieDrugie);
    out = aws(out, m, QString::number(person.ID));
    out = aws(out, m, person.Identyfikator);
    out = aws(out, m + "n." + m, person.Nazwisko);
    out = aws(out, m + "r." + m, person.Rodowe);
    out = aws(out, m, person.MiejsceUr);
    out = aws(out, m, person.MiejsceZg);
    out = aws(out, m, person.MiejscePochowku);
    out = aws(out, m, person.DataUr.ToDisplayText(false, true));
    // The death and burial dates count only for a deceased person, while the places above are
    // listed regardless of the flag.
    if (person.Zmarla) {
        out = aws(out, m, person.DataZg.ToDisplayText(false, true));
        out = aws(out, m, person.DataPoc.ToDisplayText(false, true));
        out = aws(out, m, person.DataPog.ToDisplayText(false, true));
    }
    out = aws(out, m, person.Tytul);
    return aws(out, m, person.Sufiks);
}

}  // namespace

QString TDaneOsoby::GetDescription(const VK_OpisOsoby& setting, bool suppressYearSuffix) const {
    // Has to live until the return, because the dates are turned into text in the calls below.
    const YearSuffixGuard suffixGuard(suppressYearSuffix);
    const QString name = describedName(*this, setting);
    // A private person leaves here, before any life data, ID or marker is added. The setting
    // chooses between the name with a sign and a resource text in braces that omits the name.
    if (IsPrivate() && setting.OgraniczPrywatne) {
        if (setting.PrywatneJakoZnak)
            return name + " [0" + QChar(0x00AC) + "]";
        return "{" + GetResourceText(329) + "}";
    }
    const QString& m = setting.Znacznik;
    QString out = setting.Rodzaj != 0 ? describedKey(*this, m) : describedLine(*this, setting, name);
    // Every space, hyphen and slash becomes the marker, also those inside names, dates and places,
    // and one more closes the text. With "_" the line "Jan Nowak-Kot" becomes "Jan_Nowak_Kot_".
    // Trimming first keeps blanks at the ends from turning into markers.
    if (!m.isEmpty()) {
        out = out.trimmed().replace(' ', m);
        out = out.trimmed().replace('-', m);
        out = out.trimmed().replace('/', m);
        out += m;
    }
    return out;
}
