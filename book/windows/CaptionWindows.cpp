#include "book/CaptionWindows.h"

#include "book/FormMiejscaSlownik.h"
#include "book/FormMiejscowosciSlownik.h"
#include "core/CaptionWindows.h"

void RegisterBookCaptionWindows() {
    RegisterCaptionWindows({
        CaptionWindowOf<TFormMiejscowosciSlownik>("FormMiejscowosciSlownik"),
        CaptionWindowOf<TFormMiejscaSlownik>("FormMiejscaSlownik"),
    });
}
