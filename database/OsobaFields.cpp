// The person attribute dictionary of the database file and the setter that
// stores one attribute's text in its field.
#include "core/TextConversion.h"
#include "core/TextHelpers.h"
#include "database/TDaneOsoby.h"

namespace {

// One dictionary row: the attribute name, plain Latin-1 text, and the ID by which SetField finds
// the member to fill.
struct OsobaField {
    const char* name;
    int id;
};

// In the order the file format documents; field IDs are fixed by the format.
constexpr OsobaField kOsobaFields[] = {
    {"Pole1", 1},           {"Identyfikator", 101},     {"Grupa", 102},          {"Nazwisko", 2},
    {"Rodowe", 3},          {"ImiePierwsze", 4},        {"ImieDrugie", 5},       {"Plec", 6},
    {"Dataur", 7},          {"Tytul", 330},             {"Sufiks", 331},         {"Zmarla", 9},
    {"Datazg", 10},         {"Datapog", 321},           {"Datapoc", 320},        {"FormaPoch", 332},
    {"Publikacja", 110},    {"Woj", 43},                {"Panstwo", 34},         {"Miejscowosc", 35},
    {"Kod", 39},            {"Ulica", 40},              {"UlicaNumer", 440},     {"Poczta", 41},
    {"Miejsceur", 12},      {"Miejscezg", 13},          {"Miejscepochowku", 14}, {"Miejscepog", 322},
    {"Telefon", 15},        {"Dataimienin", 16},        {"Email", 17},           {"WWW", 18},
    {"Zawodwyuczony", 19},  {"Zawodwykonywany", 20},    {"Obecnystatus", 21},    {"Wyksztalcenie", 22},
    {"GrupaKrwi", 23},      {"Zainteresowania", 240},   {"Pole2", 27},           {"Pole3", 28},
    {"Pole4", 29},          {"Opiszgonu", 30},          {"Przyczynazgonu", 31},  {"Telefon2", 32},
    {"EMail2", 33},         {"Nick", 222},              {"Danekompletne", 36},   {"Datawstawienia.", 37},
    {"Dataaktualizacji", 38}, {"IdZdjecieDomyslne", 42}, {"O1", 51},             {"O2", 52},
    {"O3", 53},             {"O4", 54},                 {"O5", 55},              {"O6", 56},
    {"O7", 57},             {"O1P", 61},                {"O2P", 62},             {"O3P", 63},
    {"O4P", 64},            {"O5P", 65},                {"O6P", 66},             {"O7P", 67},
    {"O1Tekst", 71},        {"O2Tekst", 72},            {"O3Tekst", 73},         {"O4Tekst", 74},
    {"O5Tekst", 75},        {"O6Tekst", 76},            {"O7Tekst", 77},         {"Notatki", 80},
    {"OpisWidok", 90},      {"Nar", 250},               {"Rel", 306},            {"RelC", 307},
    {"DataChrztu", 300},    {"MiejsceChrztu", 301},     {"IdMatkaCh", 302},      {"IdOjciecCh", 303},
    {"MatkaCh", 304},       {"OjciecCh", 305},          {"Rocznice", 333},       {"BezCh", 340},
    {"BezWsp", 341},        {"AtrName1", 410},          {"AtrValue1", 411},      {"AtrName2", 412},
    {"AtrValue2", 413},     {"AtrName3", 414},          {"AtrValue3", 415},      {"AtrName4", 416},
    {"AtrValue4", 417},     {"SelectColor", 1000},
};

// Both limits are open, so a caller chooses only the default: 2 for Plec, -1 for the IDs of other
// records, 0 elsewhere.
int toInt(const QString& text, int def) { return StrToIntInRange(text, def, kNoBound, kNoBound); }

// Integer flags of the file also accept the yes-words ("tak", "t", "+", ...).
int toFlag(const QString& text) { return TextToBool(text) ? 1 : toInt(text, 0); }

}  // namespace

// Adds the name and ID pairs in table order. With clearFirst false they follow whatever the list
// already holds, so a caller can build one list from several sources.
void FillOsobaFieldNames(FieldNameList& list, bool clearFirst) {
    if (clearFirst)
        list.Clear();
    for (const OsobaField& field : kOsobaFields)
        list.Add(QString::fromLatin1(field.name), field.id);
}

