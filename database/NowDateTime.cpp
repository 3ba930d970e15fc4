#include "database/NowDateTime.h"

#include <QDateTime>

#include "core/DateTime.h"

double NowDateTime() {
    const QDateTime now = QDateTime::currentDateTime();
    const QTime t = now.time();
    return DateToDateTime(now.date()) + t.msecsSinceStartOfDay() / 86400000.0;
}
