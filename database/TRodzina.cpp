/*
 * Fills a union from its attribute texts and answers questions about its children, spouses and
 * ceremonies. FillRodzinaFieldNames gives the names their IDs, and SetField converts numbers,
 * flags, dates and times itself, leaving the plain texts to textField. Spouses are kept as IDs and
 * looked up in gAktualnaBaza on each call, so nothing here goes stale when a person is removed.
 * The same global supplies the other unions when a user identifier is assigned, and every use of
 * it allows for null.
 */
#include "database/TRodzina.h"

#include <algorithm>

#include "core/DateTime.h"
#include "core/TextConversion.h"
#include "core/TextHelpers.h"
#include "database/DatabaseGlobals.h"
#include "database/DisplayOptions.h"

void TCeremonial::Reset(int kind) {
    Rodzaj = kind;
    Miejsce.clear();
    Nazwa.clear();
    Data.Clear();
}

// A name alone does not count as data, so a ceremony with only Nazwa filled is passed over by
// options 2 and 3 of GetCeremonial.
bool TCeremonial::HasData() const { return !Data.IsEmpty() || !Miejsce.isEmpty(); }

TRodzina::TRodzina() {
    Ceremonia1.Reset(1);
    Ceremonia2.Reset(2);
    // One clock reading serves both stamps, so they are equal in a new union until IDs 11 and 12
    // are loaded.
    DataAktualizacji = NowDateTime();
    DataWstawienia = DataAktualizacji;
}

namespace {
int readInt(const QString& text, int def) { return StrToIntInRange(text, def, kNoBound, kNoBound); }

// Flags are written as numbers or as words ("tak", "yes", "+").
int readFlag(const QString& text) { return TextToBool(text) ? 1 : readInt(text, 0); }

// Reached only for IDs that SetField's own switch did not handle; null marks an unknown ID and
// leaves the union unchanged.
QString* textField(TRodzina& r, int fieldId) {
    switch (fieldId) {
    case 7: return &r.Koniec.Nazwa;
    case 20: return &r.Ceremonia1.Nazwa;
    case 22: return &r.Ceremonia1.Miejsce;
    case 32: return &r.ZareczynyMiejsce;
    case 42: return &r.Koniec.Miejsce;
    case 50: return &r.Ceremonia2.Nazwa;
    case 52: return &r.Ceremonia2.Miejsce;
    case 80: return &r.Notatki;
    case 101: return &r.UserID;
    case 102: return &r.Grupa;
    case 142: return &r.SwMTXT;
    case 143: return &r.SwZTXT;
    case 160: return &r.MName;
    case 161: return &r.ZName;
    case 180: return &r.Atr1N;
    case 181: return &r.Atr1V;
    case 182: return &r.Atr2N;
    case 183: return &r.Atr2V;
    default: return nullptr;
    }
}
}  // namespace

void TRodzina::SetField(int fieldId, const QString& text) {
    switch (fieldId) {
    case 1: IdMaz = readInt(text, -1); return;
    case 2: IdZona = readInt(text, -1); return;
    case 14: IdZdjecieDom = readInt(text, -1); return;
    case 19: TypZwiazku = readInt(text, 1); return;
    case 30: Zareczyny = readInt(text, 0); return;
    case 40: Koniec.Rodzaj = readInt(text, 0); return;
    case 1000: SelectColor = readInt(text, 0); return;
    // A word such as "tak" is stored as 1; text that is neither a true word nor a number becomes
    // 0.
    case 10: DaneKompletne = readFlag(text); return;
    case 120: DaneZa = readFlag(text); return;
    case 130: BezCh = readFlag(text); return;
    case 140: SwMID = readInt(text, -1); return;
    case 141: SwZID = readInt(text, -1); return;
    case 21: Ceremonia1.Data.FromStorageText(text); return;
    case 31: ZareczynyData.FromStorageText(text); return;
    case 41: Koniec.Data.FromStorageText(text); return;
    case 51: Ceremonia2.Data.FromStorageText(text); return;
    case 11: DataWstawienia = ParseTimeText(text); return;
    case 12: DataAktualizacji = ParseTimeText(text); return;
    default: break;
    }
    if (QString* field = textField(*this, fieldId))
        *field = text;
}

void TRodzina::AddDziecko(const TDziecko& child) {
    Dzieci.push_back(child);
    if (gAktualnaBaza)
        gAktualnaBaza->SetModified();
}