// Takes the ID that the dictionary gives for an attribute name and converts the text to the type
// of the member behind it. The numbered groups are tested first and return at once; all other IDs
// go through the switch. Each call overwrites its member, so when an attribute is repeated the
// last text counts.
void TDaneOsoby::SetField(int fieldId, const QString& text) {
    // Numbered groups: custom fields, their companions and texts, free attribute pairs.
    if (fieldId >= 51 && fieldId <= 57) {
        // The range test above keeps the index within 0 to 6: ID 53 lands in O[2].
        O[fieldId - 51] = text;
        return;
    }
    if (fieldId >= 61 && fieldId <= 67) {
        // The companion of a custom field has the same index as the field: ID 63 goes to OP[2],
        // beside O[2] from ID 53.
        OP[fieldId - 61] = text;
        return;
    }
    if (fieldId >= 71 && fieldId <= 77) {
        // Same index again, so ID 73 is the text that belongs to O[2] and OP[2].
        OTekst[fieldId - 71] = text;
        return;
    }
    if (fieldId >= 410 && fieldId <= 417) {
        // Names and values alternate, two IDs to a pair. ID 413 has offset 3, so the pair is 3 / 2
        // = 1 and the odd offset selects AtrValue[1]; ID 412 is AtrName[1]. The last ID, 417,
        // gives pair 3.
        const int pair = (fieldId - 410) / 2;
        ((fieldId - 410) % 2 == 0 ? AtrName : AtrValue)[pair] = text;
        return;
    }
    switch (fieldId) {
    case 1: Pole[0] = text; break;
    // The IDs of this group are not consecutive: 1 fills index 0, while 27 to 29 fill 1 to 3, so
    // the index cannot be computed from the ID as in the groups above.
    case 27: Pole[1] = text; break;
    case 28: Pole[2] = text; break;
    case 29: Pole[3] = text; break;
    case 101: Identyfikator = text; break;
    case 102: Grupa = text; break;
    // The surname goes through its setter, unlike the maiden name below, which is assigned
    // directly.
    case 2: SetSurname(text); break;
    case 3: Rodowe = text; break;
    case 4: ImiePierwsze = text; break;
    case 5: ImieDrugie = text; break;
    case 6: Plec = toInt(text, 2); break;
    // Date members read the stored text themselves and change in place; the other dates of the
    // person are filled the same way.
    case 7: DataUr.FromStorageText(text); break;
    case 330: Tytul = text; break;
    case 331: Sufiks = text; break;
    // Only an integer marks a person deceased; the yes-words do not.
    case 9: Zmarla = toInt(text, 0) != 0; break;
    case 10: DataZg.FromStorageText(text); break;
    case 321: DataPog.FromStorageText(text); break;
    case 320: DataPoc.FromStorageText(text); break;
    case 332: FormaPoch = toInt(text, 0); break;
    // Reduced to two forms whatever the wording in the file: "tak" becomes "+", and a text that
    // TextToBool refuses becomes empty.
    case 110: Publikacja = TextToBool(text) ? QStringLiteral("+") : QString(); break;
    case 43: Woj = text; break;
    case 34: Panstwo = text; break;
    case 35: Miejscowosc = text; break;
    case 39: Kod = text; break;
    case 40: Ulica = text; break;
    case 440: UlicaNumer = text; break;
    case 41: Poczta = text; break;
    case 12: MiejsceUr = text; break;
    case 13: MiejsceZg = text; break;
    case 14: MiejscePochowku = text; break;
    case 322: MiejscePog = text; break;
    case 15: Telefon = text; break;
    case 16: DataImienin = text; break;
    case 17: Email = text; break;
    case 18: WWW = text; break;
    case 19: ZawodWyuczony = text; break;
    case 20: ZawodWykonywany = text; break;
    case 21: ObecnyStatus = text; break;
    case 22: Wyksztalcenie = text; break;
    case 23: GrupaKrwi = text; break;
    case 240: Zainteresowania = text; break;
    case 30: OpisZgonu = text; break;
    // The cause is turned into words against the deceased flag as it stands
    // now, so a "Zmarla" attribute later in the element does not count.
    case 31:
        // CauseOfDeathText() takes no argument, so the raw text has to be in the member before the
        // call; its result then replaces the raw text.
        PrzyczynaZgonu = text;
        PrzyczynaZgonu = CauseOfDeathText();
        break;
    case 32: Telefon2 = text; break;
    case 33: EMail2 = text; break;
    case 222: Nick = text; break;
    // Not limited to 0 and 1: a text that is no yes-word keeps its integer value.
    case 36: DaneKompletne = toFlag(text); break;
    case 37: DataWstawienia = ParseTimeText(text); break;
    case 38: DataAktualizacji = ParseTimeText(text); break;
    // The default is -1 rather than 0, so that a missing number is not taken for the ID 0; the
    // parents' IDs below follow the same rule.
    case 42: IdZdjecieDomyslne = toInt(text, -1); break;
    case 80: Notatki = text; break;
    case 90: OpisWidok = text; break;
    case 250: Nar = text; break;
    case 306: Rel = text; break;
    case 307: RelC = text; break;
    case 300: DataChrztu.FromStorageText(text); break;
    case 301: MiejsceChrztu = text; break;
    case 302: IdMatkaCh = toInt(text, -1); break;
    case 303: IdOjciecCh = toInt(text, -1); break;
    case 304: MatkaCh = text; break;
    case 305: OjciecCh = text; break;
    case 333: Rocznice = toFlag(text); break;
    case 340: BezCh = toFlag(text); break;
    case 341: BezWsp = toFlag(text); break;
    case 1000: SelectColor = toInt(text, 0); break;
    // An ID without a case leaves the person unchanged and reports nothing, so a new row in the
    // table also needs a case here or a place in a group above.
    default: break;
    }
}
