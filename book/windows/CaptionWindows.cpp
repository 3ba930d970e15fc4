/*
 * Adds the two place dictionary windows to the caption windows, each type under the name it has as
 * objectName.
 */
#include "book/windows/CaptionWindows.h"

#include "book/windows/FormMiejscaSlownik.h"
#include "book/windows/FormMiejscowosciSlownik.h"
#include "core/windows/CaptionWindows.h"

void RegisterBookCaptionWindows() {
    RegisterCaptionWindows({
        CaptionWindowOf<TFormMiejscowosciSlownik>("FormMiejscowosciSlownik"),
        CaptionWindowOf<TFormMiejscaSlownik>("FormMiejscaSlownik"),
    });
}
