/*
 * Turns the text entries of the project's key list into integers, scaled numbers, flags and
 * strings, and gives the caller's default for a key that is absent. The getters look their entry
 * up through FindKey, and the numeric ones share readInteger, which also reports text that is no
 * integer. Page offsets and frame styles are built on these getters. The lists and counters of a
 * graph-writing pass are emptied separately and leave the keys as they are.
 */
#include "relatives_tree/VKDrzewoSettings.h"

#include "core/LangManager.h"
#include "core/TextConversion.h"
#include "platform/MessageService.h"

// Duplicates are not filtered: adding 7 twice makes Count() 2, while the set holds it once. A
// caller that wants each ID once asks Contains() first.
void VKIdList::Add(int id) {
    items_.push_back(id);
    set_.insert(id);
}

void VKIdList::Clear() {
    items_.clear();
    set_.clear();
}

VKDrzewoSettings::VKDrzewoSettings()
    // black, red, blue, green, purple, navy, black, fuchsia, gray, aqua,
    // yellow, black, red, blue, green, black
    : Paleta{0x000000, 0x0000FF, 0xFF0000, 0x008000, 0x800080, 0x800000, 0x000000, 0xFF00FF,
             0x808080, 0xFFFF00, 0x00FFFF, 0x000000, 0x0000FF, 0xFF0000, 0x008000, 0x000000} {}

const XJ_ATR* VKDrzewoSettings::FindKey(const QString& key) const {
    const QString name = key.trimmed();
    // The first entry with the name wins, and SetNumber follows the same rule, so a stored value
    // is the one read back. The result points into Atrybuty and lasts only until that list
    // changes.
    for (const XJ_ATR& entry : Atrybuty)
        if (entry.Nazwa == name)
            return &entry;
    return nullptr;
}

bool VKDrzewoSettings::readInteger(const QString& key, int& value) const {
    const XJ_ATR* entry = FindKey(key);
    if (!entry)
        return false;
    if (TryStrToInt(entry->Wartosc, value))
        return true;
    // A hand-edited project must not stop the chart: the caller's default
    // stands, and the user learns once which setting was ignored.
    const QString name = key.trimmed();
    // insert().second is true only for a name not yet in the set, which limits the message to one
    // per key. The set is mutable because the getters are const.
    if (reportedKeys_.insert(name).second)
        Msg::ShowError(
            LangManager().FormatText(QStringLiteral("MSG_USTAWIENIE_NIEPRAWIDLOWA_WARTOSC"), name, entry->Wartosc));
    return false;
}

double VKDrzewoSettings::GetNumber(const QString& key, double def, int divisor) const {
    int value = 0;
    if (!readInteger(key, value))
        return def;
    // A stored "205" with divisor 10 gives 20.5. The default is already in the final unit.
    return divisor == 0 ? def : static_cast<double>(value) / divisor;
}

int VKDrzewoSettings::GetInt(const QString& key, int def) const {
    int value = 0;
    return readInteger(key, value) ? value : def;
}

void VKDrzewoSettings::GetTextTo(QString& result, const QString& key, const QString& def) const {
    const XJ_ATR* entry = FindKey(key);
    result = entry ? entry->Wartosc : def;
}

bool VKDrzewoSettings::GetBool(const QString& key, bool def) const {
    const XJ_ATR* entry = FindKey(key);
    return entry ? entry->Wartosc == QLatin1String("Y") : def;
}

void VKDrzewoSettings::SetNumber(const QString& key, double value, int multiplier) {
    const QString name = key.trimmed();
    for (XJ_ATR& entry : Atrybuty)
        if (entry.Nazwa == name) {
            // The text must stay an integer, or readInteger would refuse it: 2.55 with multiplier
            // 10 is stored as "25".
            entry.Wartosc = QString::number(static_cast<long long>(value * multiplier));
            return;
        }
}

double VKDrzewoSettings::GetLeftOffset() const {
    // With none of the keys present this is 20 mm plus 400 mm, about 16.54 inches.
    double offset = MillimetresToInches(GetNumber(QStringLiteral("PageMarginLeft"), 20, 10));
    if (GetBool(QStringLiteral("StartPageShow"), true))
        offset += MillimetresToInches(GetNumber(QStringLiteral("StartPagePageWidth"), 400, 10));
    return offset;
}

double VKDrzewoSettings::GetTopMargin() const {
    return MillimetresToInches(GetNumber(QStringLiteral("PageMarginTop"), 20, 10));
}

double VKDrzewoSettings::GetRightMargin() const {
    return MillimetresToInches(GetNumber(QStringLiteral("PageMarginRight"), 20, 10));
}

double VKDrzewoSettings::GetBottomMargin() const {
    return MillimetresToInches(GetNumber(QStringLiteral("PageMarginBottom"), 20, 10));
}

void VKDrzewoSettings::LoadFrameStyles() {
    // The prefix and the field name form the key, as in "RamkaKFillStyle".
    const auto load = [this](VKDrzewoFrameStyle& style, const QString& prefix) {
        style.Wypelnienie = GetInt(prefix + QStringLiteral("FillStyle"), 0);
        style.Kolor1 = GetInt(prefix + QStringLiteral("FillColor1"), 0xFFD9FF);
        style.Kolor2 = GetInt(prefix + QStringLiteral("FillColor2"), 0xFFFFFF);
        style.Przezroczystosc = GetInt(prefix + QStringLiteral("FillTransparent"), 5);
        style.KolorKrawedzi = GetInt(prefix + QStringLiteral("BorderColor"), 0x808080);
        // "brak" in the settings window: neither fill nor outline.
        if (style.Wypelnienie == 2) {
            style.Wypelnienie = 0;
            style.Kolor1 = -1;
            style.Kolor2 = -1;
            style.KolorKrawedzi = -1;
        }
    };
    load(RamkaK, QStringLiteral("RamkaK"));
    load(RamkaM, QStringLiteral("RamkaM"));
    load(RamkaZ, QStringLiteral("RamkaZ"));
}

void VKDrzewoSettings::ResetBuildState() {
    ZapisaneOsoby.Clear();
    ZapisaneRodziny.Clear();
    Malzonkowie.Clear();
    WyroznioneOsoby.Clear();
    LinieRodzin.Clear();
    PoziomyOsob.Clear();
    Komunikat.clear();
    LiczbaLiniiPozaTorami = 0;
    LiczbaRelacjiWGore = 0;
}
