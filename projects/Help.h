#pragma once
#include <QString>

// The help menu's documents: the manual of the book editions and the online
// help of the chart editions.

// The manual: "help.pdf" in the program folder.
QString HelpFilePath();
// The online help of the running edition: one page for the ancestors chart
// (YV), another for the relatives tree (every other edition).
QString OnlineHelpUrl();

// Opens them with the user's programs; a missing file or a failing opener
// is not reported.
void OpenHelpFile();
void OpenOnlineHelp();
