#include "ancestors_chart/CaptionWindows.h"

#include <QTabWidget>

#include "ancestors_chart/FormDaneOsobyBasic.h"
#include "ancestors_chart/FormDrzewo.h"
#include "ancestors_chart/FormGenerowanieKsiegi.h"
#include "ancestors_chart/FormSzablonWybor.h"
#include "ancestors_chart/FormUtawieniaSzablonYV.h"
#include "core/CaptionWindows.h"

void RegisterAncestorsChartCaptionWindows() {
    RegisterCaptionWindows({
        CaptionWindowOf<TFormDaneOsobyBasic>("FormDaneOsobyBasic"),
        CaptionWindowOf<TFormSzablonWybor>("TFormSzablonWybor"),
        CaptionWindowOf<TFormGenerowanieKsiegi>("TFormGenerowanieKsiegi"),
        CaptionWindowOf<TFormDrzewo>("TFormDrzewo"),
        // The settings window with every tab listed, whatever its mode shows.
        {QStringLiteral("TFormUtawieniaSzablonYV"),
         [] {
             auto* settings = new TFormUtawieniaSzablonYV;
             for (int i = 0; i < settings->AdvPageControl1->count(); ++i)
                 settings->AdvPageControl1->setTabVisible(i, true);
             return std::unique_ptr<QWidget>(settings);
         }},
    });
}
