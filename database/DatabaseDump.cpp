/*
 * Turns a loaded database into indented JSON: counts for the kinds of records, then the persons
 * and unions with their fields. DatabaseToJson walks the two lists and calls person and family,
 * which fill a Fields object member by member and return its JSON object. Most fields are left out
 * when they hold only their default, so a missing key means an empty or default value. Other kinds
 * of records show up as counts and as the IDs that persons and unions refer to. The database is
 * only read.
 */
#include "database/DatabaseDump.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "database/TDaneOsoby.h"
#include "database/TRodzina.h"
#include "database/VKBaza.h"

namespace {

// Adds a field only when it holds something beyond the record's default.
class Fields {
public:
    void Text(const char* name, const QString& value) {
        if (!value.isEmpty())
            object_.insert(QLatin1String(name), value);
    }
    template <typename T>
    void Number(const char* name, T value, T unset) {
        // Both arguments must have the same type, which is why callers pass the matching member of
        // a blank record. A double holds whole numbers exactly up to 2^53, and a bool set to true
        // comes out as 1.
        if (value != unset)
            object_.insert(QLatin1String(name), double(value));
    }
    // Goes through Text, so a date whose storage form is empty is left out.
    void Date(const char* name, const __VKData& value) { Text(name, value.ToStorageText()); }
    void Ids(const char* name, const std::vector<int>& ids) {
        if (ids.empty())
            return;
        // The IDs keep the order they have in the record, so a changed order shows in the output.
        QJsonArray array;
        for (int id : ids)
            array.append(id);
        object_.insert(QLatin1String(name), array);
    }
    template <size_t N>
    void Texts(const char* name, const std::array<QString, N>& values) {
        // One filled entry brings in the whole array, empty ones included, so that a position
        // still tells the slot: with only the second of three filled, the result is ["", "x", ""].
        // If all are empty, the key is left out.
        QJsonArray array;
        bool any = false;
        for (const QString& value : values) {
            array.append(value);
            any |= !value.isEmpty();
        }
        if (any)
            object_.insert(QLatin1String(name), array);
    }
    void Comments(const VKCommentList& comments) {
        if (comments.Count() == 0)
            return;
        QJsonArray array;
        // Each comment is a pair of name and value in an array. An object keyed by name would lose
        // the order and merge comments with equal names.
        for (const VKComment& comment : comments.Items())
            array.append(QJsonArray{comment.Nazwa, comment.Wartosc});
        object_.insert(QStringLiteral("Komentarze"), array);
    }
    // Writes the value without a test, for fields that must be present even at 0.
    void Insert(const char* name, const QJsonValue& value) { object_.insert(QLatin1String(name), value); }
    QJsonObject Object() const { return object_; }

private:
    QJsonObject object_;
};

QJsonObject person(const TDaneOsoby& p) {
    // Made once, on the first call. Taking the defaults from the class itself means that a default
    // changed there is followed here without an edit.
    static const TDaneOsoby blank;
    Fields f;
    // The ID and Plec are written for every person, so even a blank record can be identified.
    f.Insert("ID", p.ID);
    f.Insert("Plec", p.Plec);
    f.Number("Zmarla", p.Zmarla, blank.Zmarla);
    f.Text("Nazwisko", p.Nazwisko);
    f.Text("Rodowe", p.Rodowe);
    f.Text("ImiePierwsze", p.ImiePierwsze);
    f.Text("ImieDrugie", p.ImieDrugie);
    f.Text("Tytul", p.Tytul);
    f.Text("Sufiks", p.Sufiks);
    f.Text("Nick", p.Nick);
    f.Text("Identyfikator", p.Identyfikator);
    f.Text("GedcomRef", p.GedcomRef);
    f.Number("GedcomNazwiskoPoSlubie", p.GedcomNazwiskoPoSlubie, blank.GedcomNazwiskoPoSlubie);
    f.Text("Grupa", p.Grupa);
    f.Text("Publikacja", p.Publikacja);
    f.Date("DataUr", p.DataUr);
    f.Text("MiejsceUr", p.MiejsceUr);
    f.Date("DataChrztu", p.DataChrztu);
    f.Text("MiejsceChrztu", p.MiejsceChrztu);
    f.Number("IdMatkaCh", p.IdMatkaCh, blank.IdMatkaCh);
    f.Number("IdOjciecCh", p.IdOjciecCh, blank.IdOjciecCh);
    f.Text("MatkaCh", p.MatkaCh);
    f.Text("OjciecCh", p.OjciecCh);
    f.Date("DataZg", p.DataZg);
    f.Text("MiejsceZg", p.MiejsceZg);
    f.Text("PrzyczynaZgonu", p.PrzyczynaZgonu);
    f.Text("OpisZgonu", p.OpisZgonu);
    f.Date("DataPog", p.DataPog);
    f.Text("MiejscePog", p.MiejscePog);
    f.Date("DataPoc", p.DataPoc);
    f.Text("MiejscePochowku", p.MiejscePochowku);
    f.Number("FormaPoch", p.FormaPoch, blank.FormaPoch);
    f.Text("Rel", p.Rel);
    f.Text("RelC", p.RelC);
    f.Text("Nar", p.Nar);
    f.Text("Panstwo", p.Panstwo);
    f.Text("Woj", p.Woj);
    f.Text("Miejscowosc", p.Miejscowosc);
    f.Text("Kod", p.Kod);
    f.Text("Ulica", p.Ulica);
    f.Text("UlicaNumer", p.UlicaNumer);
    f.Text("Poczta", p.Poczta);
    f.Text("Telefon", p.Telefon);
    f.Text("Telefon2", p.Telefon2);
    f.Text("Email", p.Email);
    f.Text("EMail2", p.EMail2);
    f.Text("WWW", p.WWW);
    f.Text("DataImienin", p.DataImienin);
    f.Text("ZawodWyuczony", p.ZawodWyuczony);
    f.Text("ZawodWykonywany", p.ZawodWykonywany);
    f.Text("ObecnyStatus", p.ObecnyStatus);
    f.Text("Wyksztalcenie", p.Wyksztalcenie);
    f.Text("GrupaKrwi", p.GrupaKrwi);
    f.Text("Zainteresowania", p.Zainteresowania);
    f.Texts("Pole", p.Pole);
    f.Texts("O", p.O);
    f.Texts("OP", p.OP);
    f.Texts("OTekst", p.OTekst);
    // Names and values are two separate arrays; as empty slots are kept, entry i of one can be set
    // beside entry i of the other.
    f.Texts("AtrName", p.AtrName);
    f.Texts("AtrValue", p.AtrValue);
    f.Text("Notatki", p.Notatki);
    f.Text("OpisWidok", p.OpisWidok);
    f.Number("DaneKompletne", p.DaneKompletne, blank.DaneKompletne);
    f.Number("BezCh", p.BezCh, blank.BezCh);
    f.Number("BezWsp", p.BezWsp, blank.BezWsp);
    f.Number("Rocznice", p.Rocznice, blank.Rocznice);
    f.Number("SelectColor", p.SelectColor, blank.SelectColor);
    f.Number("DataWstawienia", p.DataWstawienia, blank.DataWstawienia);
    f.Number("DataAktualizacji", p.DataAktualizacji, blank.DataAktualizacji);
    f.Number("IdZdjecieDomyslne", p.IdZdjecieDomyslne, blank.IdZdjecieDomyslne);
    f.Number("IdPowiazania", p.IdPowiazania, blank.IdPowiazania);
    // References are written as bare IDs, not as nested records. A person lists unions and a union
    // lists its partners and children, so nesting them would run in circles.
    f.Ids("Zdjecia", p.Zdjecia);
    f.Ids("Zdarzenia", p.Zdarzenia);
    f.Ids("Odwolania", p.Odwolania);
    f.Ids("Rodziny", p.Rodziny);
    f.Comments(p.Komentarze);
    return f.Object();
}

QJsonObject ceremony(const TCeremonial& c) {
    Fields f;
    // The kind is always written, so a ceremony without data still appears as an object with this
    // one key. The same form serves the end of a union.
    f.Insert("Rodzaj", c.Rodzaj);
    f.Text("Nazwa", c.Nazwa);
    f.Date("Data", c.Data);
    f.Text("Miejsce", c.Miejsce);
    return f.Object();
}

QJsonObject family(const TRodzina& r) {
    static const TRodzina blank;
    Fields f;
    f.Insert("ID", r.ID);
    // Both partners are written even when one is not set, so a union with a single partner can be
    // told from the output alone.
    f.Insert("IdMaz", r.IdMaz);
    f.Insert("IdZona", r.IdZona);
    f.Insert("TypZwiazku", r.TypZwiazku);
    QJsonArray children;
    // Children come in the order the union stores them; Kolejnosc is written as a value and does
    // not sort them.
    for (const TDziecko& child : r.Dzieci) {
        QJsonObject entry{{"IdDziecka", child.IdDziecka},
                          {"Kolejnosc", child.Kolejnosc},
                          {"Adopcja", child.Adopcja},
                          {"Watpliwe", child.Watpliwe}};
        // Birth is the usual case and is left out. Other values are written as the enum's number,
        // so renumbering ChildPedigree would change the output.
        if (child.Rodowod != ChildPedigree::Birth)
            entry.insert("Rodowod", int(child.Rodowod));
        children.append(entry);
    }
    // Written without a test, so a union without children has an empty array here and not a
    // missing key.
    f.Insert("Dzieci", children);
    f.Insert("Ceremonia1", ceremony(r.Ceremonia1));
    f.Insert("Ceremonia2", ceremony(r.Ceremonia2));
    f.Insert("Koniec", ceremony(r.Koniec));
    f.Number("Zareczyny", r.Zareczyny, blank.Zareczyny);
    f.Date("ZareczynyData", r.ZareczynyData);
    f.Text("ZareczynyMiejsce", r.ZareczynyMiejsce);
    f.Text("UserID", r.UserID);
    f.Text("Grupa", r.Grupa);
    f.Text("Notatki", r.Notatki);
    f.Number("IdZdjecieDom", r.IdZdjecieDom, blank.IdZdjecieDom);
    f.Number("SwMID", r.SwMID, blank.SwMID);
    f.Number("SwZID", r.SwZID, blank.SwZID);
    f.Text("SwMTXT", r.SwMTXT);
    f.Text("SwZTXT", r.SwZTXT);
    f.Text("MName", r.MName);
    f.Text("ZName", r.ZName);
    f.Text("Atr1N", r.Atr1N);
    f.Text("Atr1V", r.Atr1V);
    f.Text("Atr2N", r.Atr2N);
    f.Text("Atr2V", r.Atr2V);
    f.Number("DaneKompletne", r.DaneKompletne, blank.DaneKompletne);
    f.Number("DaneZa", r.DaneZa, blank.DaneZa);
    f.Number("BezCh", r.BezCh, blank.BezCh);
    f.Number("SelectColor", r.SelectColor, blank.SelectColor);
    f.Ids("Zdjecia", r.Zdjecia);
    f.Ids("Zdarzenia", r.Zdarzenia);
    f.Ids("Odwolania", r.Odwolania);
    f.Comments(r.Komentarze);
    return f.Object();
}

}  // namespace

