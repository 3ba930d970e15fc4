#include "database/NowDateTime.h"

#include <QDate>
#include <ctime>
#include <sys/time.h>

#include "core/DateTime.h"

double NowDateTime() {
    // localtime_r reads the time zone once per process; QDateTime's local
    // time looks the zone file up again on every call, which costs more
    // than building a union record (the loader makes thousands of them).
    timeval now{};
    gettimeofday(&now, nullptr);
    std::tm local{};
    const time_t seconds = now.tv_sec;
    localtime_r(&seconds, &local);
    const QDate date(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    const double secondOfDay = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + now.tv_usec / 1e6;
    return DateToDateTime(date) + secondOfDay / 86400.0;
}
