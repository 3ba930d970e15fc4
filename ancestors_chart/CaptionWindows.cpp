/*
 * Passes the core registry one entry per window class, each under the exact string its captions
 * are looked up by.
 */
#include "ancestors_chart/CaptionWindows.h"

#include "ancestors_chart/FormDaneOsobyBasic.h"
#include "ancestors_chart/FormSzablonWybor.h"
#include "core/CaptionWindows.h"

void RegisterAncestorsChartCaptionWindows() {
    RegisterCaptionWindows({
        CaptionWindowOf<TFormDaneOsobyBasic>("FormDaneOsobyBasic"),
        CaptionWindowOf<TFormSzablonWybor>("TFormSzablonWybor"),
    });
}