QByteArray DatabaseToJson(const VKBaza& db) {
    // Some of these kinds appear nowhere else in the output, so the count is the only sign of a
    // record lost or added.
    QJsonObject counts{
        {"Osoby", db.GetOsobaCount()},
        {"Rodziny", db.GetRodzinaCount()},
        {"Zdjecia", db.GetZdjecieCount()},
        {"Zdarzenia", db.GetZdarzenieCount()},
        {"ZdjeciaGrupowe", db.GetZdjecieGrupoweCount()},
        {"Zrodla", db.GetZrodloCount()},
        {"Odwolania", db.GetOdwolanieCount()},
        {"KartyGrobow", db.GetKartaGrobuCount()},
        {"Miejsca", db.GetMiejsceCount()},
        {"Widoki", db.GetWidokCount()},
        {"Historia", int(db.Historia.size())},
        {"Monografie", int(db.Monografie.size())},
        {"Komentarze", db.Komentarze.Count()},
        {"ListaToDo", int(db.ListaToDo.size())},
    };
    QJsonArray persons;
    // The list holds pointers that are dereferenced without a test, so no entry may be null; the
    // same goes for the unions below.
    for (const auto& p : db.Osoby)
        persons.append(person(*p));
    QJsonArray unions;
    for (const auto& r : db.Rodziny)
        unions.append(family(*r));
    const QJsonObject root{{"counts", counts}, {"persons", persons}, {"unions", unions}};
    // QJsonObject keeps its keys sorted, so members come out alphabetically whatever the order of
    // the calls above; only arrays keep their own order. The bytes are UTF-8.
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}
