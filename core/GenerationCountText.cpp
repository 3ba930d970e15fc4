#include "core/GenerationCountText.h"

#include "core/LangManager.h"

QString GenerationCountText(int n) {
    if (n <= 0)
        return GetText(QStringLiteral("LABEL_POKOLEN_OVER_21"));
    const char* key = n == 1 ? "LABEL_POKOLENIE_LOWER" : n <= 4 ? "LABEL_POKOLENIA_LOWER" : "LABEL_POKOLEN_LOWER";
    return QString::number(n) + QLatin1Char(' ') + GetText(QLatin1String(key));
}
