/*
 * Keeps one table that pairs a form name with a function creating that window, so a caller can go
 * through the windows without knowing their classes. The template serves forms with a default
 * constructor, while the query dialog and the translator's editor have lambdas of their own. No
 * window exists until a caller runs Build, and each run makes a new one that the caller owns.
 */
#include "relatives_tree/CaptionWindows.h"

#include <QDialog>

#include "core/AdvQueryDialog.h"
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

namespace {

// Form must derive from QWidget and have a default constructor. The window is later deleted
// through QWidget's virtual destructor, so the derived part goes with it.
template <class Form>
CaptionWindow window(const char* formName) {
    return {QString::fromLatin1(formName), [] { return std::unique_ptr<QWidget>(new Form); }};
}

}  // namespace

const std::vector<CaptionWindow>& CaptionWindows() {
    // Filled on the first call and kept until the program ends, so the returned reference stays
    // valid for callers that hold on to it.
    static const std::vector<CaptionWindow> windows = {
        window<TFormManager>("FormManager"),
        window<TFormUstawienia>("FormUstawienia"),
        window<TFormSelectFont>("FormSelectFont"),
        window<TFormPoleTekstowe>("FormPoleTekstowe"),
        window<TFormOProgramie>("FormOProgramie"),
        window<TFormIMG>("FormIMG"),
        window<TFormListaOsobGQ>("FormListaOsobGQ"),
        window<TFormDostep>("FormDostep"),
        window<TFormGedcomImport>("FormGedcomImport"),
        window<TFormUtawieniaAffinor>("FormUtawieniaAffinor"),
        window<TFormGenerowaniePDF>("FormGenerowaniePDF"),
        window<TFormZlecenieWydruku>("FormZlecenieWydruku"),
        window<TFormAskForDownloadGraphiviz>("FormAskForDownloadGraphiviz"),
        // The query dialog builds its window afresh for every question; its
        // captions are those of a question with the usual "Zmień" button.
        {QStringLiteral("AdvQueryDialog"), [] { return std::unique_ptr<QWidget>(TAdvQueryDialog().CreateForm()); }},
        // The translator's own windows: the editor and its preview.
        {QStringLiteral("Translator"),
         [] { return std::unique_ptr<QWidget>(new TFormTranslatorEdytor(LangManager())); }},
        window<THTMLDialog>("HTMLDialog"),
    };
    return windows;
}
