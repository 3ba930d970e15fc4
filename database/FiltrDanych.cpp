/*
 * Fills the filter fields from a profile in the registry or from a built-in preset. Load opens the
 * profile's key and hands it to ProfileValues, which fetches values with a type check. The fields
 * are then filled in groups that differ in what an absent value means: failure, a fixed default,
 * or the field as it was. The first unreadable value ends the load at once, so the order of the
 * groups decides which fields are already replaced by then.
 */
#include "database/FiltrDanych.h"

#include <climits>

#include "database/IdList.h"
#include "platform/Registry.h"

namespace {

// The profile's values as the registry holds them: integers (DWORD) and
// texts; a value of another type counts as unreadable.
class ProfileValues {
public:
    // Keeps a reference only: the registry must outlive this object and stay open at the profile's
    // key.
    explicit ProfileValues(Registry& registry) : registry_(registry) {}

    bool Has(const char* name) const { return registry_.ValueExists(QLatin1String(name)); }

    // False when absent or not an integer.
    bool Integer(const char* name, int& value) const {
        const QString key = QLatin1String(name);
        if (!registry_.ValueExists(key))
            return false;
        // The store answers the default for a value of another type; two
        // different defaults tell that apart from a stored number.
        const int low = registry_.ReadInteger(key, INT_MIN);
        // A stored 5 comes back as 5 from both reads and is accepted; a text comes back as INT_MIN
        // and then as INT_MAX and is refused. `value` is written only on success, so the caller's
        // default survives a failure.
        if (low != registry_.ReadInteger(key, INT_MAX))
            return false;
        value = low;
        return true;
    }

    // Truth values are integers (true when not 0); the store's own truth
    // values are taken too.
    bool Boolean(const char* name, bool& value) const {
        int number = 0;
        if (Integer(name, number)) {
            // 2 or -1 switches on just as 1 does.
            value = number != 0;
            return true;
        }
        const QString key = QLatin1String(name);
        // The same test with two defaults: a value of another type answers false and then true, so
        // the reads differ.
        if (!registry_.ValueExists(key) || registry_.ReadBool(key, false) != registry_.ReadBool(key, true))
            return false;
        value = registry_.ReadBool(key, false);
        return true;
    }

    bool String(const char* name, QString& value) const {
        const QString key = QLatin1String(name);
        if (!registry_.ValueExists(key))
            return false;
        // An empty default is ambiguous: a stored empty text is also "".
        const QString marker = QStringLiteral("\x01");
        const QString text = registry_.ReadString(key, marker);
        // Only the default can give the marker back, so a stored empty text is accepted while a
        // value of another type is refused.
        if (text == marker)
            return false;
        value = text;
        return true;
    }

private:
    Registry& registry_;
};

}  // namespace

QString FiltrDanych::ProfileKey(const QString& name) {
    return QStringLiteral("\\Software\\Quorvane\\Drzewo\\Filtr\\") + name;
}

