/*
 * Hands a list of named window factories to RegisterCaptionWindows. Most entries come from
 * CaptionWindowOf, which needs only the form's type and its name. The query dialog and the
 * translator's editor have factories of their own, because they are not built by that common
 * route. A window missing from the list is not registered here.
 */
#include "relatives_tree/windows/CaptionWindows.h"

#include <QDialog>

#include "core/windows/AdvQueryDialog.h"
#include "core/windows/CaptionWindows.h"
#include "core/windows/FormTranslatorEdytor.h"
#include "core/windows/HTMLDialog.h"
#include "core/LangManager.h"
#include "database/windows/TFormDostep.h"
#include "database/windows/TFormGedcomImport.h"
#include "projects/windows/FormIMG.h"
#include "projects/windows/FormManager.h"
#include "projects/windows/FormOProgramie.h"
#include "projects/windows/FormPoleTekstowe.h"
#include "projects/windows/FormSelectFont.h"
#include "projects/windows/FormUstawienia.h"
#include "relatives_tree/windows/FormAskForDownloadGraphiviz.h"
#include "relatives_tree/windows/FormGenerowaniePDF.h"
#include "relatives_tree/windows/FormUtawieniaAffinor.h"
#include "relatives_tree/windows/FormZlecenieWydruku.h"
#include "sources/windows/FormListaOsobGQ.h"

void RegisterRelativesTreeCaptionWindows() {
    // Type and name are separate arguments, so a renamed form needs both changed. The two lambdas
    // build their window only when called and pass ownership on in a unique_ptr. The
    // TAdvQueryDialog object is a temporary that is gone once its lambda returns, so the window
    // from CreateForm() has to live without it. LangManager() is likewise asked when the editor is
    // built, not at registration.
    RegisterCaptionWindows({
        CaptionWindowOf<TFormManager>("FormManager"),
        CaptionWindowOf<TFormUstawienia>("FormUstawienia"),
        CaptionWindowOf<TFormSelectFont>("FormSelectFont"),
        CaptionWindowOf<TFormPoleTekstowe>("FormPoleTekstowe"),
        CaptionWindowOf<TFormOProgramie>("FormOProgramie"),
        CaptionWindowOf<TFormIMG>("FormIMG"),
        CaptionWindowOf<TFormListaOsobGQ>("FormListaOsobGQ"),
        CaptionWindowOf<TFormDostep>("FormDostep"),
        CaptionWindowOf<TFormGedcomImport>("FormGedcomImport"),
        CaptionWindowOf<TFormUtawieniaAffinor>("FormUtawieniaAffinor"),
        CaptionWindowOf<TFormGenerowaniePDF>("FormGenerowaniePDF"),
        CaptionWindowOf<TFormZlecenieWydruku>("FormZlecenieWydruku"),
        CaptionWindowOf<TFormAskForDownloadGraphiviz>("FormAskForDownloadGraphiviz"),
        // The query dialog builds its window afresh for every question; its
        // captions are those of a question with the usual "Zmień" button.
        {QStringLiteral("AdvQueryDialog"), [] { return std::unique_ptr<QWidget>(TAdvQueryDialog().CreateForm()); }},
        // The translator's own windows: the editor and its preview.
        {QStringLiteral("Translator"),
         [] { return std::unique_ptr<QWidget>(new TFormTranslatorEdytor(LangManager())); }},
        CaptionWindowOf<THTMLDialog>("HTMLDialog"),
    });
}