bool TRodzina::HasChild(int personId, bool includeAdopted) const {
    // The search goes on past an adopted entry, so a person listed both as adopted and by birth is
    // found even without includeAdopted.
    for (const TDziecko& child : Dzieci)
        if (child.IdDziecka == personId && (includeAdopted || child.Adopcja == 0))
            return true;
    return false;
}

ChildPedigree TRodzina::PedigreeOf(int personId) const {
    // The starting value is also the answer for a person who is not listed. std::max compares
    // enumerators by position, so reordering ChildPedigree changes which of several entries wins.
    ChildPedigree kind = ChildPedigree::Birth;
    for (const TDziecko& child : Dzieci)
        if (child.IdDziecka == personId)
            kind = std::max({kind, child.Rodowod, child.Adopcja != 0 ? ChildPedigree::Adopted : ChildPedigree::Birth});
    return kind;
}

TDaneOsoby* TRodzina::GetMaz() const { return gAktualnaBaza ? gAktualnaBaza->FindPersonById(IdMaz) : nullptr; }

TDaneOsoby* TRodzina::GetZona() const { return gAktualnaBaza ? gAktualnaBaza->FindPersonById(IdZona) : nullptr; }

void TRodzina::AssignNextUserId() {
    int maximum = 0;
    if (gAktualnaBaza) {
        for (const auto& family : gAktualnaBaza->Rodziny) {
            int value = 0;
            // Identifiers that are not numbers are skipped: "3", "abc" and "12" give "13".
            // Negative ones never exceed the starting 0, so they alone give "1".
            if (family && TryStrToInt(family->UserID, value) && value > maximum)
                maximum = value;
        }
    }
    UserID = QString::number(maximum + 1);
}

const TCeremonial& TRodzina::GetCeremonial(int selector, bool useOption) const {
    if (!useOption)
        return selector == 1 ? Ceremonia1 : Ceremonia2;
    switch (gOpisZwiazku) {
    case 1: return Ceremonia2;
    // Options 2 and 3 prefer one ceremony and fall back to the other. With both empty the fallback
    // still applies: 2 returns the second ceremony, 3 the first.
    case 2: return Ceremonia1.HasData() ? Ceremonia1 : Ceremonia2;
    case 3: return Ceremonia2.HasData() ? Ceremonia2 : Ceremonia1;
    // Takes the earlier ceremony. A dated one beats an undated one, and a tie goes to the first:
    // sort values 20 and 10 choose Ceremonia2, 10 and 10 choose Ceremonia1.
    case 4: {
        const bool empty1 = Ceremonia1.Data.IsEmpty();
        const bool empty2 = Ceremonia2.Data.IsEmpty();
        if (empty1 && empty2)
            return Ceremonia1;
        if (empty1 != empty2)
            return empty1 ? Ceremonia2 : Ceremonia1;
        return Ceremonia2.Data.SortValue() < Ceremonia1.Data.SortValue() ? Ceremonia2 : Ceremonia1;
    }
    default: return Ceremonia1;
    }
}

void FillRodzinaFieldNames(FieldNameList& list, bool clearFirst) {
    if (clearFirst)
        list.Clear();
    // The names must match the file's attributes and the IDs the cases above. "Opis" (7) has no
    // member of its own name: textField puts it in Koniec.Nazwa.
    static const struct {
        const char* name;
        int id;
    } names[] = {{"Maz", 1},           {"Zona", 2},           {"Opis", 7},           {"USERID", 101},
                 {"GRUPA", 102},       {"TYPE_F", 19},        {"SK_N", 20},          {"SK_D", 21},
                 {"SK_P", 22},         {"ENGA", 30},          {"ENGA_D", 31},        {"ENGA_P", 32},
                 {"END", 40},          {"END_D", 41},         {"END_P", 42},         {"SC_N", 50},
                 {"SC_D", 51},         {"SC_P", 52},          {"DaneKompletne", 10}, {"DataWstawienia", 11},
                 {"DataAktualizacji", 12}, {"IdZdjecieDom", 14}, {"Notatki", 80},     {"DaneZa", 120},
                 {"BezCh", 130},       {"SwMID", 140},        {"SwZID", 141},        {"SwMTXT", 142},
                 {"SwZTXT", 143},      {"MName", 160},        {"ZName", 161},        {"Atr1N", 180},
                 {"Atr1V", 181},       {"Atr2N", 182},        {"Atr2V", 183},        {"SelectColor", 1000}};
    for (const auto& n : names)
        list.Add(QString::fromLatin1(n.name), n.id);
}
