/*
 * Carries the husband's surname over to the wife in its gendered form. Both spouses are looked up
 * and the form is compared with her present surname before anything in her record changes.
 */
#include "core/DateTime.h"
#include "core/Globals.h"
#include "core/TextHelpers.h"
#include "database/TDaneOsoby.h"
#include "database/TRodzina.h"
#include "database/VKBaza.h"
#include "platform/MessageService.h"

void VKBaza::ApplyHusbandSurnameToWife(const TRodzina& family, bool ask) {
    TDaneOsoby* husband = FindPersonById(family.IdMaz);
    TDaneOsoby* wife = FindPersonById(family.IdZona);
    if (!husband || !wife)
        return;
    // The surnames as stored: the capitals display option must not leak into
    // the data.
    const QString form = ConvertSurnameGender(husband->Plec, ApplySurnameCase(husband->Nazwisko, false), QString());
    // An equal surname ends here, before the question, so the update time stays as it was.
    if (form.isEmpty() || ApplySurnameCase(wife->Nazwisko, false) == form)
        return;
    if (ask && Msg::AskYesNoCancel(GetResourceText(285) + QStringLiteral("[ ") + form + QStringLiteral(" ] ?")) !=
                   Msg::Yes)
        return;
    wife->SetSurname(form);
    wife->DataAktualizacji = NowDateTime();
}
