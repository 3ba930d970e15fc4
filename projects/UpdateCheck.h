#pragma once
#include <QByteArray>
#include <QString>
#include <QUrl>

// The check for another version of the running edition at the maker's
// update server, its schedule in the settings ini (Aktualizacja/Sprawdz, a
// day number counted from 30 December 1899) and the update page.

// Today as a day number (1 January 2024 is 45292).
int TodayDayNumber();
// A check is due when the stored day is before today.
bool IsUpdateCheckDue(int storedDay, int today);

// "/akt.php?akc=check&id=<edition>&ver=<version>" on the update server.
QUrl UpdateCheckUrl();
// The update page "/update.php?id=<edition>&ver=<version>".
QUrl UpdatePageUrl();

// The newest version that a reply names: what follows "OK:" (at most 100
// characters); "" for any other reply.
QString NewestVersionFromReply(const QByteArray& reply);

// Asks the server. True when it names a version other than the running one;
// the next periodic check then waits seven days. Any failure gives false
// and changes nothing.
bool CheckForNewVersion();

// The check at start-up: the first run only schedules it four days ahead;
// when the day has come and the server names another version, the user is
// asked whether to open the update page. Never reports a failure.
void RunPeriodicUpdateCheck();

// Opens the update page in the browser.
void OpenUpdatePage();
