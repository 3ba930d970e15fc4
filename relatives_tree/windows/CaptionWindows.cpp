#include "relatives_tree/CaptionWindows.h"

#include <QDialog>

#include "core/AdvQueryDialog.h"
#include "core/CaptionWindows.h"
#include "core/FormTranslatorEdytor.h"
#include "core/HTMLDialog.h"
#include "core/LangManager.h"
#include "database/TFormDostep.h"
#include "database/TFormGedcomImport.h"
#include "projects/FormIMG.h"
#include "projects/FormManager.h"
#include "projects/FormOProgramie.h"
#include "projects/FormPoleTekstowe.h"
#include "projects/FormSelectFont.h"
#include "projects/FormUstawienia.h"
#include "relatives_tree/FormAskForDownloadGraphiviz.h"
#include "relatives_tree/FormGenerowaniePDF.h"
#include "relatives_tree/FormUtawieniaAffinor.h"
#include "relatives_tree/FormZlecenieWydruku.h"
#include "sources/FormListaOsobGQ.h"

void RegisterRelativesTreeCaptionWindows() {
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
