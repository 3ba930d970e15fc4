/*
 * Builds a new collator per call, so a changed default locale counts from the next call.
 */
#include "core/UserCollator.h"

#include <QLocale>

QCollator UserCollator() {
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::Polish, QLocale::Poland);
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseSensitive);
    return collator;
}
