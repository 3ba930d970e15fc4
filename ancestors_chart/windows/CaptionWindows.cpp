/*
 * Lists, for the caption registry, the windows of this layer, each with a way to create it under
 * its form name. Four are created plainly by type, while the settings window needs a function of
 * its own.
 */
#include "ancestors_chart/windows/CaptionWindows.h"

#include <QTabWidget>

#include "ancestors_chart/windows/FormDaneOsobyBasic.h"
#include "ancestors_chart/windows/FormDrzewo.h"
#include "ancestors_chart/windows/FormGenerowanieKsiegi.h"
#include "ancestors_chart/windows/FormSzablonWybor.h"
#include "ancestors_chart/windows/FormUtawieniaSzablonYV.h"
#include "core/windows/CaptionWindows.h"

void RegisterAncestorsChartCaptionWindows() {
    RegisterCaptionWindows({
        CaptionWindowOf<TFormDaneOsobyBasic>("FormDaneOsobyBasic"),
        CaptionWindowOf<TFormSzablonWybor>("TFormSzablonWybor"),
        CaptionWindowOf<TFormGenerowanieKsiegi>("TFormGenerowanieKsiegi"),
        CaptionWindowOf<TFormDrzewo>("TFormDrzewo"),
        // The settings window with every tab listed, whatever its mode shows.
        {QStringLiteral("TFormUtawieniaSzablonYV"),
         [] {
             // Hidden tabs are switched on here, whatever the constructor left visible. The
             // unique_ptr hands the window over to the caller.
             auto* settings = new TFormUtawieniaSzablonYV;
             for (int i = 0; i < settings->AdvPageControl1->count(); ++i)
                 settings->AdvPageControl1->setTabVisible(i, true);
             return std::unique_ptr<QWidget>(settings);
         }},
    });
}
