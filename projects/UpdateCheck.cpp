/*
 * Asks the update server whether it names a version other than the running one and offers the
 * update page if so. The start-up check reads the scheduled day from the settings ini, goes to the
 * network only when that day has passed, and leaves postponing the next check to the request
 * routine. Both server addresses carry the edition and version of the running program.
 */
#include "projects/UpdateCheck.h"

#include <QDate>
#include <QUrlQuery>

#include "core/DateTime.h"
#include "core/Globals.h"
#include "core/LangManager.h"
#include "core/OnlineHelpers.h"
#include "core/OpenForUser.h"
#include "platform/IniFile.h"
#include "platform/MessageService.h"

namespace {

const QString kSection = QStringLiteral("Aktualizacja");
const QString kKey = QStringLiteral("Sprawdz");
constexpr int kFirstCheckDelayDays = 4;
constexpr int kNextCheckDelayDays = 7;
// The start waits for this check; a silent server must not hold it long.
constexpr int kCheckTimeoutMs = 10 * 1000;

QUrl editionUrl(const QString& path) {
    QUrl url = PlainServerRequestUrl(MakerServerHost, path);
    // Starts from the query already in the address, so "akc=check" survives when id and ver are
    // added; setQuery replaces the whole query.
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("id"), ProductCode);
    query.addQueryItem(QStringLiteral("ver"), ProgramVersion);
    url.setQuery(query);
    return url;
}

}  // namespace

int TodayDayNumber() { return int(DateToDateTime(QDate::currentDate())); }

// The comparison is strict: a stored day of 45292 is due from 45293 on.
bool IsUpdateCheckDue(int storedDay, int today) { return storedDay < today; }

QUrl UpdateCheckUrl() { return editionUrl(QStringLiteral("/akt.php?akc=check")); }

QUrl UpdatePageUrl() { return editionUrl(QStringLiteral("/update.php")); }

QString NewestVersionFromReply(const QByteArray& reply) {
    const QString text = QString::fromUtf8(reply);
    // A bare "OK:" names no version and counts as no answer; "OK:5.2" gives "5.2".
    if (text.size() <= 3 || !text.startsWith(QLatin1String("OK:")))
        return QString();
    return text.mid(3, 100);
}

bool CheckForNewVersion() {
    QByteArray reply;
    if (!HttpGet(UpdateCheckUrl(),
                 {{"Accept", "text/html, */*"}, {"User-Agent", "Mozilla/3.0 (compatible; Indy Library)"}},
                 kCheckTimeoutMs, reply))
        return false;
    const QString newest = NewestVersionFromReply(reply);
    // Versions are compared as texts for equality only, without any order between them.
    if (newest.isEmpty() || newest == ProgramVersion)
        return false;
    if (!SettingsIniPath.isEmpty()) {
        IniFile ini(SettingsIniPath);
        // Reached only when another version was named; after any other outcome the stored day
        // stays as it was. Found on day 45292, the next day stored is 45299.
        ini.WriteInteger(kSection, kKey, TodayDayNumber() + kNextCheckDelayDays);
        ini.UpdateFile();  // a failure here still reports the new version
    }
    return true;
}

void RunPeriodicUpdateCheck() {
    if (SettingsIniPath.isEmpty())
        return;
    const int today = TodayDayNumber();
    int scheduled = 0;
    {
        // The inner block ends this object's life before CheckForNewVersion opens the same ini
        // itself.
        IniFile ini(SettingsIniPath);
        scheduled = ini.ReadInteger(kSection, kKey, 0);
        // 0 stands for a day not yet scheduled. The new day lies ahead of today, so the test below
        // ends the first run without a request.
        if (scheduled == 0) {
            scheduled = today + kFirstCheckDelayDays;
            ini.WriteInteger(kSection, kKey, scheduled);
            ini.UpdateFile();
        }
    }
    if (!IsUpdateCheckDue(scheduled, today) || !CheckForNewVersion())
        return;
    if (Msg::AskYesNoCancel(GetText("NOWA_WERSJA")) == Msg::Yes)
        OpenUpdatePage();
}

void OpenUpdatePage() { OpenForUser(UpdatePageUrl().toString()); }
