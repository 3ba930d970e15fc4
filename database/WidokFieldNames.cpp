/*
 * Links the text names of a stored view's attributes to their field numbers and turns the text of
 * a width into a usable number. TWidokBase::FillFieldDictionary passes its list to
 * FillWidokFieldNames, which appends the whole table; a field number found through that list is
 * what SetField takes to store a value.
 */
#include "database/WidokFieldNames.h"

#include <algorithm>

#include "core/TextConversion.h"
#include "database/FieldNames.h"

void FillWidokFieldNames(FieldNameList& list, bool clearFirst) {
    // Without clearing, the names are added to whatever the list already holds, so a caller can
    // combine several sets.
    if (clearFirst)
        list.Clear();
    // The number identifies the attribute, not its position: "Rodzina" stands second but has 160.
    // A new entry needs a number not used in the table, and a changed number would send the value
    // of that name to another attribute.
    static const struct {
        const char* name;
        int id;
    } names[] = {
        {"Nazwa", 1},
        {"Rodzina", 160},
        {"Skala", 6},
        {"cIdOsoby", 9},
        {"IDZestaw", 10},
        {"Oznaczenie", 162},
        {"MarginesDrzewaXOrg", 11},
        {"MarginesDrzewaYOrgTop", 12},
        {"MarginesDrzewaYOrgBot", 12001},
        {"OrientacjaGrafuDrzewa", 13},
        {"Tryb", 14},
        {"TrybDolaczWspl", 141},
        {"OdstepOsobyOrg", 15},
        {"OdstepPokoleniaOrg", 16},
        {"WysNag", 17},
        {"WysWiersz", 18},
        {"WysWierszOpisZ", 1800},
        {"SzerokoscOrg", kWidokFieldSzerokoscOrg},
        {"SzerokoscOrgPicture", kWidokFieldSzerokoscOrgPicture},
        {"RysujGraniceStron", 20},
        {"SzerokoscLini", 21},
        {"NaglowekR", 30},
        {"NaglowekT", 31},
        {"NaglowekFN", 32},
        {"NaglowekFS", 33},
        {"NaglowekFK", 34},
        {"NaglowekWY", 35},
        {"StopkaR", 36},
        {"StopkaT", 37},
        {"StopkaFN", 38},
        {"StopkaFS", 39},
        {"StopkaFK", 40},
        {"StopkaDa", 41},
        {"StopkaWY", 42},
        {"StopkaSize", 43},
        {"NagSize", 44},
        {"Ukryte", 50},
        {"WidokZdjec", 110},
        {"PokazRodzenstwo", 120},
        {"RozwijajAdopcje", 130},
        {"LiczbaOsob", 140},
        {"LiczbaOsobV", 145},
        {"LiczbaOsobZ", 146},
        {"LiczbaLinii", 150},
        {"OpisZwLiczbaLinii", kWidokFieldOpisZwLiczbaLinii},
        {"RodzOsoby", 170},
        {"RodzWsp", 171},
        {"PokazWspOsoby", 174},
        {"PokazPotomkiNaWidoku", 175},
        {"Zdjecia", 180},
        {"UkryjNN", 190},
        {"PowielajZw", 191},
        {"WidokLustrzany", 200},
        {"CentrujOpisy", 210},
        {"SkalaDruk", 220},
        {"DataAkt", 240},
        {"DataUtw", 241},
        {"TypZob", 250},
        {"MaxPrzodkow", 255},
        {"MaxPotomkow", 256},
        {"UkladPionowoPoziomy", 260},
        {"UkladPionowoPoziomySingle", 261},
        {"PokazLinieZycia", 270},
        {"MetrykaPokaz", 280},
        {"MetrykaTytul", 281},
        {"MetrykaTytulSub", 282},
        {"MetrykaZdjecie", 283},
        {"MetrykaSentencja", 284},
        {"MetrykaText", 285},
        {"MetrykaParamT", 291},
        {"MetrykaParamTS", 292},
        {"MetrykaParamS", 293},
        {"MetrykaParamM", 294},
        {"MetrykaParamP", 295},
        {"MetrykaPW", 300},
        {"MetrykaLS", 301},
        {"MetrykaLC", 302},
    };
    // The names are plain ASCII literals, so reading them as Latin-1 gives the exact text.
    for (const auto& entry : names)
        list.Add(QLatin1String(entry.name), entry.id);
}

int WidokSzerokoscOrgFromText(const QString& text) {
    // The lower limit is applied here because the conversion gets kNoBound for both bounds: "40"
    // gives 100, while "300" stays 300. This function sets no upper limit.
    return std::max(100, StrToIntInRange(text, 250, kNoBound, kNoBound));
}
