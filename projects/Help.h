#pragma once
#include <QString>

// The help menu's documents: the guide of each edition and the online help
// of the chart editions; and the chart editions' video tutorial.

// The running edition's guide: "help_" + edition code + ".pdf" in the
// program folder, which the build sets from resources/help.
QString HelpFilePath();
// The online help of the running edition: one page for the ancestors chart
// (YV), another for the relatives tree (every other edition).
QString OnlineHelpUrl();
// The video tutorial of the running edition, on the same site.
QString VideoTutorialUrl();

// Open them with the user's programs; a missing file or a system that
// cannot open it is told to the user with the path or address.
void OpenHelpFile();
void OpenOnlineHelp();
void OpenVideoTutorial();
