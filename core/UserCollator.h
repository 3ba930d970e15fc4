#pragma once
#include <QCollator>

// The user's national order of letters, case-sensitive; Polish when the
// system names no language (the default locale decides, so tests can pin one).
QCollator UserCollator();
