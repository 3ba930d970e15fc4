/*
 * Opens a data file into the shared model or a given one, and turns each failure into a message
 * for the user.
 */
#include "projects/GenealogyDataLoad.h"

#include "core/Globals.h"
#include "core/LangManager.h"
#include "platform/MessageService.h"
#include "platform/WaitCursor.h"
#include "sources/DataFile.h"
#include "sources/VK_Baza.h"

bool LoadGenealogyData(const QString& fileName) { return LoadGenealogyData(fileName, GenealogyModel()); }

bool LoadGenealogyData(const QString& fileName, VK_Baza& model) {
    if (fileName.isEmpty()) {
        Msg::ShowError(GetText(QStringLiteral("MSG_NIE_MOZNA_WCZYTAC_DANYCH_Z_PLIKU_BRAK_PLIKU")));
        return false;
    }
    bool ok = false;
    {
        // The inner block ends the wait cursor's life before a failure is reported below.
        TWaitCursor wait;
        ok = model.Open(fileName, true, DownloadFolder);
    }
    if (!ok)
        TellDataFileProblem(DataFileReadFailure(fileName, model.TekstBledu));
    return ok;
}
