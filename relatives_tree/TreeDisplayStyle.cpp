/*
 * Copies the choice of which personal data a box shows from the tree settings into a display
 * style. The flags come from the settings under their own keys, while the date formats and
 * prefixes come from program-wide globals, which must be set before the call. Each field assigned
 * here is overwritten, whatever the style held before.
 */
#include "relatives_tree/TreeDisplayStyle.h"

#include "core/Globals.h"
#include "database/ChartLabels.h"
#include "relatives_tree/VKDrzewoSettings.h"

void FillDisplayStyleFromKeys(DaneOsobyDisplayStyle& style, const VKDrzewoSettings& keys) {
    // The key texts equal the field names, including the spelling "Nazwwisko". They identify
    // stored settings, so correcting one would lose the user's saved choice and bring back the
    // default.
    const auto flag = [&keys](const char* key, bool def) { return keys.GetBool(QLatin1String(key), def); };
    style.PokazDaneOsobyUkryjDane = flag("PokazDaneOsobyUkryjDane", false);
    style.PokazDaneOsobyImieNazwwiskoLinia = flag("PokazDaneOsobyImieNazwwiskoLinia", false);
    style.PokazDaneOsobyImieFirst = flag("PokazDaneOsobyImieFirst", true);
    style.PokazDaneOsobyImieNazwwiskoTylkoRodowe = flag("PokazDaneOsobyImieNazwwiskoTylkoRodowe", false);
    style.PokazDaneOsobyTytul = flag("PokazDaneOsobyTytul", true);
    style.PokazDaneOsobySuffix = flag("PokazDaneOsobySuffix", false);
    style.PokazUrMiejsce = flag("PokazUrMiejsce", true);
    style.PokazUrTylkoRokZma = flag("PokazUrTylkoRokZma", false);
    style.PokazUrTylkoRokZyj = flag("PokazUrTylkoRokZyj", false);
    style.PokazZgMiejsce = flag("PokazZgMiejsce", true);
    style.PokazPochowekMiejsce = flag("PokazPochowekMiejsce", true);
    style.PokazZgTylkoRok = flag("PokazZgTylkoRok", false);
    style.PokazZwMiejsce = flag("PokazZwMiejsce", false);
    style.PokazZwTylkoRok = flag("PokazZwTylkoRok", false);
    style.PokazZwZakonczenie = flag("PokazZwZakonczenie", true);
    style.PokazID = flag("PokazID", true);
    style.PokazIDUser = flag("PokazIDUser", false);
    // These four are copied at the time of the call, so a style filled earlier does not follow a
    // later change of the globals.
    style.FormatPrefiksDataUr = FormatPrefiksDataUrGlobal;
    style.FormatPrefiksDataZg = FormatPrefiksDataZgGlobal;
    style.FormatDaty = FormatDatyGlobal;
    style.PrefiksMiejscePochowku = PrefiksMiejscePochowku;
}
