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
    return QString();
}

// Restores the program-wide year-suffix switch on every way out.
class YearSuffixGuard {
public:
    explicit YearSuffixGuard(bool suppress) : saved_(DateSuffixR) {
        if (suppress)
            DateSuffixR = false;
    }
    ~YearSuffixGuard() { DateSuffixR = saved_; }
    YearSuffixGuard(const YearSuffixGuard&) = delete;
    YearSuffixGuard& operator=(const YearSuffixGuard&) = delete;

private:
    bool saved_;
};

QString aws(const QString& a, const QString& separator, const QString& b) {
    return AppendWithSeparator(a, separator, b);
}

}  // namespace

QString TDaneOsoby::GetBirthText(int modeLiving, int modeDeceased, bool withPlace, bool checkPrivate,
                                 const QString& symbol, const QString& placePrefix) const {
    const QString start = symbol.isEmpty() ? QString() : BirthSymbol;
    if (checkPrivate && IsPrivate())
        return QString();
    QString text = start + dateByMode(GetBirthOrBaptismDate(), Zmarla ? modeDeceased : modeLiving);
    if (withPlace && !MiejsceUr.isEmpty())
        text += placePrefix + MiejsceUr;
    return text == start ? QString() : text;
}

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

QString TDaneOsoby::GetDescription(const VK_OpisOsoby& setting, bool suppressYearSuffix) const {
    const YearSuffixGuard suffixGuard(suppressYearSuffix);

    const QString given = GetGivenNames();
    const QString surname = ApplySurnameCase(Nazwisko, true);
    QString name = setting.NazwiskoPierwsze ? surname + " " + given : given + " " + surname;
    if (setting.Rodowe && !Rodowe.isEmpty() && AsciiUpper(Nazwisko) != AsciiUpper(Rodowe))
        name = QStringLiteral("%1 z d. %2").arg(name, GetMaidenNameCased());
    if (setting.Sufiks && !Sufiks.isEmpty())
        name += " " + Sufiks;

    if (IsPrivate() && setting.OgraniczPrywatne) {
        if (setting.PrywatneJakoZnak)
            return name + " [0" + QChar(0x00AC) + "]";
        return "{" + GetResourceText(329) + "}";
    }

    const bool lifeData =
        setting.DataUr || setting.MiejsceUr || setting.DataZg || setting.MiejsceZg || setting.MiejscePoch;
    QString birth;
    if (setting.DataUr || setting.MiejsceUr)
        birth = GetBirthText(setting.DataUrZyjacych, setting.DataUrZmarlych, setting.MiejsceUr,
                             setting.OgraniczPrywatne, QStringLiteral("*"), QStringLiteral(" "));
    QString death;
    if (setting.DataZg || setting.MiejsceZg || setting.MiejscePoch)
        death = GetDeathText(setting.DataZgonu, setting.MiejsceZg, setting.MiejscePoch, setting.OgraniczPrywatne,
                             QStringLiteral("+"), QStringLiteral(" "));
    if (Zmarla && death == DeathSymbol)
        death = DeathSymbol + "?";
    const QString id = GetIdText(setting.PrefiksId);
    const bool showId = setting.PokazId && !id.isEmpty();

    QString out;
    if (lifeData) {
        QString life = aws(birth.trimmed(), ", ", death.trimmed());
        if (!life.isEmpty())
            life = " (" + life + ")";
        if (showId && setting.IdPrzedNazwa)
            out = aws(aws(id, " ", name), " ", life);
        else if (showId)
            out = aws(aws(name, " ", life), " ", id);
        else
            out = aws(name, " ", life);
    } else if (showId) {
        out = setting.IdPrzedNazwa ? aws(id, " ", name) : aws(name, " ", id);
    } else {
        out = name;
    }

    const QString& m = setting.Znacznik;
    if (setting.Rodzaj != 0) {
        // Key form: the person's data as a marker-separated list.
        out = m;
        out = aws(out, m, ObecnyStatus);
        out = aws(out, m + "i." + m, ImiePierwsze);
        out = aws(out, m, ImieDrugie);
        out = aws(out, m, QString::number(ID));
        out = aws(out, m, Identyfikator);
        out = aws(out, m + "n." + m, Nazwisko);
        out = aws(out, m + "r." + m, Rodowe);
        out = aws(out, m, MiejsceUr);
        out = aws(out, m, MiejsceZg);
        out = aws(out, m, MiejscePochowku);
        out = aws(out, m, DataUr.ToDisplayText(false, true));
        if (Zmarla) {
            out = aws(out, m, DataZg.ToDisplayText(false, true));
            out = aws(out, m, DataPoc.ToDisplayText(false, true));
            out = aws(out, m, DataPog.ToDisplayText(false, true));
        }
        out = aws(out, m, Tytul);
        out = aws(out, m, Sufiks);
    }

    if (!m.isEmpty()) {
        out = out.trimmed().replace(' ', m);
        out = out.trimmed().replace('-', m);
        out = out.trimmed().replace('/', m);
        out += m;
    }
    return out;
}