bool FiltrDanych::Load(const QString& name) {
    Registry registry;
    if (!registry.OpenKey(ProfileKey(name), false))
        return false;
    const ProfileValues values(registry);

    // Values every stored profile has.
    const std::pair<const char*, int*> required[] = {
        {"_Historia", &Historia},         {"_Zdarzenia", &Zdarzenia},           {"_Dokumentacja", &Dokumentacja},
        {"_Multimedia", &Multimedia},     {"_KartyGrobu", &KartyGrobu},         {"_ZdjeciaGrupowe", &ZdjeciaGrupowe},
        {"_OdwolaniaZrodla", &OdwolaniaZrodla}, {"_OsobaNotatki", &OsobaNotatki}, {"_ZwiazkiNotatki", &ZwiazkiNotatki},
        {"_ZwiazkiOpis", &ZwiazkiOpis},
    };
    // The pointers lead into this object, so each value lands directly in its field. There is no
    // Has test here: Integer answers false for an absent value too, and that fails the load.
    for (const auto& [value, field] : required)
        if (!values.Integer(value, *field))
            return false;

    // Monographs: older profiles had one switch, "_MonografieStatus" wins.
    Monografie = 2;
    if (values.Has("_Monografie") && !values.Integer("_Monografie", Monografie))
        return false;
    // Reset first, because the optional table below keeps a field whose value is absent; without
    // this a second Load would carry over the previous profile's settings.
    MonografieOsob = 1;
    MonografieZwiazki = 1;
    MonografieZdarzenia = 1;
    // Read last so that it overwrites: with "_Monografie" 1 and "_MonografieStatus" 0 the field
    // ends as 0, and with neither stored it stays 2. A wrong type in either one fails the load,
    // even when the other is readable.
    if (values.Has("_MonografieStatus") && !values.Integer("_MonografieStatus", Monografie))
        return false;

    // Values added over time: an absent one keeps the field.
    const std::pair<const char*, int*> optional[] = {
        {"_MonografieOsob", &MonografieOsob},
        {"_MonografieZwiazki", &MonografieZwiazki},
        {"_MonografieZdarzenia", &MonografieZdarzenia},
        {"_ZdjeciaGrupoweWithPerson", &ZdjeciaGrupoweWithPerson},
        {"_Rodzice", &Rodzice},
        {"_NaglowekOsobyPokazTytul", &NaglowekOsobyPokazTytul},
        {"_NaglowekOsobyPokazPrzyrostek", &NaglowekOsobyPokazPrzyrostek},
        {"_ZwiazkiSwiadkowie", &ZwiazkiSwiadkowie},
        {"_ZwiazkiDaneDodatkowe", &ZwiazkiDaneDodatkowe},
        {"_ZwiazkiDaneWyliczeniowe", &ZwiazkiDaneWyliczeniowe},
        {"_ZwiazkiMiejsca", &ZwiazkiMiejsca},
        {"_OsobaKartaGrobu", &OsobaKartaGrobu},
        {"_Zwiazki", &Zwiazki},
        {"_Komentarze", &Komentarze},
        {"_Zadania", &Zadania},
        {"_Rodzenstwo", &Rodzenstwo},
        {"_RodzenstwoPrzyrodnie", &RodzenstwoPrzyrodnie},
        {"_RodzajOpisu", &RodzajOpisu},
        {"_Dzieci", &Dzieci},
        {"_DolaczZdjDomyslne", &DolaczZdjDomyslne},
        {"_PokazMiejsceUr", &PokazMiejsceUr},
        {"_PokazMiejsceZg", &PokazMiejsceZg},
        {"_PokazMiejscePoch", &PokazMiejscePoch},
    };
    // Has separates an absent value, which is fine, from a present but unreadable one, which
    // fails; Integer alone answers false for both. A kept field holds its initial value in a new
    // object, or whatever an earlier Load or ApplyPreset left in it.
    for (const auto& [value, field] : optional)
        if (values.Has(value) && !values.Integer(value, *field))
            return false;

    // These two are off unless the profile switches them on.
    for (const auto& [value, field] : {std::pair{"_PokazWKolumnach", &PokazWKolumnach},
                                       std::pair{"_ZdjeciaBezNazwy", &ZdjeciaBezNazwy}}) {
        *field = 0;
        // The field is already 0 here, so a switch left on by an earlier load does not survive a
        // profile without the value.
        if (values.Has(value) && !values.Integer(value, *field))
            return false;
    }

    const std::pair<const char*, int*> dates[] = {
        {"_DataUrZyjacych", &DataUrZyjacych},
        {"_DataUrZmarlych", &DataUrZmarlych},
        {"_DataZgonu", &DataZgonu},
        {"_DatyZwiazkow", &DatyZwiazkow},
    };
    for (const auto& [value, field] : dates)
        if (values.Has(value) && !values.Integer(value, *field))
            return false;

    KodAtrybutowAll = 0;
    if (values.Has("_KodAtrybutowAll") && !values.Integer("_KodAtrybutowAll", KodAtrybutowAll))
        return false;
    // Without this value the list keeps the codes it had, whereas KodAtrybutowAll has just gone
    // back to 0.
    if (values.Has("_KodAtrybutow")) {
        QString codes;
        if (!values.String("_KodAtrybutow", codes) || !ParseIdList(codes, KodAtrybutow, false))
            return false;
    }
    if (values.Has("_Profil") && !values.Integer("_Profil", Profil))
        return false;

    const std::pair<const char*, QString*> texts[] = {
        {"_ListaRodzin", &ListaRodzin},
        {"_Folder", &Folder},
        {"_PlikStartowy", &PlikStartowy},
    };
    for (const auto& [value, field] : texts) {
        // Texts start empty, so an absent one clears what the object held, unlike the optional
        // numbers above.
        field->clear();
        if (values.Has(value) && !values.String(value, *field))
            return false;
    }

    // Required as well: Boolean answers false for an absent value, and the load then fails with
    // the fields above already replaced.
    if (!values.Boolean("_UsunDaneZastrzezone", UsunDaneZastrzezone))
        return false;
    if (values.Has("_DlaZastrzezonychPokazImieiNazwisko") &&
        !values.Boolean("_DlaZastrzezonychPokazImieiNazwisko", DlaZastrzezonychPokazImieiNazwisko))
        return false;
    registry.CloseKey();
    return true;
}

void FiltrDanych::ApplyPreset(int kind) {
    // For another kind the object stays exactly as it was, without any sign to the caller.
    if (kind != 0)
        return;
    // The fields of this line start at 2 in a new object, so the preset is not the same as a
    // default-constructed filter.
    Historia = Zdarzenia = Dokumentacja = Multimedia = Monografie = 1;
    MonografieOsob = MonografieZwiazki = MonografieZdarzenia = 1;
    OdwolaniaZrodla = ZdjeciaGrupowe = ZdjeciaGrupoweWithPerson = KartyGrobu = 1;
    Komentarze = Zadania = 0;
    OsobaNotatki = OsobaKartaGrobu = ZwiazkiNotatki = 1;
    ZwiazkiOpis = ZwiazkiSwiadkowie = ZwiazkiDaneDodatkowe = ZwiazkiDaneWyliczeniowe = ZwiazkiMiejsca = 1;
    Rodzice = NaglowekOsobyPokazTytul = NaglowekOsobyPokazPrzyrostek = 1;
    Zwiazki = Rodzenstwo = RodzenstwoPrzyrodnie = Dzieci = 1;
    DolaczZdjDomyslne = 0;
    PokazWKolumnach = ZdjeciaBezNazwy = 0;
    PokazMiejsceUr = PokazMiejsceZg = PokazMiejscePoch = 1;
    RodzajOpisu = 9;
    // The codes go through the same parser, with the same last argument, as those of a stored
    // profile, so order and repeats are treated alike.
    ParseIdList(QStringLiteral("16,19,20,22,40,35,15,17,18"), KodAtrybutow, false);
    DataUrZyjacych = DataUrZmarlych = DataZgonu = DatyZwiazkow = 1;
    ListaRodzin.clear();
    Folder.clear();
    PlikStartowy.clear();
    UsunDaneZastrzezone = false;
    DlaZastrzezonychPokazImieiNazwisko = false;
}
